#include "core/SavedGame.h"

#include <charconv>
#include <cstdint>
#include <system_error>

#include "core/BankOffer.h"
#include "core/BoardView.h"

namespace valimbo {

namespace {

constexpr std::string_view Header = "valimbo-game";

constexpr const char* QuestionNames[] = {"none", "exchange", "offer", "winnings"};

bool OffersASum(Question question) {
    return question == Question::Offer || question == Question::Winnings;
}

std::string List(const OneBased<std::int32_t>& values) {
    std::string text;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (slot > 1) text += ',';
        text += std::to_string(values[slot]);
    }
    return text;
}

// The text read field by field; the first fault stops it.
class Reader {
public:
    explicit Reader(std::string_view text) : rest_(text) {}

    const std::string& Fault() const { return fault_; }
    bool Failed() const { return !fault_.empty(); }
    bool AtEnd() const { return rest_.empty(); }

    // The next word, up to a space or the end.
    std::string_view Word() {
        const std::size_t end = rest_.find(' ');
        const std::string_view word = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        return word;
    }

    // The value of "name=value" as the next word.
    std::string_view Field(std::string_view name) {
        if (Failed()) return {};
        const std::string_view word = Word();
        if (word.size() <= name.size() || !word.starts_with(name) || word[name.size()] != '=') {
            Fail("the field " + std::string(name) + " is missing");
            return {};
        }
        return word.substr(name.size() + 1);
    }

    std::int32_t Number(std::string_view name, std::string_view text, int low, int high) {
        if (Failed()) return 0;
        std::int32_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        if (text.empty() || text.front() == '+' || error != std::errc{} || stop != end || value < low ||
            value > high) {
            Fail(std::string(name) + " is no number from " + std::to_string(low) + " to " +
                 std::to_string(high));
            return 0;
        }
        return value;
    }

    std::int32_t NumberField(std::string_view name, int low, int high) {
        const std::string_view text = Field(name);
        return Number(name, text, low, high);
    }

    OneBased<std::int32_t> ListField(std::string_view name, int low, int high) {
        OneBased<std::int32_t> values{};
        std::string_view text = Field(name);
        for (int slot = 1; slot <= CaseCount && !Failed(); ++slot) {
            const std::size_t end = text.find(',');
            if ((slot < CaseCount) == (end == std::string_view::npos)) {
                Fail(std::string(name) + " does not list " + std::to_string(CaseCount) + " numbers");
                break;
            }
            values[slot] = Number(name, text.substr(0, end), low, high);
            text = slot < CaseCount ? text.substr(end + 1) : std::string_view{};
        }
        return values;
    }

    void Fail(std::string fault) {
        if (!Failed()) fault_ = std::move(fault);
    }

private:
    std::string_view rest_;
    std::string fault_;
};

bool Closed(const GameState& s, int slot) {
    return slot >= 1 && slot <= CaseCount && s.CaseContents[slot] != 0;
}

// Why the state is none that play can reach, or "".
std::string Unreachable(const GameState& s) {
    OneBased<int> prizes{};
    OneBased<int> faces{};
    int opened = 0;
    for (int slot = 1; slot <= CaseCount; ++slot) {
        const int closedPrize = s.CaseContents[slot];
        const int openedPrize = s.OpenedPrizes[slot];
        if ((closedPrize == 0) == (openedPrize == 0))
            return "slot " + std::to_string(slot) + " is neither closed nor open";
        ++prizes[closedPrize != 0 ? closedPrize : openedPrize];
        opened += openedPrize != 0;
        if (s.Faces[slot] < 1) return "faces are not all dealt";
        ++faces[s.Faces[slot]];
    }
    for (int k = 1; k <= CaseCount; ++k) {
        if (prizes[k] != 1) return "prize " + std::to_string(k) + " is not dealt once";
        if (faces[k] != 1) return "face " + std::to_string(k) + " is not dealt once";
    }
    if (opened != s.OpenedCount) return "count does not match the open cases";
    // Before the pick as after it: a case's turn waits only on a question.
    if (s.Pending == Question::None && s.PendingTag != 0) return "a case waits with no question";
    if (s.ChoosingCase) {
        if (s.OpenedCount != 0) return "cases are open before the pick";
        if (s.Pending != Question::None) return "a question waits before the pick";
        return {};
    }
    if (s.OpenedCount > ExchangeAt + 1) return "every case is open";
    if (!Closed(s, s.PlayerSlot)) return "the player's case is not a closed one";
    const bool exchanged = s.PlayerFaceSlot != s.PlayerSlot;
    if (exchanged && (s.OpenedCount != ExchangeAt + 1 || Closed(s, s.PlayerFaceSlot) || s.PlayerFaceSlot < 1))
        return "the player's case shows the picture of another";
    const bool bankCalls =
        s.OpenedCount > 0 && s.OpenedCount < ExchangeAt && s.OpenedCount % BankCallsEvery == 0;
    const bool otherClosed = Closed(s, s.PendingTag) && s.PendingTag != s.PlayerSlot;
    switch (s.Pending) {
    case Question::None: break;
    case Question::Exchange:
        if (s.OpenedCount != ExchangeAt) return "the exchange waits before the last two cases";
        if (!otherClosed) return "the exchange waits on no other closed case";
        break;
    case Question::Offer:
        if (!bankCalls) return "the bank's offer waits where the bank does not call";
        if (!otherClosed && s.PendingTag != PlayerCaseTag) return "the offer waits on no case to click";
        break;
    case Question::Winnings:
        if (!bankCalls && s.OpenedCount != ExchangeAt + 1) return "the winnings wait before the game is over";
        if (s.PendingTag != 0) return "the winnings wait on a case";
        break;
    }
    return {};
}

}  // namespace

std::string WriteGame(const GameState& s) {
    return std::string(Header) + ' ' + std::to_string(SavedGameVersion) +
           " contents=" + List(s.CaseContents) + " faces=" + List(s.Faces) +
           " opened=" + List(s.OpenedPrizes) + " player=" + std::to_string(s.PlayerSlot) +
           " face=" + std::to_string(s.PlayerFaceSlot) + " choosing=" + (s.ChoosingCase ? "1" : "0") +
           " count=" + std::to_string(s.OpenedCount) +
           " pending=" + QuestionNames[static_cast<int>(s.Pending)] +
           " case=" + std::to_string(s.PendingTag) +
           " offer=" + (OffersASum(s.Pending) ? std::to_string(OfferAmount(s)) : "none");
}

GameReading ReadGame(std::string_view text) {
    Reader reader(text);
    if (reader.Word() != Header) return {.state = std::nullopt, .fault = "not a saved game"};
    if (const std::string_view version = reader.Word(); version != std::to_string(SavedGameVersion)) {
        return {.state = std::nullopt,
                .fault = "a saved game of another version (" + std::string(version.substr(0, 12)) +
                         "); this game reads version " + std::to_string(SavedGameVersion)};
    }
    GameState s{};
    s.CaseContents = reader.ListField("contents", 0, CaseCount);
    s.Faces = reader.ListField("faces", 1, CaseCount);
    s.OpenedPrizes = reader.ListField("opened", 0, CaseCount);
    s.PlayerSlot = reader.NumberField("player", 0, CaseCount);
    s.PlayerFaceSlot = reader.NumberField("face", 0, CaseCount);
    s.ChoosingCase = reader.NumberField("choosing", 0, 1) == 1;
    s.OpenedCount = reader.NumberField("count", 0, CaseCount);
    const std::string_view pending = reader.Field("pending");
    bool named = false;
    for (int q = 0; q < 4; ++q) {
        if (pending == QuestionNames[q]) {
            s.Pending = static_cast<Question>(q);
            named = true;
        }
    }
    if (!reader.Failed() && !named) reader.Fail("pending is no question");
    s.PendingTag = reader.NumberField("case", PlayerCaseTag, CaseCount);
    const std::string_view offer = reader.Field("offer");
    if (!reader.Failed() && !reader.AtEnd()) reader.Fail("more follows the last field");
    if (reader.Failed()) return {.state = std::nullopt, .fault = reader.Fault()};
    if (std::string problem = Unreachable(s); !problem.empty())
        return {.state = std::nullopt, .fault = "not a game that play can reach: " + problem};
    if (offer != (OffersASum(s.Pending) ? std::to_string(OfferAmount(s)) : "none"))
        return {.state = std::nullopt, .fault = "the offer is not the bank's sum for this game"};
    return {.state = s, .fault = {}};
}

}  // namespace valimbo
