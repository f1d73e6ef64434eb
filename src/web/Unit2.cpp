#include "Unit2.h"

#include <string>

#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

namespace {

int CodeOf(const table::AboutControl& control) {
    const std::string name = control.name;
    if (name == "Label2") return Control::AboutClose;
    if (name == "ZavriURLLabel1") return Control::WebLink;
    if (name == "ZavriURLLabel2") return Control::MailLink;
    return 0;
}

// The About window's controls share their names with some of the main window's, as the two windows
// are made; in the page they are found within the window.
std::string InAbout(const std::string& name) {
    return "#Form2 #" + name;
}

// A mail address's subject is written with quotes, which an address carries encoded.
std::string Encoded(const std::string& url) {
    std::string encoded;
    for (const char c : url) encoded += c == '"' ? std::string("%22") : std::string(1, c);
    return encoded;
}

void Place(const table::AboutControl& control, const table::Texts& texts) {
    const std::string id = InAbout(control.name);
    const int code = CodeOf(control);
    switch (control.kind) {
    case table::AboutKind::Picture:
        AddElement("canvas", control.name, "Panel1");
        SetAttribute(id, "aria-hidden", "true");
        AddStyle(id, BoxCss(control.box));
        return;
    case table::AboutKind::Link:
        AddElement("a", control.name, "Panel1", code);
        SetAttribute(id, "href", Encoded(texts[control.url]));
        if (control.url == table::Text::AboutWebUrl) {
            SetAttribute(id, "target", "_blank");
            SetAttribute(id, "rel", "noopener");
        }
        // Spoken with what it is, and with all it shows (the web link shows the author's name too).
        SetAttribute(id, "aria-label",
                     texts.Fill(control.url == table::Text::AboutWebUrl ? table::Text::WebLinkName
                                                                        : table::Text::MailLinkName,
                                {texts[control.caption]}));
        break;
    case table::AboutKind::Label:
        AddElement(control.tabStop ? "button" : "div", control.name, "Panel1", code);
        if (control.tabStop) {
            SetAttribute(id, "type", "button");
            SetAttribute(id, "aria-label", texts[table::Text::CloseName]);
        }
        break;
    }
    SetText(id, texts[control.caption]);
    AddStyle(id, LookCss(control.font.value_or(table::WindowFont), control.colour));
    if (control.cursor == table::Cursor::HandPoint) AddStyle(id, "cursor:pointer;");
    if (control.autoSize) {
        AddStyle(id, "left:" + std::to_string(control.box.left) +
                         "px;top:" + std::to_string(control.box.top) + "px;");
    } else {
        AddStyle(id, BoxCss(control.box) + (control.align == table::Align::Right ? "text-align:right;" : ""));
    }
}

}  // namespace

TForm2::TForm2(const table::Texts& texts) : picture_(InAbout("Image1"), art::CaseKind::kHorizontal) {
    // Before the main window in the page, so that while it is up its controls are the ones found by
    // the names that the two windows share; it is drawn over the main window all the same.
    AddFirstElement("div", "Form2", "stage", Control::About);
    SetAttribute("Form2", "role", "dialog");
    SetAttribute("Form2", "aria-modal", "true");
    SetAttribute("Form2", "aria-label", texts[table::Text::AboutWindowName]);
    SetAttribute("Form2", "tabindex", "-1");
    // Centred over the main window, which fills the stage.
    const table::Point place =
        table::AboutPlace({0, 0, table::MainWindowSize.width, table::MainWindowSize.height});
    AddStyle("Form2",
             BoxCss({place.x, place.y, table::AboutWindowSize.width, table::AboutWindowSize.height}) +
                 "font:" + FontCss(table::WindowFont) + ";");
    AddElement("div", "Panel1", "Form2");
    AddStyle("Panel1", "background:" + ColourCss(table::PanelFace) + ";");
    for (const table::AboutControl& control : table::AboutControls) Place(control, texts);
    Focus("Form2");
}

TForm2::~TForm2() {
    RemoveElement("Form2");
}

void TForm2::Rescale(double scale) {
    picture_.Draw(scale);
}

// Closing is its owner's: the window is destroyed when its modal showing ends.
bool TForm2::Label2Click() {
    return true;
}

bool TForm2::Click(int control) {
    return control == Control::AboutClose && Label2Click();
}

// Tab and Shift+Tab walk "[X]" and the two links round; Space acts on the focused one as a click
// does, once, on its release. Enter and Escape do nothing: the window has no buttons.
bool TForm2::KeyOn(int control, Key key, bool down, bool repeat, bool shift) {
    static constexpr int Stops[] = {Control::AboutClose, Control::WebLink, Control::MailLink};
    static constexpr const char* Names[] = {"Label2", "ZavriURLLabel1", "ZavriURLLabel2"};
    constexpr int Count = 3;
    if (key == Key::Tab && down) {
        int at = -1;
        for (int i = 0; i < Count; ++i) {
            if (Stops[i] == control) at = i;
        }
        if (at < 0) at = shift ? 0 : Count - 1;
        Focus(InAbout(Names[(at + (shift ? Count - 1 : 1)) % Count]));
        return false;
    }
    if (key != Key::Space || repeat) return false;
    if (down) {
        pressed_ = control;
        return false;
    }
    if (pressed_ != control) return false;
    pressed_ = 0;
    if (control == Control::AboutClose) return Label2Click();
    if (control == Control::WebLink || control == Control::MailLink)
        ClickElement(InAbout(Names[control == Control::WebLink ? 1 : 2]));
    return false;
}

}  // namespace valimbo::web
