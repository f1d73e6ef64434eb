// What assistive technology is told of our main windows: a window (a frame on the accessibility bus,
// where a plain widget would be a filler), named by its accessible name or else its caption, whose
// children are its controls and the objects that only assistive technology meets (an announcer, a list
// standing for controls of the window).
#pragma once

namespace valimbo::ui {

// For every top-level window whose class derives straight from QWidget. Installs the factory once;
// call it before the window's first accessibility event, which fixes its interface for good.
void InstallWindowAccessibility();

}  // namespace valimbo::ui
