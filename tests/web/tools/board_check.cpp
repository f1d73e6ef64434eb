// Checks a board that a browser shows against the game's rules, one event a line, with the same
// rules as the desktop's random players. Reads lines of whitespace-separated fields:
//   dealt choosing opened playerSlot contents[22] visible[22] faces[22] labels[22] entries[22]
//   playerVisible playerFace promptVisible
// (flags 0 or 1; a hidden label or entry is "-") and answers each with "ok" or what is wrong.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/OneBased.h"
#include "support/BoardRules.h"

namespace {

using valimbo::CaseCount;
using valimbo::GameState;
using valimbo::test::ScreenModel;

struct Event {
    bool dealt = false;
    GameState state{};
    ScreenModel screen{};
};

std::optional<Event> Read(const std::string& line) {
    std::istringstream in(line);
    Event event;
    int dealt = 0;
    int choosing = 0;
    in >> dealt >> choosing >> event.state.OpenedCount >> event.state.PlayerSlot;
    event.dealt = dealt != 0;
    event.state.ChoosingCase = choosing != 0;
    for (int n = 1; n <= CaseCount; ++n) in >> event.state.CaseContents[n];
    for (int n = 1; n <= CaseCount; ++n) {
        int visible = 0;
        in >> visible;
        event.screen.cases[n].visible = visible != 0;
        event.screen.cases[n].tag = n;  // the page tags every case with its slot at each deal
    }
    for (int n = 1; n <= CaseCount; ++n) in >> event.screen.cases[n].face;
    for (auto* texts : {&event.screen.prizeLabels, &event.screen.boardEntries}) {
        for (int n = 1; n <= CaseCount; ++n) {
            std::string text;
            in >> text;
            if (text != "-") (*texts)[n] = text;
        }
    }
    int playerVisible = 0;
    int prompt = 0;
    in >> playerVisible >> event.screen.playerFace >> prompt;
    event.screen.playerCaseVisible = playerVisible != 0;
    event.screen.pickPromptVisible = prompt != 0;
    std::string extra;
    if (!in || in >> extra) return std::nullopt;
    return event;
}

}  // namespace

int main() {
    valimbo::test::BoardHistory history;
    std::optional<GameState> before;
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::optional<Event> event = Read(line);
        std::string problem;
        if (!event) {
            problem = "a line that is no board: " + line;
        } else if (!before && !event->dealt) {
            problem = "the first board must be a deal";
        } else {
            problem = valimbo::test::BoardViolation(event->state, event->screen);
            if (problem.empty()) {
                problem =
                    history.Follow(before.value_or(event->state), event->state, event->screen, event->dealt);
            }
            before = event->state;
        }
        std::cout << (problem.empty() ? "ok" : problem) << std::endl;
    }
    return 0;
}
