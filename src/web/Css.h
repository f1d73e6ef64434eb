// The table's boxes, colours and fonts in CSS, as the page and its build-time tool write them.
#pragma once

#include <string>

#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::web {

// Position and size in the parent's logical pixels.
std::string BoxCss(const table::Box& box);
std::string ColourCss(table::Colour colour);
// The page's font for one the windows ask for, in CSS's shorthand.
std::string FontCss(const table::Font& font);
std::string LookCss(const table::Font& font, table::Colour text);
std::string AlignCss(table::Align align);  // "text-align:...;"
// The prompt's box: it sizes itself to its text, and takes at least the table's box, since the
// browser's advances of the same font come out a pixel or two narrower than the desktop's.
std::string PromptBoxCss(const table::Box& box);
// A label's font, colours and alignment.
std::string LabelCss(const table::LabelLook& look);

// The face number's text cell in logical pixels, from the face font's metrics in the table: the
// number's advance and the font's ascent and descent.
int FaceTextWidth(int number);
int FaceAscent();
int FaceDescent();

}  // namespace valimbo::web
