#include "Unit1.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "PageImports.h"
#include "table/Checked.h"
#include "table/Geometry.h"
#include "table/Layouts.h"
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

// The picture's shape, centred in the case's box (which a phone layout makes larger, for a thumb).
void ShapePicture(const std::string& id, bool lying) {
    const table::Size shape = lying ? table::LyingCase : table::StandingCase;
    AddStyle(id + "Canvas",
             "width:" + std::to_string(shape.width) + "px;height:" + std::to_string(shape.height) + "px;");
}

// Boxes are the layout's, given by Arrange.
void AddPicture(int picture, bool lying) {
    const std::string id = PictureId(picture);
    AddElement("button", id, "cases", picture + 1);
    SetAttribute(id, "type", "button");
    SetAttribute(id, "tabindex", "-1");
    SetAttribute(id, "data-case", "");
    SetHidden(id, true);
    AddElement("canvas", id + "Canvas", id);
    ShapePicture(id, lying);
}

void AddLabel(const std::string& id, const std::string& parent, const table::LabelLook& look, int code = 0) {
    AddElement("div", id, parent, code);
    AddStyle(id, LabelCss(look));
    SetText(id, table::LayoutCaption);
    SetHidden(id, true);
}

// The prize board's entries lie in the list's own box, which holds them all.
table::Box PrizeListBox(table::Layout layout) {
    table::Box all = table::BoardEntryBox(layout, 1);
    int right = all.left + all.width, bottom = all.top + all.height;
    for (int k = 2; k <= CaseCount; ++k) {
        const table::Box box = table::BoardEntryBox(layout, k);
        all.left = std::min(all.left, box.left);
        all.top = std::min(all.top, box.top);
        right = std::max(right, box.left + box.width);
        bottom = std::max(bottom, box.top + box.height);
    }
    return {all.left, all.top, right - all.left, bottom - all.top};
}

// The winnings are told with OK; every other question asks Yes or No.
BoxKind KindOf(Question question) {
    return question == Question::Winnings ? BoxKind::Information : BoxKind::Question;
}

// The message box's buttons: a question's Yes and No, then OK alone where it informs. Of each kind's, in
// their Tab order, the first is the default and the last the one Escape presses.
struct BoxButton {
    const char* id;
    int code;
};
constexpr BoxButton BoxButtons[] = {
    {"MessageBoxYes", Control::BoxYes}, {"MessageBoxNo", Control::BoxNo}, {"MessageBoxOk", Control::BoxOk}};

const char* LayoutName(table::Layout layout) {
    switch (layout) {
    case table::Layout::Upright: return "upright";
    case table::Layout::Sideways: return "sideways";
    default: return "design";
    }
}

}  // namespace

TForm1::TForm1(Random& random, const table::Texts& texts) : texts_(texts), presenter_(*this, random, texts) {
    CreateControls();
}

// Creation order is drawing order: where controls overlap, the later one is on top.
void TForm1::CreateControls() {
    vb_title(texts_[table::Text::Caption].c_str(), std::string(table::CodeOf(texts_.Of())).c_str());
    AddStyle("Form1", "background:" + ColourCss(table::Cream) + ";font:" + FontCss(table::WindowFont) + ";");
    // The message box is the page's own (its buttons answer it there); its keys come here by these codes.
    SetAttribute("MessageBox", "data-c", std::to_string(Control::Box));
    for (const BoxButton& button : BoxButtons) SetAttribute(button.id, "data-c", std::to_string(button.code));
    // The stage is the page's main landmark, named as the window is. Inside it the windows (this one,
    // the message boxes and the About window) are an application to a screen reader, driven by the
    // page's own keys: a screen reader in its focus mode on the cases stays in it through a question's
    // box and back, and says where the page's focus goes.
    SetAttribute("stage", "aria-label", texts_[table::Text::WindowName]);

    // The cases are one composite widget with a roving focus, moved by the arrows: a screen reader
    // stays in its focus mode there and hands the arrows to the page. The box covers the board, so
    // that the cases lie where they would in the board itself.
    AddElement("div", "cases", "Form1");
    SetAttribute("cases", "role", "toolbar");
    AddStyle("cases", "left:0;top:0;right:0;bottom:0;overflow:visible;");
    for (int slot = 1; slot <= CaseCount; ++slot) AddPicture(slot - 1, table::LiesFlat(slot));
    AddPicture(PlayerPicture, true);
    for (int picture = 0; picture <= PlayerPicture; ++picture) {
        const bool lying = picture == PlayerPicture || table::LiesFlat(picture + 1);
        pictures_.emplace_back(PictureId(picture) + "Canvas",
                               lying ? art::CaseKind::kHorizontal : art::CaseKind::kVertical);
    }

    for (int slot = 1; slot <= CaseCount; ++slot)
        AddLabel(Numbered(table::PrizeLabelNamePrefix, slot), "Form1", table::PrizeLabelLook);
    AddElement("div", "prizes", "Form1");
    SetAttribute("prizes", "role", "listbox");
    SetAttribute("prizes", "aria-label", texts_[table::Text::PrizeListName]);
    for (int k = 1; k <= CaseCount; ++k) {
        const std::string id = Numbered(table::BoardEntryNamePrefix, k);
        AddLabel(id, "prizes", table::BoardEntryLook, Control::Entry + k);
        SetAttribute(id, "role", "option");
        SetAttribute(id, "tabindex", "-1");
        SetAttribute(id, "aria-selected", "false");
    }
    AddElement("div", table::PromptName, "Form1");
    AddStyle(table::PromptName, LabelCss(table::PromptLook));
    web::SetText(table::PromptName, texts_[table::Text::PickPrompt]);
    SetHidden(table::PromptName, true);

    for (std::size_t n = 0; n < table::Buttons.size(); ++n) {
        const table::ButtonRow& row = table::Buttons[n];
        AddElement("button", row.name, "Form1", Control::Button + static_cast<int>(n) + 1);
        SetAttribute(row.name, "type", "button");
        web::SetText(row.name, texts_[row.caption]);
    }
    Rescale(vb_viewport(Viewport::DeviceRatio));
}

// Every box of the layout: the board's and each control's.
void TForm1::Arrange(table::Layout layout) {
    layout_ = layout;
    arranged_ = true;
    const table::Size board = table::BoardSize(layout);
    const std::string size =
        "width:" + std::to_string(board.width) + "px;height:" + std::to_string(board.height) + "px;";
    AddStyle("stage", size);
    AddStyle("Form1", size);
    SetAttribute("stage", "data-layout", LayoutName(layout));
    for (int slot = 1; slot <= CaseCount; ++slot) {
        AddStyle(PictureId(slot - 1), BoxCss(table::CaseBox(layout, slot)));
        AddStyle(Numbered(table::PrizeLabelNamePrefix, slot), BoxCss(table::PrizeLabelBox(layout, slot)));
    }
    AddStyle(table::PlayerCaseName, BoxCss(table::PlayerCaseBox(layout, presenter_.PlayerStanding())));
    const table::Box list = PrizeListBox(layout);
    AddStyle("prizes", BoxCss(list));
    for (int k = 1; k <= CaseCount; ++k) {
        table::Box box = table::BoardEntryBox(layout, k);
        box.left -= list.left;
        box.top -= list.top;
        AddStyle(Numbered(table::BoardEntryNamePrefix, k), BoxCss(box));
    }
    AddStyle(table::PromptName, PromptBoxCss(table::PromptBoxIn(layout)));
    for (std::size_t n = 0; n < table::Buttons.size(); ++n)
        AddStyle(table::Buttons[n].name, BoxCss(table::ButtonBox(layout, static_cast<int>(n))));
    const std::string question = "height:" + std::to_string(table::QuestionButtonHeight(layout)) + "px;";
    for (const char* id : {"MessageBoxYes", "MessageBoxNo", "MessageBoxOk"}) AddStyle(id, question);
    AddStyle("MessageBox", "max-width:" + std::to_string(std::min(520, board.width - 8)) + "px;");
    if (about_) about_->Arrange(layout);
}

void TForm1::FormCreate() {
    presenter_.Start();
}

// The layout for the viewport as it is now, the board scaled to fill it, and the pictures drawn
// anew where that changed the device pixels they take.
void TForm1::Rescale(double ratio) {
    const table::LayoutChoice choice =
        table::ChooseLayout(vb_viewport(Viewport::Width), vb_viewport(Viewport::Height));
    if (!arranged_ || choice.layout != layout_) Arrange(choice.layout);
    const table::Size board = table::BoardSize(layout_);
    vb_place_stage(choice.scale, board.width, board.height);
    const double scale = choice.scale * (ratio > 0 ? ratio : 1);
    if (scale == scale_) return;
    scale_ = scale;
    // Every case of a kind shows the same art: it is drawn once for all of them.
    const CanvasArt lying = RenderCase(art::CaseKind::kHorizontal, scale_);
    const CanvasArt standing = RenderCase(art::CaseKind::kVertical, scale_);
    for (std::size_t picture = 0; picture < pictures_.size(); ++picture) {
        const bool flat = pictures_[picture].Kind() == art::CaseKind::kHorizontal;
        pictures_[picture].Draw(flat ? lying : standing, presenter_.FacesShown(static_cast<int>(picture)));
    }
    if (about_) about_->Rescale(scale_);
}

void TForm1::Click(int control) {
    if (control >= Control::Box) return;  // the box's buttons answer it themselves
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

bool TForm1::Ended() const {
    for (std::size_t n = 0; n < table::Buttons.size(); ++n) {
        if (presenter_.ButtonShown(static_cast<int>(n)) !=
            (table::Buttons[n].press == table::ButtonPress::NewGame))
            return false;
    }
    return true;
}

void TForm1::EndByExit() {
    for (std::size_t n = 0; n < table::Buttons.size(); ++n) {
        if (table::Buttons[n].press == table::ButtonPress::Exit)
            Click(Control::Button + static_cast<int>(n) + 1);
    }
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
    if (control >= Control::Box) return BoxKeyOn(control, key, down, shift);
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
    if (key == Key::Tab && LeavesPage(control, shift)) return false;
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

// In the open message box, Tab and Shift+Tab go round its buttons and keep the focus in it, Escape
// answers No (or closes the box that informs), and Enter answers as its default button does, Yes or
// OK, wherever in the box the focus is but on a button: there Enter and Space are the browser's, which
// press the button.
bool TForm1::BoxKeyOn(int control, Key key, bool down, bool shift) {
    const Question open = presenter_.Asking();
    if (!down || open == Question::None) return false;
    const std::span<const BoxButton> buttons =
        KindOf(open) == BoxKind::Question ? std::span(BoxButtons).first(2) : std::span(BoxButtons).last(1);
    switch (key) {
    case Key::Escape: ClickElement(buttons.back().id); return true;
    case Key::Enter:
        if (control != Control::Box) return false;
        ClickElement(buttons.front().id);
        return true;
    case Key::Tab: {
        const int count = static_cast<int>(buttons.size());
        int at = 0;
        while (at < count && buttons[static_cast<std::size_t>(at)].code != control) ++at;
        const int next = at == count ? 0 : (at + (shift ? count - 1 : 1)) % count;
        web::Focus(buttons[static_cast<std::size_t>(next)].id);
        return true;
    }
    default: return false;
    }
}

// Tab on from the last stop (the prize list), and Shift+Tab back from the first shown button, go on
// to the browser's own controls, as on any page: the browser moves the focus on from the last shown
// button, the last of the page's Tab stops, and back from the first.
bool TForm1::LeavesPage(int control, bool back) {
    const play::Control from = ControlOf(control);
    int first = -1, last = -1;
    for (int n = 0; n < static_cast<int>(table::Buttons.size()); ++n) {
        if (!presenter_.ButtonShown(n)) continue;
        if (first < 0) first = n;
        last = n;
    }
    if (back) return from.kind == play::Control::Kind::Button && from.index == first;
    if (from.kind != play::Control::Kind::Entry || last < 0) return false;
    web::Focus(table::Buttons[static_cast<std::size_t>(last)].name);
    return true;
}

void TForm1::SetShown(play::Control control, bool shown) {
    SetHidden(IdOf(control), !shown);
}

void TForm1::SetText(play::Control control, const std::string& text) {
    web::SetText(IdOf(control), text);
}

void TForm1::PaintFace(int slot, const std::vector<int>& shown) {
    pictures_[static_cast<std::size_t>(slot - 1)].PaintNumber(shown.back());
    // Assistive technology reads the painted number as the case's name.
    SetAttribute(PictureId(slot - 1), "aria-label", std::to_string(shown.back()));
}

int TForm1::FaceWidth(int number) const {
    return FaceTextWidth(number);
}

void TForm1::CopyToPlayer(int slot) {
    pictures_[PlayerPicture].CopyFrom(pictures_[static_cast<std::size_t>(slot - 1)]);
    const bool standing = presenter_.PlayerStanding();
    AddStyle(table::PlayerCaseName, BoxCss(table::PlayerCaseBox(layout_, standing)));
    ShapePicture(table::PlayerCaseName, !standing);
    // Named by its number, then what tells it from the others. Orca reads a button named by one
    // character by its description alone (taking the name for an icon's glyph): with the description
    // in the name, the player's case 1 to 9 is read with its number as every other case is.
    SetAttribute(table::PlayerCaseName, "aria-label",
                 std::to_string(presenter_.Faces()[static_cast<std::size_t>(slot - 1)]) + " " +
                     texts_[table::Text::PlayerCaseDescription]);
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
    vb_box(KindOf(question), text.c_str(), caption.c_str());
}

void TForm1::OpenAbout() {
    about_ = std::make_unique<TForm2>(texts_, layout_);
    about_->Rescale(scale_);
    vb_inert(1);
}

// A page cannot close its tab.
bool TForm1::Close() {
    return false;
}

}  // namespace valimbo::web
