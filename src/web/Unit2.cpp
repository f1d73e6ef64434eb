#include "Unit2.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "play/About.h"
#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

namespace {

// The page's codes of the window's stops, by their names.
constexpr std::pair<const char*, int> Codes[] = {
    {"Label2", Control::AboutClose},
    {"ZavriURLLabel1", Control::WebLink},
    {"ZavriURLLabel2", Control::MailLink},
};

int CodeOf(const table::AboutControl& control) {
    for (const auto& [name, code] : Codes) {
        if (std::string_view(name) == control.name) return code;
    }
    return 0;
}

const char* NameOf(int code) {
    for (const auto& [name, known] : Codes) {
        if (known == code) return name;
    }
    return nullptr;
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

// Where the control stands among the window's, in the order they are made: the later ones on top.
int Layer(const table::AboutControl& control) {
    return static_cast<int>(&control - table::AboutControls.data()) + 1;
}

// Made with its look; its box is the layout's (Arrange).
void Make(const table::AboutControl& control, const play::About& about) {
    const std::string id = InAbout(control.name);
    const int code = CodeOf(control);
    const std::string layer = "z-index:" + std::to_string(Layer(control)) + ";";
    switch (control.kind) {
    case table::AboutKind::Picture:
        AddElement("canvas", control.name, "Panel1");
        SetAttribute(id, "aria-hidden", "true");
        AddStyle(id, layer);
        return;
    case table::AboutKind::Link:
        AddElement("a", control.name, "Panel1", code);
        SetAttribute(id, "href", Encoded(about.Url(control)));
        if (control.url == table::Text::AboutWebUrl) {
            SetAttribute(id, "target", "_blank");
            SetAttribute(id, "rel", "noopener");
        }
        break;
    case table::AboutKind::Label:
        AddElement(control.tabStop ? "button" : "div", control.name, "Panel1", code);
        if (control.tabStop) SetAttribute(id, "type", "button");
        break;
    }
    if (const std::string spoken = about.SpokenName(control); !spoken.empty())
        SetAttribute(id, "aria-label", spoken);
    SetText(id, about.Caption(control));
    AddStyle(id, LookCss(control.font.value_or(table::WindowFont), control.colour) + layer);
    if (control.cursor == table::Cursor::HandPoint) AddStyle(id, "cursor:pointer;");
}

std::string Px(int value) {
    return std::to_string(value) + "px";
}

// Every property that a layout sets, so that the next layout's boxes replace the last one's.
void Put(const table::AboutControl& control, table::Layout layout) {
    const table::AboutSpot spot = table::AboutSpotOf(layout, control);
    const std::string id = InAbout(control.name);
    if (control.kind == table::AboutKind::Picture) {
        AddStyle(id, BoxCss(spot.box));
        return;
    }
    const std::string align = AlignCss(spot.align);
    if (!control.autoSize) {
        AddStyle(id, BoxCss(spot.box) + align);
        return;
    }
    const bool least = spot.least.width > 0;
    AddStyle(id, "left:" + Px(spot.box.left) + ";top:" + Px(spot.box.top) +
                     ";width:auto;height:auto;min-width:" + (least ? Px(spot.least.width) : "0") +
                     ";line-height:" + (least ? Px(spot.least.height) : "normal") + ";" + align);
}

void FocusStop(int stop) {
    Focus(InAbout(play::About::Stops()[static_cast<std::size_t>(stop)]->name));
}

}  // namespace

TForm2::TForm2(const table::Texts& texts, table::Layout layout)
    : picture_(InAbout("Image1"), art::CaseKind::kHorizontal) {
    const play::About about(texts);
    // Before the main window in the page, so that while it is up its controls are the ones found by
    // the names that the two windows share; it is drawn over the main window all the same.
    AddFirstElement("div", "Form2", "windows", Control::About);
    SetAttribute("Form2", "role", "dialog");
    SetAttribute("Form2", "aria-modal", "true");
    SetAttribute("Form2", "aria-label", about.Name());
    SetAttribute("Form2", "tabindex", "-1");
    AddStyle("Form2", "font:" + FontCss(table::WindowFont) + ";");
    AddElement("div", "Panel1", "Form2");
    AddStyle("Panel1", "background:" + ColourCss(table::PanelFace) + ";");
    // Read as it opens.
    AddElement("span", "Form2Description", "Form2");
    SetText("Form2Description", about.Description());
    SetHidden("Form2Description", true);
    SetAttribute("Form2", "aria-describedby", "Form2Description");
    // Made in the order they are read, each on its own layer.
    for (const table::AboutControl* control : play::About::ReadingOrder()) Make(*control, about);
    Arrange(layout);
    FocusStop(0);
}

// On the board, where the layout puts it: the design's over the main window, which fills the stage.
void TForm2::Arrange(table::Layout layout) {
    const table::Point place = table::AboutPlaceOn(layout);
    const table::Size size = table::AboutSize(layout);
    AddStyle("Form2", BoxCss({place.x, place.y, size.width, size.height}));
    for (const table::AboutControl& control : table::AboutControls) Put(control, layout);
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

// The keys as the About window says (play/About.h): Tab round its stops, Enter on the press and Space on
// its release act on the focused one, Escape closes.
bool TForm2::KeyOn(int control, Key key, bool down, bool repeat, bool shift) {
    const int stop = play::About::StopOf(NameOf(control));
    std::optional<play::About::Key> pressed;
    if (key == Key::Tab && down) pressed = shift ? play::About::Key::Backtab : play::About::Key::Tab;
    if (key == Key::Escape && down) pressed = play::About::Key::Escape;
    if (key == Key::Enter && down && !repeat) pressed = play::About::Key::Enter;
    if (key == Key::Space && !repeat) {
        if (down) {
            pressed_ = control;
        } else if (pressed_ == control) {
            pressed_ = 0;
            pressed = play::About::Key::Space;
        }
    }
    if (!pressed) return false;
    const play::About::Step step = play::About::OnKey(stop, *pressed);
    switch (step.kind) {
    case play::About::Step::Kind::None: break;
    case play::About::Step::Kind::Focus: FocusStop(step.stop); break;
    case play::About::Step::Kind::Activate:
        ClickElement(InAbout(play::About::Stops()[static_cast<std::size_t>(step.stop)]->name));
        break;
    case play::About::Step::Kind::Close: return Label2Click();
    }
    return false;
}

}  // namespace valimbo::web
