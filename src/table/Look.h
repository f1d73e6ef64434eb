// How everything looks: colours, fonts by the families the windows ask for at exact pixel sizes,
// and each kind of label's look. A front end maps a family to the font it has (metric clones where
// they exist).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "table/Geometry.h"
#include "table/Texts.h"

namespace valimbo::table {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

struct Font {
    const char* family;
    int pixelSize;
    bool bold = false;
    bool underline = false;
};

enum class Align { Left, Centre, Right };

struct LabelLook {
    Align align;
    Font font;
    Colour text;
    Colour background;
};

inline constexpr Colour White{255, 255, 255};
inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour Cream{255, 251, 240};  // the main window
inline constexpr Colour BoardGrey{128, 128, 128};
// The board entries' grey where the player asks for more contrast (prefers-contrast: more in a
// browser): the nearest darker grey under which their white text reaches 4.5:1.
inline constexpr Colour BoardGreyMoreContrast{118, 118, 118};
inline constexpr Colour Red{255, 0, 0};
inline constexpr Colour Navy{0, 0, 128};
inline constexpr Colour PanelFace{232, 232, 232};  // the About window's panel
// A panel's bevels, each edge in one of the two: the raised edge's top and left and the lowered
// edge's bottom and right in the highlight, the others in the shadow.
inline constexpr Colour BevelHighlight = White;
inline constexpr Colour BevelShadow{128, 128, 128};

// The main window's font, which its buttons use, and the About window's.
inline constexpr Font WindowFont{"Tahoma", 11};

inline constexpr LabelLook PrizeLabelLook{Align::Centre, {"Courier New", 11}, Black, Cream};
inline constexpr LabelLook BoardEntryLook{Align::Centre, {"Courier New", 13, true}, White, BoardGrey};
inline constexpr LabelLook PromptLook{Align::Left, {"Verdana", 19, true}, Red, Cream};

// The face number: black on an opaque white cell, over the white FaceSquare.
inline constexpr Font FaceFont{"Arial", 11, true};
// The page's face font (Liberation Sans Bold, Arial's metric clone) in its own units, by which the page
// places the numbers without waiting for the font: every digit has one advance. The page's build checks
// them against the font it ships.
struct FontMetrics {
    int unitsPerEm;
    int digitAdvance;
    int ascent;   // above the baseline
    int descent;  // below it
};
inline constexpr FontMetrics FaceFontMetrics{2048, 1139, 1854, 434};
inline constexpr Colour FaceText = Black;
inline constexpr Colour FaceBackground = White;

// The About window's controls on its panel, in the order of creation (later ones on top).
enum class AboutKind { Label, Link, Picture };
enum class Cursor { Default, HandPoint };

struct AboutControl {
    AboutKind kind;
    const char* name;
    Box box;                            // a self-sizing control takes only its top-left from it
    Text caption = Text::AboutCaption;  // not for the picture, which is the lying case without a number
    std::optional<Font> font = {};      // the window's font when empty
    Colour colour = Black;
    bool autoSize = true;
    Align align = Align::Left;
    Cursor cursor = Cursor::Default;
    Text url = Text::AboutCaption;  // links only
    bool tabStop = false;           // reached by Tab, marked when focused, clicked by Space
};

inline constexpr Font LinkFont{"MS Sans Serif", 11, false, true};

inline constexpr std::array<AboutControl, 8> AboutControls{{
    {.kind = AboutKind::Label,
     .name = "Label2",
     .box = {312, 2, 38, 25},
     .caption = Text::AboutClose,
     .font = Font{"Verdana", 21, true},
     .tabStop = true},
    {.kind = AboutKind::Label,
     .name = "Label3",
     .box = {4, 100, 95, 13},
     .caption = Text::AboutProgramming,
     .autoSize = false,
     .align = Align::Right},
    {.kind = AboutKind::Link,
     .name = "ZavriURLLabel1",
     .box = {100, 100, 218, 13},
     .caption = Text::AboutWebLink,
     .font = LinkFont,
     .colour = Navy,
     .cursor = Cursor::HandPoint,
     .url = Text::AboutWebUrl,
     .tabStop = true},
    {.kind = AboutKind::Label,
     .name = "Label4",
     .box = {4, 117, 95, 13},
     .caption = Text::AboutMailLabel,
     .autoSize = false,
     .align = Align::Right},
    {.kind = AboutKind::Link,
     .name = "ZavriURLLabel2",
     .box = {100, 117, 94, 13},
     .caption = Text::AboutMailLink,
     .font = LinkFont,
     .colour = Navy,
     .cursor = Cursor::HandPoint,
     .url = Text::AboutMailUrl,
     .tabStop = true},
    {.kind = AboutKind::Label,
     .name = "Label5",
     .box = {60, 16, 248, 32},
     .caption = Text::AboutTitle,
     .font = Font{"Verdana", 27, true},
     .colour = Navy},
    {.kind = AboutKind::Picture, .name = "Image1", .box = {8, 16, 46, 32}},
    {.kind = AboutKind::Label,
     .name = "Label1",
     .box = {120, 56, 83, 18},
     .caption = Text::AboutVersion,
     .font = Font{"Verdana", 16, true}},
}};

// The title bar that openbox puts over a message box in its stock theme: the title in this font, shown
// whole only where the box is at least `beside` pixels wider than the title (the bar's icon and three
// buttons, and the blank edges of a title centred on the bar). The size is in points, as the window
// manager's fonts take the X screen's dots per inch whatever the program's scale.
struct TitleBar {
    const char* family;
    double points;
    bool bold;
    int beside;
};
inline constexpr TitleBar BoxTitleBar{"Sans", 8, true, 110};

}  // namespace valimbo::table
