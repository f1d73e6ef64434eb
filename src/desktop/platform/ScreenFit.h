// Keeping a top-level window on the screen: moved just enough that the whole of it, frame included,
// lies in the available area of its screen, and left where it is whenever it does.
#pragma once

class QScreen;
class QWidget;

namespace valimbo::ui {

// Moves the window as its outer box, frame included, now stands.
void FitOnScreen(QWidget& window, const QScreen& screen);

// Fits the window on its screen when it is shown, and again whenever the window system tells it a
// new frame: a window manager puts its frame around a window only once the window is mapped.
void KeepOnScreen(QWidget& window);

}  // namespace valimbo::ui
