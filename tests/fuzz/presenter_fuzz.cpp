// The presenter driven by any sequence of inputs, as a front end hands them on: presses, the board's
// keys and Tab, answers (also with no box up), the shortcuts, the toolkit's focus moves, the About
// window closed, games saved and resumed (also damaged), on a window that closes or cannot. Controls
// are mostly the window's own and sometimes none of them. After each input the screen is checked
// against the game; an input while a box or the About window is up changes nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "core/SavedGame.h"
#include "fuzz/CheckedScreen.h"
#include "play/Presenter.h"
#include "table/BoardKeys.h"
#include "table/Geometry.h"
#include "table/Texts.h"

namespace {

using namespace valimbo;
using play::Control;

// Mostly one of the window's controls; with the top bit set, any number for the kind's index.
Control ControlFrom(fuzz::Bytes& bytes) {
    const auto kind = static_cast<Control::Kind>(bytes.Next() % 6);
    const int byte = bytes.Next();
    if (byte & 0x80) return {kind, (byte & 0x7f) - 64};
    switch (kind) {
    case Control::Kind::Picture: return play::Picture(byte % (table::PlayerPicture + 1));
    case Control::Kind::PrizeLabel: return play::PrizeLabel(byte % CaseCount + 1);
    case Control::Kind::Entry: return play::Entry(byte % CaseCount + 1);
    case Control::Kind::Button: return play::Button(byte % static_cast<int>(table::Buttons.size()));
    case Control::Kind::Prompt: return play::Prompt;
    case Control::Kind::None: break;
    }
    return play::NoControl;
}

bool OneOfTheWindows(Control control) {
    const auto within = [&control](int low, int high) {
        return control.index >= low && control.index <= high;
    };
    switch (control.kind) {
    case Control::Kind::Picture: return within(0, table::PlayerPicture);
    case Control::Kind::PrizeLabel:
    case Control::Kind::Entry: return within(1, CaseCount);
    case Control::Kind::Button: return within(0, static_cast<int>(table::Buttons.size()) - 1);
    case Control::Kind::Prompt: return control.index == 0;
    case Control::Kind::None: break;
    }
    return false;
}

enum class Input {
    PressPicture,
    Press,
    Navigate,
    Answer,
    NewGameShortcut,
    ExitShortcut,
    FocusedOn,
    AboutClosed,
    Keep,
    Resume,
    Count
};

// Far more inputs than a game takes, which keeps each run short.
constexpr int MostInputs = 3000;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes bytes(data, size);
    const std::uint8_t setting = bytes.Next();
    static const table::Texts languages[] = {table::Texts(table::Language::Russian),
                                             table::Texts(table::Language::English)};
    const table::Texts& texts = languages[setting & 1];
    fuzz::CheckedScreen screen(texts, (setting & 2) != 0);
    DealRandom deal(fuzz::Hash(data, size < 5 ? size : 5));
    play::Presenter presenter(screen, deal, texts);
    presenter.Start();
    std::string saved = screen.Check(presenter);
    std::vector<std::string> kept;

    for (int n = 0; n < MostInputs && bytes.Left() && !screen.Closed(); ++n) {
        const bool blocked = screen.Open() != Question::None || screen.AboutOpen();
        const int calls = screen.Calls();
        bool mayAct = true;  // false: the input must change nothing
        switch (static_cast<Input>(bytes.Next() % static_cast<int>(Input::Count))) {
        case Input::PressPicture:
            presenter.Press(play::Picture(bytes.Next() % (table::PlayerPicture + 1)));
            mayAct = !blocked;
            break;
        case Input::Press:
            presenter.Press(ControlFrom(bytes));
            mayAct = !blocked;
            break;
        case Input::Navigate: {
            const Control from = ControlFrom(bytes);
            presenter.Navigate(from, static_cast<play::Navigation>(bytes.Next() % 8));
            mayAct = !blocked;
            break;
        }
        case Input::Answer: {
            // A second tap on a box's button after it closed is an answer with no box up.
            const bool yes = (bytes.Next() & 1) != 0;
            mayAct = screen.Open() != Question::None;
            screen.CloseQuestion();
            presenter.Answer(yes);
            break;
        }
        case Input::NewGameShortcut:
            FUZZ_REQUIRE(presenter.NewGameShortcut() == !blocked);
            mayAct = !blocked;
            break;
        case Input::ExitShortcut:
            FUZZ_REQUIRE(presenter.ExitShortcut() == !blocked);
            mayAct = !blocked;
            break;
        case Input::FocusedOn: {
            // The toolkit focuses only a shown case, prize or button (labels and the prompt take no focus),
            // or what is none of the board's, and none of the board's while a box or the About window is up.
            const Control control = ControlFrom(bytes);
            const bool focusable = control.kind == Control::Kind::Picture ||
                                   control.kind == Control::Kind::Entry ||
                                   control.kind == Control::Kind::Button;
            if (blocked || (OneOfTheWindows(control) && !(focusable && screen.Shown(control)))) continue;
            screen.ToolkitFocus(control);
            presenter.FocusedOn(control);
            break;
        }
        case Input::AboutClosed:
            if (!screen.AboutOpen()) continue;
            screen.CloseAbout();
            presenter.AboutClosed();
            break;
        case Input::Keep: kept.push_back(saved); continue;
        case Input::Resume: {
            // A game kept earlier, or a byte of it changed, taken back with no box up (as at the start).
            const std::uint8_t which = bytes.Next();
            const std::uint8_t at = bytes.Next();
            const std::uint8_t to = bytes.Next();
            if (blocked || kept.empty()) continue;
            std::string text = kept[which % kept.size()];
            if ((which & 0x80) != 0) text[at * text.size() / 256] = static_cast<char>(to);
            const int heard = screen.Announced();
            const bool taken = presenter.Resume(text).empty();
            FUZZ_REQUIRE(screen.Announced() == heard);
            if (taken) FUZZ_REQUIRE(presenter.Saved() == WriteGame(*ReadGame(text).state));
            mayAct = taken;
            break;
        }
        case Input::Count: break;
        }
        std::string now = screen.Check(presenter);
        if (!mayAct) FUZZ_REQUIRE(now == saved && screen.Calls() == calls);
        saved = std::move(now);
    }
    return 0;
}
