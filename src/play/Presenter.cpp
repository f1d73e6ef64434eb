#include "play/Presenter.h"

#include <algorithm>
#include <utility>

#include "table/Checked.h"
#include "table/Geometry.h"

namespace valimbo::play {

namespace {

constexpr int PlayerPicture = table::PlayerPicture;
constexpr int ButtonCount = static_cast<int>(table::Buttons.size());

constexpr std::size_t At(int index) {
    return static_cast<std::size_t>(index);
}

// The button that does this when pressed.
constexpr Control ButtonThat(table::ButtonPress press) {
    for (int n = 0; n < ButtonCount; ++n) {
        if (table::Buttons[At(n)].press == press) return Button(n);
    }
    return NoControl;
}

constexpr Control NewGameButton = ButtonThat(table::ButtonPress::NewGame);
constexpr Control AboutButton = ButtonThat(table::ButtonPress::About);
constexpr Control ExitButton = ButtonThat(table::ButtonPress::Exit);

// Whether a control is one of the window's. A front end hands on what its toolkit or page gives it,
// which may be none of these: from there it is outside input, taken as no control at all. In the
// presenter's own calls it is a programming fault.
constexpr bool IsControl(Control control) {
    const auto within = [&control](int low, int high) {
        return control.index >= low && control.index <= high;
    };
    switch (control.kind) {
    case Control::Kind::Picture: return within(0, PlayerPicture);
    case Control::Kind::PrizeLabel:
    case Control::Kind::Entry: return within(1, CaseCount);
    case Control::Kind::Button: return within(0, ButtonCount - 1);
    case Control::Kind::Prompt:
    case Control::Kind::None: return control.index == 0;
    }
    return false;
}

// The picture of slot's case, as the game names it: slot is 1..22.
int PictureOf(int slot) {
    VALIMBO_CHECK(slot >= 1 && slot <= CaseCount);
    return slot - 1;
}

// Every control's place in one row: the pictures, the prize labels, the entries, the prompt, the buttons.
constexpr std::size_t Slot(Control control) {
    switch (control.kind) {
    case Control::Kind::Picture: return At(control.index);
    case Control::Kind::PrizeLabel: return At(PlayerPicture + control.index);
    case Control::Kind::Entry: return At(PlayerPicture + CaseCount + control.index);
    case Control::Kind::Prompt: return At(PlayerPicture + 2 * CaseCount + 1);
    case Control::Kind::Button: return At(PlayerPicture + 2 * CaseCount + 2 + control.index);
    case Control::Kind::None: break;
    }
    return 0;
}

}  // namespace

Presenter::Presenter(Screen& screen, Random& random, const table::Texts& texts)
    : screen_(screen), texts_(texts), game_(*this, random, texts) {
    for (int slot = 1; slot <= CaseCount; ++slot) tags_[At(slot - 1)] = slot;
    tags_[At(PlayerPicture)] = PlayerCaseTag;
}

void Presenter::Start() {
    NewGame();
    FocusButton(NewGameButton.index);
}

bool Presenter::Blocked() const {
    return open_ != Question::None || aboutOpen_;
}

void Presenter::Press(Control control) {
    if (Blocked()) return;
    switch (control.kind) {
    case Control::Kind::Picture:
        // Only a shown picture takes a press; one just hidden may still have a key's release coming.
        if (IsControl(control) && Shown(control.index)) {
            fresh_ = true;
            game_.CaseClicked(tags_[At(control.index)]);
        }
        break;
    case Control::Kind::Button:
        // As a picture, only a shown button takes a press (after Exit where the window stays, two are
        // hidden).
        if (!IsControl(control) || !buttonShown_[At(control.index)]) break;
        switch (table::Buttons[At(control.index)].press) {
        case table::ButtonPress::NewGame: {
            fresh_ = true;
            const Control before = focus_;
            NewGame();
            Settle();
            // A case that keeps the focus through the deal (a deal by a shortcut) is not focused anew,
            // so a screen reader would not say its new number: it is said after the prompt.
            if (focus_ == before && focus_.kind == Control::Kind::Picture && focus_.index < PlayerPicture)
                Announce(std::to_string(faces_[At(focus_.index)]));
            break;
        }
        case table::ButtonPress::About:
            aboutOpen_ = true;
            screen_.OpenAbout();
            break;
        case table::ButtonPress::Exit: Exit(); break;
        }
        break;
    default: break;
    }
    Settle();
}

bool Presenter::NewGameShortcut() {
    if (Blocked()) return false;
    Press(NewGameButton);
    return true;
}

bool Presenter::ExitShortcut() {
    if (Blocked()) return false;
    Press(ExitButton);
    return true;
}

void Presenter::AboutClosed() {
    aboutOpen_ = false;
    FocusButton(AboutButton.index);
}

// After Exit the window shows its buttons again for the new game.
void Presenter::NewGame() {
    for (int n = 0; n < ButtonCount; ++n) Show(Button(n), true);
    game_.NewGame();
}

// Where the window cannot close, the game ends and the board is cleared but for "New game".
void Presenter::Exit() {
    if (screen_.Close()) return;
    for (int picture = 0; picture <= PlayerPicture; ++picture) Show(Picture(picture), false);
    for (int n = 1; n <= CaseCount; ++n) {
        Show(PrizeLabel(n), false);
        Show(Entry(n), false);
    }
    Show(Prompt, false);
    for (int n = 0; n < ButtonCount; ++n) Show(Button(n), n == NewGameButton.index);
    FocusButton(NewGameButton.index);
}

void Presenter::Answer(bool yes) {
    const Question question = open_;
    if (question == Question::None) return;
    open_ = Question::None;
    fresh_ = true;
    if (question == Question::Exchange) {
        // Yes is told once the player's picture is the new case; No at once.
        exchanging_ = yes;
        if (!yes) answer_ = texts_.Fill(table::Text::SpokenKeep, {std::to_string(playerFace_)});
    }
    game_.Answer(yes);
    if (!answer_.empty()) Announce(std::exchange(answer_, {}));
    Settle();
}

const std::vector<int>& Presenter::FacesShown(int picture) const {
    static const std::vector<int> none;
    return IsControl(Picture(picture)) ? shown_[At(picture)] : none;
}

std::string Presenter::Resume(std::string_view saved) {
    quiet_ = true;
    std::string fault = game_.Resume(saved);
    quiet_ = false;
    if (fault.empty()) {
        for (int n = 0; n < ButtonCount; ++n) Show(Button(n), true);
        Settle();
    }
    return fault;
}

void Presenter::FocusedOn(Control control) {
    if (!IsControl(control)) control = NoControl;
    focus_ = control;
    if (control.kind == Control::Kind::Picture) rememberedPicture_ = control.index;
    if (control.kind == Control::Kind::Entry) rememberedEntry_ = control.index;
}

void Presenter::Navigate(Control from, Navigation key) {
    if (Blocked() || !IsControl(from)) return;
    if (key == Navigation::Tab || key == Navigation::Backtab) {
        TabFrom(from, key == Navigation::Tab);
        return;
    }
    const table::BoardKey step = key == Navigation::Left    ? table::BoardKey::Left
                                 : key == Navigation::Right ? table::BoardKey::Right
                                 : key == Navigation::Up    ? table::BoardKey::Up
                                 : key == Navigation::Down  ? table::BoardKey::Down
                                 : key == Navigation::Home  ? table::BoardKey::Home
                                                            : table::BoardKey::End;
    if (from.kind == Control::Kind::Picture) {
        if (const int to = table::StepOnBoard(Now(), from.index, step); to >= 0 && to != from.index)
            FocusPicture(to);
    } else if (from.kind == Control::Kind::Entry) {
        const auto shown = [this](int k) { return entryShown_[At(k)]; };
        if (const int to = table::StepInPrizeList(shown, from.index, step); to > 0 && to != from.index)
            FocusEntry(to);
    }
}

// The Tab stops are the buttons shown, the board and the prize board, round and round.
void Presenter::TabFrom(Control from, bool next) {
    constexpr int Board = ButtonCount;
    constexpr int Prizes = Board + 1;
    constexpr int Stops = Prizes + 1;
    int at = Board;
    if (from.kind == Control::Kind::Button) at = from.index;
    if (from.kind == Control::Kind::Entry) at = Prizes;
    do {
        at = (at + (next ? 1 : Stops - 1)) % Stops;
    } while (at < Board && !buttonShown_[At(at)]);
    if (at < Board) {
        FocusButton(at);
    } else if (at == Board) {
        if (const int picture = table::BoardEntry(Now(), rememberedPicture_); picture >= 0)
            FocusPicture(picture);
    } else {
        const auto shown = [this](int k) { return k >= 1 && k <= CaseCount && entryShown_[At(k)]; };
        const int entry = shown(rememberedEntry_) ? rememberedEntry_
                                                  : table::StepInPrizeList(shown, 0, table::BoardKey::Home);
        if (entry > 0) FocusEntry(entry);
    }
}

bool Presenter::ButtonShown(int n) const {
    return n >= 0 && n < ButtonCount && buttonShown_[At(n)];
}

bool Presenter::Shown(int picture) const {
    return pictureShown_[At(picture)];
}

table::BoardNow Presenter::Now() const {
    return {.shown = [this](int picture) { return Shown(picture); }, .playerStanding = playerStanding_};
}

void Presenter::FocusPicture(int picture) {
    rememberedPicture_ = picture;
    focus_ = Picture(picture);
    screen_.Focus(focus_);
}

void Presenter::FocusEntry(int k) {
    rememberedEntry_ = k;
    focus_ = Entry(k);
    screen_.Focus(focus_);
}

void Presenter::FocusButton(int n) {
    focus_ = Button(n);
    screen_.Focus(focus_);
}

// A hidden picture's focus goes to the nearest closed case on the board, and to the player's case only
// when none is left, for a press on the player's case does nothing until the end; with no picture
// shown, it waits for Settle.
void Presenter::HandOn(int hidden) {
    table::BoardNow closed = Now();
    closed.shown = [this](int picture) { return picture != PlayerPicture && Shown(picture); };
    int nearest = table::NearestShown(closed, hidden);
    if (nearest < 0) nearest = table::NearestShown(Now(), hidden);
    if (nearest >= 0) FocusPicture(nearest);
}

// Once an input has been handled the board is settled: a focused picture hidden while no other was
// shown (the player's case, as the deal after the final click begins) hands the focus on only now.
void Presenter::Settle() {
    // A question's box holds the focus until it is answered.
    if (Blocked()) return;
    if (rememberedPicture_ == table::NoPicture || Shown(rememberedPicture_)) return;
    if (focus_ == NoControl || focus_ == Picture(rememberedPicture_)) HandOn(rememberedPicture_);
}

void Presenter::Announce(const std::string& text) {
    if (quiet_) return;
    screen_.Announce(text, fresh_);
    fresh_ = false;
}

// A control hidden with the focus on it takes the focus with it.
void Presenter::Show(Control control, bool shown) {
    VALIMBO_CHECK(IsControl(control));
    switch (control.kind) {
    case Control::Kind::Picture: pictureShown_[At(control.index)] = shown; break;
    case Control::Kind::Entry: entryShown_[At(control.index)] = shown; break;
    case Control::Kind::Button: buttonShown_[At(control.index)] = shown; break;
    default: break;
    }
    if (!shown && focus_ == control) focus_ = NoControl;
    Tell(control, shown);
}

// A deal shows what is shown already and sets the texts it had: the screen hears of changes only.
void Presenter::Tell(Control control, bool shown) {
    std::optional<bool>& told = told_[Slot(control)];
    if (told == shown) return;
    told = shown;
    screen_.SetShown(control, shown);
}

void Presenter::TellText(Control control, const std::string& text) {
    VALIMBO_CHECK(IsControl(control));
    std::optional<std::string>& told = toldText_[Slot(control)];
    if (told == text) return;
    told = text;
    screen_.SetText(control, text);
}

void Presenter::HideCase(int slot) {
    const int picture = PictureOf(slot);
    const bool focused = focus_ == Picture(picture);
    Show(Picture(picture), false);
    if (focused) HandOn(picture);
}

void Presenter::ShowCase(int slot) {
    Show(Picture(PictureOf(slot)), true);
}

void Presenter::SetCaseTag(int slot, int tag) {
    tags_[At(PictureOf(slot))] = tag;
}

// A number is painted over the earlier ones, and nothing else of them is erased: the white square and
// the new number's opaque cell are all that is cleared. An earlier number whose cell lies within those,
// across (every cell is of one height, within the square's), leaves nothing; of any other, slivers
// stay. Those are the numbers a face shows, on a screen of any scale: a picture drawn afresh for a new
// scale paints them all again, as the picture at 1x keeps them in its bitmap.
void Presenter::PaintFaceNumber(int slot, int number) {
    const int picture = PictureOf(slot);
    const bool lying = table::LiesFlat(slot);
    const auto cell = [this, lying](int n) {
        const int width = screen_.FaceWidth(n);
        const int left = table::FaceTextPlace(lying, width).x;
        return std::pair{left, left + width};
    };
    std::vector<int>& shown = shown_[At(picture)];
    // Measured only over earlier numbers: the first deal's faces take no measuring.
    if (!shown.empty()) {
        const auto [left, right] = cell(number);
        const int from = std::min(table::FaceSquare.left, left);
        const int to = std::max(table::FaceSquare.left + table::FaceSquare.width, right);
        std::erase_if(shown, [&](int earlier) {
            const auto [earlierLeft, earlierRight] = cell(earlier);
            return earlierLeft >= from && earlierRight <= to;
        });
    }
    shown.push_back(number);
    faces_[At(picture)] = number;
    screen_.PaintFace(slot, shown);
}

void Presenter::HidePrizeLabel(int slot) {
    Show(PrizeLabel(slot), false);
}

// Every opening is one: a prize label is shown only when its case is opened.
void Presenter::ShowPrizeLabel(int slot, const std::string& text) {
    Show(PrizeLabel(slot), true);
    TellText(PrizeLabel(slot), text);
    // After Yes to the exchange the opened case holds what the player gave away, and is told by the
    // number the player's case showed until then: the exchange gave the player's case the other number.
    const int face = std::exchange(givenAwayFace_, 0);
    const std::string opening = texts_.Fill(table::Text::SpokenOpening,
                                            {std::to_string(face != 0 ? face : faces_[At(slot - 1)]), text});
    // The answer to the exchange and the opening it brings are one sentence after another, said at once.
    Announce(answer_.empty() ? opening
                             : std::exchange(answer_, {}) + std::string(table::SpokenSeparator) + opening);
}

void Presenter::ShowBoardEntry(int k, const std::string& text) {
    TellText(Entry(k), text);
    Show(Entry(k), true);
}

// A hidden entry's focus goes to the shown one after it, or else before it.
void Presenter::HideBoardEntry(int k) {
    const bool focused = focus_ == Entry(k);
    Show(Entry(k), false);
    if (!focused) return;
    const auto shown = [this](int entry) { return entryShown_[At(entry)]; };
    int to = table::StepInPrizeList(shown, k, table::BoardKey::Down);
    if (to == 0) to = table::StepInPrizeList(shown, k, table::BoardKey::Up);
    if (to > 0) FocusEntry(to);
}

void Presenter::TakePlayerPicture(int tag) {
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (tags_[At(slot - 1)] != tag) continue;
        playerStanding_ = !table::LiesFlat(slot);
        screen_.CopyToPlayer(slot);
        if (exchanging_) givenAwayFace_ = playerFace_;
        shown_[At(PlayerPicture)] = shown_[At(slot - 1)];
        playerFace_ = faces_[At(slot - 1)];
        // The pick, or the exchange answered Yes (said with the opening that follows it).
        if (exchanging_)
            answer_ = texts_.Fill(table::Text::SpokenExchange, {std::to_string(playerFace_)});
        else
            Announce(texts_.Fill(table::Text::SpokenPick, {std::to_string(playerFace_)}));
        exchanging_ = false;
        return;
    }
    VALIMBO_CHECK(!"a case picture carries the tag");
}

void Presenter::ShowPlayerCase() {
    Show(Picture(PlayerPicture), true);
}

void Presenter::HidePlayerCase() {
    const bool focused = focus_ == Picture(PlayerPicture);
    Show(Picture(PlayerPicture), false);
    if (focused) HandOn(PlayerPicture);
}

void Presenter::ShowPickPrompt() {
    Show(Prompt, true);
    Announce(texts_[table::Text::PickPrompt]);
}

void Presenter::HidePickPrompt() {
    Show(Prompt, false);
}

void Presenter::Ask(Question question, const std::string& text, const std::string& caption) {
    open_ = question;
    screen_.OpenQuestion(question, text, caption);
}

}  // namespace valimbo::play
