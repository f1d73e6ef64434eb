// The board's arrangements: the main window's own, and two for phones, one upright and one sideways,
// with the same controls in the same logical pixels (fonts, case art, boxes of the prize texts) laid
// out for a thumb. The page draws whichever fits its viewport, scaled as a whole; ChooseLayout says
// which, and at what scale.
#pragma once

#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::table {

enum class Layout { Design, Upright, Sideways };

struct LayoutChoice {
    Layout layout = Layout::Design;
    double scale = 1;  // CSS pixels per logical pixel
    bool operator==(const LayoutChoice&) const = default;
};

// The smallest side, in logical pixels, of every case, button and question button of the phone
// layouts, and the scale at which it reaches a thumb's 44 CSS pixels: the phone layouts fit every
// viewport from 320 x 480 (or 480 x 320) up at that scale or more.
inline constexpr int ThumbSide = 36;
inline constexpr double ThumbScale = 44.0 / ThumbSide;

// The window's own arrangement wherever it is drawn at its own size or larger (a desktop, a tablet);
// else the phone layout of the viewport's orientation (upright where it is at least as tall as it is
// wide). Either fills as much of the viewport as its proportions allow. Sizes in CSS pixels.
LayoutChoice ChooseLayout(double width, double height);

// The board's size in logical pixels.
Size BoardSize(Layout layout);
// Each control's box, as the functions of Geometry.h give it for the design. A case's box holds its
// picture (LyingCase or StandingCase) centred; in the design the two are the same.
Box CaseBox(Layout layout, int slot);
Box PrizeLabelBox(Layout layout, int slot);
Box BoardEntryBox(Layout layout, int k);
Box PlayerCaseBox(Layout layout, bool standing);
Box PromptBoxIn(Layout layout);       // the prompt takes at least this box, sizing itself to its text
Box ButtonBox(Layout layout, int n);  // n: 0..2, in Tab order
// The height of the message box's buttons.
int QuestionButtonHeight(Layout layout);

// The About window on the board. In the design it is the table's, over the main window (AboutPlace).
// On a phone its links lie each on a line of its own under its label (side by side they are wider
// than the upright board), and "[X]" and the links take a thumb's height; one arrangement fits both
// phone boards, centred on them, drawn at the board's scale.
Size AboutSize(Layout layout);
Point AboutPlaceOn(Layout layout);
// A control's place in the window: a self-sizing control takes the box's top-left and, where `least`
// is not empty, at least that size, its text centred across its height.
struct AboutSpot {
    Box box;
    Align align;
    Size least{};
};
AboutSpot AboutSpotOf(Layout layout, const AboutControl& control);

}  // namespace valimbo::table
