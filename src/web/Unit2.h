// The About window in the page: borderless, over the main window at the table's place, with the
// title, the version and the two links; "[X]" or Escape closes it. What it says and what its keys do
// are the presenter's (play/About.h).
#pragma once

#include "CasePicture.h"
#include "Dom.h"
#include "table/Layouts.h"
#include "table/Texts.h"

namespace valimbo::web {

class TForm2 {
public:
    // Shows the window over the main window; the owner keeps it modal and destroys it when an event
    // to it answers true ("[X]" or Escape closes it).
    TForm2(const table::Texts& texts, table::Layout layout);
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    bool Click(int control);
    bool KeyOn(int control, Key key, bool down, bool repeat, bool shift);
    // The window's and its controls' boxes for the board's layout, which may change while it is up.
    void Arrange(table::Layout layout);
    void Rescale(double scale);

private:
    bool Label2Click();

    CasePicture picture_;
    int pressed_ = 0;
};

}  // namespace valimbo::web
