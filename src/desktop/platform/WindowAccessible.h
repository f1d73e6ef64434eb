// What assistive technology is told of our main windows: a window (a frame on the accessibility bus,
// where a plain widget would be a filler), named by its caption.
#pragma once

namespace valimbo::ui {

// For every top-level window whose class derives straight from QWidget. Installs the factory once;
// call it before the window's first accessibility event, which fixes its interface for good.
void InstallWindowAccessibility();

}  // namespace valimbo::ui
