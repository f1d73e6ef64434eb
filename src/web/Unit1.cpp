#include "Unit1.h"

#include <string>

#include "PageImports.h"
#include "table/Checked.h"
#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

namespace {

constexpr int PlayerPicture = table::PlayerPicture;

std::string Numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

// Picture 0..21 shows slot 1..22; picture 22 is the player's case.
std::string PictureId(int picture) {
    return picture == PlayerPicture ? std::string("pl") : Numbered("Image", picture + 1);
}

std::string LabelCss(const table::LabelLook& look) {
    return LookCss(look.font, look.text) + "background:" + ColourCss(look.background) + ";text-align:" +
           (look.align == table::Align::Centre  ? "center"
            : look.align == table::Align::Right ? "right"
                                                : "left") +
           ";";
}

void AddPicture(int picture, const table::Box& box) {
    const std::string id = PictureId(picture);
    AddElement("button", id, "Form1", picture + 1);
    SetAttribute(id, "type", "button");
    SetAttribute(id, "tabindex", "-1");
    SetAttribute(id, "data-case", "");
    SetHidden(id, true);
    AddStyle(id, BoxCss(box));
    AddElement("canvas", id + "Canvas", id);
}

void AddLabel(const std::string& id, const std::string& parent, const table::Box& box,
              const table::LabelLook& look, int code = 0) {
    AddElement("div", id, parent, code);
    AddStyle(id, BoxCss(box) + LabelCss(look));
    SetText(id, table::LayoutCaption);
    SetHidden(id, true);
}

// The prize board's entries lie in the list's own box, which holds them all.
table::Box PrizeListBox() {
    const table::Box first = table::BoardEntryBox(1);
    const table::Box last = table::BoardEntryBox(CaseCount);
    return {first.left, first.top, last.left + last.width - first.left, last.top + last.height - first.top};
}

}  // namespace

TForm1::TForm1(Random& random, const table::Texts& texts) : texts_(texts), game_(*this, random, texts) {
    CreateControls();
}

// Creation order is drawing order: where controls overlap, the later one is on top.
void TForm1::CreateControls() {
    vb_title(texts_[table::Text::Caption].c_str(), texts_.Of() == table::Language::English ? "en" : "ru");
    const std::string size = "width:" + std::to_string(table::MainWindowSize.width) +
                             "px;height:" + std::to_string(table::MainWindowSize.height) + "px;";
    AddStyle("stage", size);
    AddStyle("Form1",
             size + "background:" + ColourCss(table::Cream) + ";font:" + FontCss(table::WindowFont) + ";");
    SetAttribute("Form1", "aria-label", texts_[table::Text::WindowName]);

    for (int slot = 1; slot <= CaseCount; ++slot) {
        AddPicture(slot - 1, table::CaseBox(slot));
        tags_[static_cast<std::size_t>(slot - 1)] = slot;
    }
    AddPicture(PlayerPicture, table::PlayerCaseBox(false));
    tags_[PlayerPicture] = PlayerCaseTag;
    // A screen reader tells the player's own case from the others by this.
    AddElement("span", "plDescription", "Form1");
    SetText("plDescription", texts_[table::Text::PlayerCaseDescription]);
    SetHidden("plDescription", true);
    SetAttribute("pl", "aria-describedby", "plDescription");
    for (int picture = 0; picture <= PlayerPicture; ++picture) {
        const bool lying = picture == PlayerPicture || table::LiesFlat(picture + 1);
        pictures_.emplace_back(PictureId(picture) + "Canvas",
                               lying ? art::CaseKind::kHorizontal : art::CaseKind::kVertical);
    }

    for (int slot = 1; slot <= CaseCount; ++slot)
        AddLabel(Numbered("Label", slot), "Form1", table::PrizeLabelBox(slot), table::PrizeLabelLook);
    const table::Box list = PrizeListBox();
    AddElement("div", "prizes", "Form1");
    SetAttribute("prizes", "role", "listbox");
    SetAttribute("prizes", "aria-label", texts_[table::Text::PrizeListName]);
    AddStyle("prizes", BoxCss(list));
    for (int k = 1; k <= CaseCount; ++k) {
        table::Box box = table::BoardEntryBox(k);
        box.left -= list.left;
        box.top -= list.top;
        const std::string id = Numbered("q", k);
        AddLabel(id, "prizes", box, table::BoardEntryLook, Control::Entry + k);
        SetAttribute(id, "role", "option");
        SetAttribute(id, "tabindex", "-1");
        SetAttribute(id, "aria-selected", "false");
    }
    AddElement("div", "Label23", "Form1");
    // The prompt sizes itself to its text, and takes at least the table's box: the browser's advances
    // of the same font come out a pixel or two narrower than the desktop's.
    const table::Box& prompt = table::PromptBox;
    AddStyle("Label23", "left:" + std::to_string(prompt.left) + "px;top:" + std::to_string(prompt.top) +
                            "px;min-width:" + std::to_string(prompt.width) + "px;height:" +
                            std::to_string(prompt.height) + "px;" + LabelCss(table::PromptLook));
    SetText("Label23", texts_[table::Text::PickPrompt]);
    SetHidden("Label23", true);

    for (std::size_t n = 0; n < table::Buttons.size(); ++n) {
        const table::ButtonRow& row = table::Buttons[n];
        AddElement("button", row.name, "Form1", Control::Button + static_cast<int>(n) + 1);
        SetAttribute(row.name, "type", "button");
        SetText(row.name, texts_[row.caption]);
        AddStyle(row.name, BoxCss(row.box));
    }
    scale_ = vb_device_scale();
    for (CasePicture& picture : pictures_) picture.Draw(scale_);
}

void TForm1::FormCreate() {
    Button1Click();
    Focus("Button1");
}

void TForm1::Button1Click() {
    // After Exit the window shows its buttons again for the new game.
    SetHidden("Button2", false);
    SetHidden("Button3", false);
    game_.NewGame();
}

void TForm1::Button2Click() {
    about_ = std::make_unique<TForm2>(texts_);
    about_->Rescale(scale_);
    vb_inert(1);
}

// A page cannot close itself: the game ends, and the board is cleared but for "New game".
void TForm1::Button3Click() {
    for (int picture = 0; picture <= PlayerPicture; ++picture) SetHidden(PictureId(picture), true);
    for (int n = 1; n <= CaseCount; ++n) {
        SetHidden(Numbered("Label", n), true);
        SetHidden(Numbered("q", n), true);
    }
    SetHidden("Label23", true);
    SetHidden("Button2", true);
    SetHidden("Button3", true);
    Focus("Button1");
}

void TForm1::Image1Click(int picture) {
    freshAnnouncement_ = true;
    game_.CaseClicked(tags_[static_cast<std::size_t>(picture)]);
}

void TForm1::Rescale(double scale) {
    scale_ = scale;
    for (CasePicture& picture : pictures_) picture.Draw(scale_);
    if (about_) about_->Rescale(scale_);
}

void TForm1::Click(int control) {
    if (about_) {
        if (about_->Click(control)) {
            about_.reset();
            vb_inert(0);
            Focus("Button2");
        }
        return;
    }
    if (control >= 1 && control <= PlayerPicture + 1) {
        // Only a shown picture takes a click; one just hidden may still have a key's release coming.
        if (Shown(control - 1)) Image1Click(control - 1);
    } else if (control == Control::Button + 1) {
        freshAnnouncement_ = true;
        Button1Click();
    } else if (control == Control::Button + 2) {
        Button2Click();
    } else if (control == Control::Button + 3) {
        Button3Click();
    }
    Settle();
}

void TForm1::FocusIn(int control) {
    if (control >= 1 && control <= PlayerPicture + 1) rememberedPicture_ = control - 1;
    if (control > Control::Entry && control <= Control::Entry + CaseCount)
        rememberedEntry_ = control - Control::Entry;
}

// Space and Enter press a control as a click does: down on the press, once on the release that
// follows it on the same control, nothing on auto-repeat; a release alone (of the key that answered a
// message box, say) does nothing.
void TForm1::KeyOn(int control, Key key, bool down, bool repeat, bool shift) {
    if (about_) {
        if (about_->KeyOn(control, key, down, repeat, shift)) Click(Control::AboutClose);
        return;
    }
    if (key == Key::Space || key == Key::Enter) {
        if (repeat) return;
        if (down) {
            pressed_ = control;
            pressedKey_ = key;
        } else if (pressed_ == control && pressedKey_ == key) {
            pressed_ = 0;
            Click(control);
        }
        return;
    }
    if (!down) return;
    if (key == Key::Tab) {
        TabFrom(control, !shift);
        return;
    }
    table::BoardKey step = table::BoardKey::Left;
    switch (key) {
    case Key::Left: step = table::BoardKey::Left; break;
    case Key::Right: step = table::BoardKey::Right; break;
    case Key::Up: step = table::BoardKey::Up; break;
    case Key::Down: step = table::BoardKey::Down; break;
    case Key::Home: step = table::BoardKey::Home; break;
    case Key::End: step = table::BoardKey::End; break;
    default: return;
    }
    if (control >= 1 && control <= PlayerPicture + 1) {
        if (const int to = table::StepOnBoard(Now(), control - 1, step); to >= 0 && to != control - 1)
            FocusPicture(to);
    } else if (control > Control::Entry && control <= Control::Entry + CaseCount) {
        const auto shown = [](int k) { return !IsHidden(Numbered("q", k)); };
        if (const int to = table::StepInPrizeList(shown, control - Control::Entry, step); to > 0)
            FocusEntry(to);
    }
}

bool TForm1::Shown(int picture) const {
    return !IsHidden(PictureId(picture));
}

table::BoardNow TForm1::Now() const {
    return {.shown = [this](int picture) { return Shown(picture); }, .playerStanding = playerStanding_};
}

void TForm1::FocusPicture(int picture) {
    rememberedPicture_ = picture;
    Focus(PictureId(picture));
}

void TForm1::FocusEntry(int k) {
    if (rememberedEntry_ > 0) SetAttribute(Numbered("q", rememberedEntry_), "aria-selected", "false");
    rememberedEntry_ = k;
    SetAttribute(Numbered("q", k), "aria-selected", "true");
    Focus(Numbered("q", k));
}

// A hidden picture's focus goes to the nearest shown one; with none shown, it waits for Settle.
void TForm1::HandOn(int hidden) {
    if (const int nearest = table::NearestShown(Now(), hidden); nearest >= 0) FocusPicture(nearest);
}

// Once an event has been handled the board is settled: a focused picture hidden while no other was
// shown (the player's case, as the deal after the final click begins) hands the focus on only now.
void TForm1::Settle() {
    if (rememberedPicture_ == table::NoPicture || Shown(rememberedPicture_)) return;
    const int focused = FocusedControl();
    if (focused == 0 || focused == rememberedPicture_ + 1) HandOn(rememberedPicture_);
}

// The Tab stops are the three buttons, the board and the prize list, round and round.
void TForm1::TabFrom(int control, bool next) {
    constexpr int Board = 3;
    constexpr int Prizes = 4;
    constexpr int Stops = 5;
    int at = Board;
    if (control > Control::Button && control <= Control::Button + Board) at = control - Control::Button - 1;
    if (control > Control::Entry && control <= Control::Entry + CaseCount) at = Prizes;
    // After Exit only "New game" is left.
    do {
        at = (at + (next ? 1 : Stops - 1)) % Stops;
    } while (at < Board && IsHidden(table::Buttons[static_cast<std::size_t>(at)].name));
    if (at < Board) {
        Focus(table::Buttons[static_cast<std::size_t>(at)].name);
    } else if (at == Board) {
        if (const int entry = table::BoardEntry(Now(), rememberedPicture_); entry >= 0) FocusPicture(entry);
    } else {
        const auto shown = [](int k) { return !IsHidden(Numbered("q", k)); };
        const int entry = rememberedEntry_ > 0 && shown(rememberedEntry_)
                              ? rememberedEntry_
                              : table::StepInPrizeList(shown, 0, table::BoardKey::Home);
        if (entry > 0) FocusEntry(entry);
    }
}

void TForm1::Announce(const std::string& text) {
    vb_announce(text.c_str(), freshAnnouncement_ ? 1 : 0);
    freshAnnouncement_ = false;
}

void TForm1::HideCase(int slot) {
    const int picture = slot - 1;
    const bool focused = FocusedControl() == slot;
    SetHidden(PictureId(picture), true);
    if (focused) HandOn(picture);
}

void TForm1::ShowCase(int slot) {
    SetHidden(PictureId(slot - 1), false);
}

void TForm1::SetCaseTag(int slot, int tag) {
    tags_[static_cast<std::size_t>(slot - 1)] = tag;
}

void TForm1::PaintFaceNumber(int slot, int number) {
    pictures_[static_cast<std::size_t>(slot - 1)].PaintNumber(number);
    faces_[static_cast<std::size_t>(slot - 1)] = number;
    // Assistive technology reads the painted number as the case's name.
    SetAttribute(PictureId(slot - 1), "aria-label", std::to_string(number));
}

void TForm1::HidePrizeLabel(int slot) {
    SetHidden(Numbered("Label", slot), true);
}

void TForm1::ShowPrizeLabel(int slot, const std::string& text) {
    const std::string id = Numbered("Label", slot);
    SetHidden(id, false);
    SetText(id, text);
    // Every opening is one: a prize label is shown only when its case is opened.
    Announce(texts_.Fill(table::Text::SpokenOpening,
                         {std::to_string(faces_[static_cast<std::size_t>(slot - 1)]), text}));
}

void TForm1::ShowBoardEntry(int k, const std::string& text) {
    const std::string id = Numbered("q", k);
    SetText(id, text);
    SetHidden(id, false);
}

void TForm1::HideBoardEntry(int k) {
    const std::string id = Numbered("q", k);
    const bool focused = FocusedControl() == Control::Entry + k;
    SetHidden(id, true);
    if (!focused) return;
    const auto shown = [](int entry) { return !IsHidden(Numbered("q", entry)); };
    int to = table::StepInPrizeList(shown, k, table::BoardKey::Down);
    if (to == 0) to = table::StepInPrizeList(shown, k, table::BoardKey::Up);
    if (to > 0) FocusEntry(to);
}

void TForm1::TakePlayerPicture(int tag) {
    for (int slot = 1; slot <= CaseCount; ++slot) {
        if (tags_[static_cast<std::size_t>(slot - 1)] != tag) continue;
        CasePicture& player = pictures_[PlayerPicture];
        player.CopyFrom(pictures_[static_cast<std::size_t>(slot - 1)]);
        playerStanding_ = !table::LiesFlat(slot);
        AddStyle("pl", BoxCss(table::PlayerCaseBox(playerStanding_)));
        playerFace_ = faces_[static_cast<std::size_t>(slot - 1)];
        SetAttribute("pl", "aria-label", std::to_string(playerFace_));
        // The pick, while the game still waits for it, or the exchange.
        Announce(texts_.Fill(State().ChoosingCase ? table::Text::SpokenPick : table::Text::SpokenExchange,
                             {std::to_string(playerFace_)}));
        return;
    }
    VALIMBO_CHECK(!"a case picture carries the tag");
}

void TForm1::ShowPlayerCase() {
    SetHidden("pl", false);
}

void TForm1::HidePlayerCase() {
    const bool focused = FocusedControl() == PlayerPicture + 1;
    SetHidden("pl", true);
    if (focused) HandOn(PlayerPicture);
}

void TForm1::ShowPickPrompt() {
    SetHidden("Label23", false);
    Announce(texts_[table::Text::PickPrompt]);
}

void TForm1::HidePickPrompt() {
    SetHidden("Label23", true);
}

std::string TForm1::Resume(std::string_view saved) {
    std::string fault = game_.Resume(saved);
    Settle();
    return fault;
}

void TForm1::Ask(Question question, const std::string& text, const std::string& caption) {
    vb_box(question == Question::Winnings ? 1 : 0, text.c_str(), caption.c_str());
}

void TForm1::Answer(bool yes) {
    freshAnnouncement_ = true;
    if (!yes && State().Pending == Question::Exchange)
        Announce(texts_.Fill(table::Text::SpokenKeep, {std::to_string(playerFace_)}));
    game_.Answer(yes);
    Settle();
}

}  // namespace valimbo::web
