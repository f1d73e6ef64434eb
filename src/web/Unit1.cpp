#include "Unit1.h"

#include <optional>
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
    return picture == PlayerPicture ? std::string(table::PlayerCaseName)
                                    : Numbered(table::CaseNamePrefix, picture + 1);
}

// The presenter's name of a control with this code, and the id of a control the presenter names.
play::Control ControlOf(int code) {
    if (code >= 1 && code <= PlayerPicture + 1) return play::Picture(code - 1);
    if (code > Control::Entry && code <= Control::Entry + CaseCount)
        return play::Entry(code - Control::Entry);
    if (code > Control::Button && code <= Control::Button + static_cast<int>(table::Buttons.size()))
        return play::Button(code - Control::Button - 1);
    return play::NoControl;
}

std::string IdOf(play::Control control) {
    VALIMBO_CHECK(control.kind != play::Control::Kind::None);
    switch (control.kind) {
    case play::Control::Kind::Picture: return PictureId(control.index);
    case play::Control::Kind::PrizeLabel: return Numbered(table::PrizeLabelNamePrefix, control.index);
    case play::Control::Kind::Entry: return Numbered(table::BoardEntryNamePrefix, control.index);
    case play::Control::Kind::Prompt: return table::PromptName;
    default: break;
    }
    return table::Buttons[static_cast<std::size_t>(control.index)].name;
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

TForm1::TForm1(Random& random, const table::Texts& texts) : texts_(texts), presenter_(*this, random, texts) {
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

    for (int slot = 1; slot <= CaseCount; ++slot) AddPicture(slot - 1, table::CaseBox(slot));
    AddPicture(PlayerPicture, table::PlayerCaseBox(false));
    // A screen reader tells the player's own case from the others by this.
    AddElement("span", "plDescription", "Form1");
    web::SetText("plDescription", texts_[table::Text::PlayerCaseDescription]);
    SetHidden("plDescription", true);
    SetAttribute(table::PlayerCaseName, "aria-describedby", "plDescription");
    for (int picture = 0; picture <= PlayerPicture; ++picture) {
        const bool lying = picture == PlayerPicture || table::LiesFlat(picture + 1);
        pictures_.emplace_back(PictureId(picture) + "Canvas",
                               lying ? art::CaseKind::kHorizontal : art::CaseKind::kVertical);
    }

    for (int slot = 1; slot <= CaseCount; ++slot)
        AddLabel(Numbered(table::PrizeLabelNamePrefix, slot), "Form1", table::PrizeLabelBox(slot),
                 table::PrizeLabelLook);
    const table::Box list = PrizeListBox();
    AddElement("div", "prizes", "Form1");
    SetAttribute("prizes", "role", "listbox");
    SetAttribute("prizes", "aria-label", texts_[table::Text::PrizeListName]);
    AddStyle("prizes", BoxCss(list));
    for (int k = 1; k <= CaseCount; ++k) {
        table::Box box = table::BoardEntryBox(k);
        box.left -= list.left;
        box.top -= list.top;
        const std::string id = Numbered(table::BoardEntryNamePrefix, k);
        AddLabel(id, "prizes", box, table::BoardEntryLook, Control::Entry + k);
        SetAttribute(id, "role", "option");
        SetAttribute(id, "tabindex", "-1");
        SetAttribute(id, "aria-selected", "false");
    }
    AddElement("div", table::PromptName, "Form1");
    // The prompt sizes itself to its text, and takes at least the table's box: the browser's advances
    // of the same font come out a pixel or two narrower than the desktop's.
    const table::Box& prompt = table::PromptBox;
    AddStyle(table::PromptName,
             "left:" + std::to_string(prompt.left) + "px;top:" + std::to_string(prompt.top) +
                 "px;min-width:" + std::to_string(prompt.width) +
                 "px;height:" + std::to_string(prompt.height) + "px;" + LabelCss(table::PromptLook));
    web::SetText(table::PromptName, texts_[table::Text::PickPrompt]);
    SetHidden(table::PromptName, true);

    for (std::size_t n = 0; n < table::Buttons.size(); ++n) {
        const table::ButtonRow& row = table::Buttons[n];
        AddElement("button", row.name, "Form1", Control::Button + static_cast<int>(n) + 1);
        SetAttribute(row.name, "type", "button");
        web::SetText(row.name, texts_[row.caption]);
        AddStyle(row.name, BoxCss(row.box));
    }
    scale_ = vb_device_scale();
    for (CasePicture& picture : pictures_) picture.Draw(scale_);
}

void TForm1::FormCreate() {
    presenter_.Start();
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
            presenter_.AboutClosed();
        }
        return;
    }
    presenter_.Press(ControlOf(control));
}

void TForm1::FocusIn(int control) {
    presenter_.FocusedOn(ControlOf(control));
}

// Space and Enter press a control as a click does: down on the press, once on the release that
// follows it on the same control, nothing on auto-repeat; a release alone (of the key that answered a
// message box, say) does nothing. F2 deals anew as on the desktop, wherever the focus is; the
// desktop's Ctrl+N and Ctrl+Q are the browser's own (a new window, quitting).
bool TForm1::KeyOn(int control, Key key, bool down, bool repeat, bool shift) {
    if (key == Key::F2) {
        if (down && !repeat) presenter_.NewGameShortcut();
        return true;
    }
    if (control == 0 || key == Key::None) return false;
    if (about_) {
        if (about_->KeyOn(control, key, down, repeat, shift)) Click(Control::AboutClose);
        return true;
    }
    if (key == Key::Space || key == Key::Enter) {
        if (repeat) return true;
        if (down) {
            pressed_ = control;
            pressedKey_ = key;
        } else if (pressed_ == control && pressedKey_ == key) {
            pressed_ = 0;
            Click(control);
        }
        return true;
    }
    if (!down) return true;
    std::optional<play::Navigation> step;
    switch (key) {
    case Key::Tab: step = shift ? play::Navigation::Backtab : play::Navigation::Tab; break;
    case Key::Left: step = play::Navigation::Left; break;
    case Key::Right: step = play::Navigation::Right; break;
    case Key::Up: step = play::Navigation::Up; break;
    case Key::Down: step = play::Navigation::Down; break;
    case Key::Home: step = play::Navigation::Home; break;
    case Key::End: step = play::Navigation::End; break;
    default: return true;
    }
    presenter_.Navigate(ControlOf(control), *step);
    return true;
}

void TForm1::SetShown(play::Control control, bool shown) {
    SetHidden(IdOf(control), !shown);
}

void TForm1::SetText(play::Control control, const std::string& text) {
    web::SetText(IdOf(control), text);
}

void TForm1::PaintFace(int slot, int number) {
    pictures_[static_cast<std::size_t>(slot - 1)].PaintNumber(number);
    // Assistive technology reads the painted number as the case's name.
    SetAttribute(PictureId(slot - 1), "aria-label", std::to_string(number));
}

void TForm1::CopyToPlayer(int slot) {
    pictures_[PlayerPicture].CopyFrom(pictures_[static_cast<std::size_t>(slot - 1)]);
    AddStyle(table::PlayerCaseName, BoxCss(table::PlayerCaseBox(!table::LiesFlat(slot))));
    SetAttribute(table::PlayerCaseName, "aria-label",
                 std::to_string(presenter_.Faces()[static_cast<std::size_t>(slot - 1)]));
}

// The prize list marks its focused entry as the selected one.
void TForm1::Focus(play::Control control) {
    if (control.kind == play::Control::Kind::Entry) {
        if (selectedEntry_ > 0)
            SetAttribute(Numbered(table::BoardEntryNamePrefix, selectedEntry_), "aria-selected", "false");
        selectedEntry_ = control.index;
        SetAttribute(Numbered(table::BoardEntryNamePrefix, selectedEntry_), "aria-selected", "true");
    }
    web::Focus(IdOf(control));
}

void TForm1::Announce(const std::string& text, bool fresh) {
    vb_announce(text.c_str(), fresh ? 1 : 0);
}

void TForm1::OpenQuestion(Question question, const std::string& text, const std::string& caption) {
    vb_box(question == Question::Winnings ? 1 : 0, text.c_str(), caption.c_str());
}

void TForm1::OpenAbout() {
    about_ = std::make_unique<TForm2>(texts_);
    about_->Rescale(scale_);
    vb_inert(1);
}

// A page cannot close its tab.
bool TForm1::Close() {
    return false;
}

}  // namespace valimbo::web
