// The About window as both front ends show it: what each of its controls says and what a screen
// reader hears of it, the order it is read in, its Tab stops and what its keys do. Its look and its
// places are the table's (table::AboutControls).
#pragma once

#include <array>
#include <string>

#include "table/Look.h"
#include "table/Texts.h"

namespace valimbo::play {

class About {
public:
    explicit About(const table::Texts& texts);

    // The window's name, and the description a screen reader reads as it opens: the title line, the
    // version and the author, as the window shows them (the author's address is the link's).
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    // What a control shows (nothing for the picture).
    std::string Caption(const table::AboutControl& control) const;
    // What a screen reader calls a control beside its role: for a link what it is and all it shows, for
    // "[X]" what it does; "" where the caption says it.
    std::string SpokenName(const table::AboutControl& control) const;
    // Where a link leads.
    std::string Url(const table::AboutControl& control) const;

    // The controls in the order they are read, as they are seen: the title line, the version, the
    // author and the links, then "[X]".
    static const std::array<const table::AboutControl*, table::AboutControls.size()>& ReadingOrder();

    // The controls that take the focus, in Tab order; the first has it as the window opens.
    static constexpr int StopCount = 3;
    static const std::array<const table::AboutControl*, StopCount>& Stops();
    // The stop a control is (0..StopCount - 1), or -1.
    static int StopOf(const char* name);

    enum class Key { Tab, Backtab, Enter, Space, Escape };
    struct Step {
        enum class Kind { None, Focus, Activate, Close };
        Kind kind = Kind::None;
        int stop = 0;  // the stop to focus or to activate

        bool operator==(const Step&) const = default;
    };
    // What a press of a key does with the focus on a stop (-1: on none): Tab and Shift+Tab go round the
    // stops, Enter and Space activate the focused link or close by "[X]", Escape closes.
    static Step OnKey(int stop, Key key);

private:
    const table::Texts& texts_;
    std::string name_;
    std::string description_;
};

}  // namespace valimbo::play
