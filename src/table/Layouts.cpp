#include "table/Layouts.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "table/Checked.h"

namespace valimbo::table {

namespace {

constexpr Size UprightSize{260, 390};
constexpr Size SidewaysSize{390, 260};

// Both phone layouts hold the same block of cases, the player's case and the prompt; upright it lies
// under the prize board, sideways beside it. Its places are the upright ones, moved by this much
// sideways.
constexpr Point SidewaysShift{132, -98};
constexpr int StandingPrizeWidth = 48;

Box Moved(const Box& box, Layout layout) {
    if (layout != Layout::Sideways) return box;
    return {box.left + SidewaysShift.x, box.top + SidewaysShift.y, box.width, box.height};
}

// The block's places, upright: the standing cases in rows of six and five, then the lying ones in
// rows of four, four and three, with the player's case where the fourth of the last row would be.
// A case's box is its picture's with room around for a thumb.
Box PhoneCase(int slot) {
    if (LiesFlat(slot)) {
        const int i = slot - 1;
        return {4 + 68 * (i % 4), 200 + 38 * (i / 4), LyingCase.width, ThumbSide};
    }
    const int i = slot - 12;
    return {12 + 40 * (i % 6), 102 + 48 * (i / 6), ThumbSide, StandingCase.height};
}

// The About window's controls on a phone, by name: the design's top lines as they are, "[X]" in the
// corner a thumb's size, each label over its link.
constexpr Size PhoneAboutSize{252, 190};
struct PhoneAboutRow {
    const char* name;
    AboutSpot spot;
};
constexpr PhoneAboutRow PhoneAbout[] = {
    {"Label2", {{214, 2, 0, 0}, Align::Centre, {ThumbSide, ThumbSide}}},
    {"Label5", {{60, 16, 0, 0}, Align::Left}},
    {"Image1", {{8, 16, 46, 32}, Align::Left}},
    {"Label1", {{84, 56, 0, 0}, Align::Left}},
    {"Label3", {{8, 84, 236, 13}, Align::Left}},
    {"ZavriURLLabel1", {{8, 97, 0, 0}, Align::Left, {ThumbSide, ThumbSide}}},
    {"Label4", {{8, 137, 236, 13}, Align::Left}},
    {"ZavriURLLabel2", {{8, 150, 0, 0}, Align::Left, {ThumbSide, ThumbSide}}},
};

void CheckNumber(int n) {
    VALIMBO_CHECK(n >= 1 && n <= SlotCount);
}

}  // namespace

LayoutChoice ChooseLayout(double width, double height) {
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) return {};
    const double design = std::min(width / MainWindowSize.width, height / MainWindowSize.height);
    if (design >= 1) return {Layout::Design, design};
    const Layout phone = height >= width ? Layout::Upright : Layout::Sideways;
    const Size board = BoardSize(phone);
    return {phone, std::min(width / board.width, height / board.height)};
}

Size BoardSize(Layout layout) {
    switch (layout) {
    case Layout::Upright: return UprightSize;
    case Layout::Sideways: return SidewaysSize;
    default: return MainWindowSize;
    }
}

Box CaseBox(Layout layout, int slot) {
    if (layout == Layout::Design) return CaseBox(slot);
    CheckNumber(slot);
    return Moved(PhoneCase(slot), layout);
}

// A prize is shown over its case's place: across a lying case's middle; on the standing cases, whose
// prizes are wider than their pitch, high and low in turn, so that neighbours stay legible. There the
// label is as wide as the widest prize ("3000000") and no wider, so that it covers no picture beside.
Box PrizeLabelBox(Layout layout, int slot) {
    if (layout == Layout::Design) return PrizeLabelBox(slot);
    CheckNumber(slot);
    const Box design = PrizeLabelBox(slot);
    const Box place = PhoneCase(slot);
    const bool lying = LiesFlat(slot);
    const int width = lying ? design.width : StandingPrizeWidth;
    const int top = lying ? (place.height - design.height) / 2 : (slot - 12) % 2 == 0 ? 6 : 26;
    return Moved({place.left + (place.width - width) / 2, place.top + top, width, design.height}, layout);
}

Box BoardEntryBox(Layout layout, int k) {
    if (layout == Layout::Design) return BoardEntryBox(k);
    CheckNumber(k);
    const Box design = BoardEntryBox(k);
    if (layout == Layout::Sideways)
        return {4 + 66 * (k > TopRowSlots ? 1 : 0), 4 + 16 * ((k - 1) % TopRowSlots), design.width,
                design.height};
    // Upright, four columns of six, five, six and five: the smaller half of the prizes on the left.
    static constexpr int FirstOfColumn[] = {1, 7, 12, 18, SlotCount + 1};
    std::size_t column = 0;
    while (k >= FirstOfColumn[column + 1]) ++column;
    return {4 + 64 * static_cast<int>(column), 2 + 16 * (k - FirstOfColumn[column]), design.width,
            design.height};
}

Box PlayerCaseBox(Layout layout, bool standing) {
    if (layout == Layout::Design) return PlayerCaseBox(standing);
    return Moved(
        {208, 276, standing ? ThumbSide : LyingCase.width, standing ? StandingCase.height : ThumbSide},
        layout);
}

Box PromptBoxIn(Layout layout) {
    if (layout == Layout::Design) return PromptBox;
    return Moved({8, 324, PromptBox.width, PromptBox.height}, layout);
}

Box ButtonBox(Layout layout, int n) {
    VALIMBO_CHECK(n >= 0 && n < static_cast<int>(Buttons.size()));
    switch (layout) {
    case Layout::Upright: return {4 + 86 * n, 352, 80, ThumbSide};
    // Sideways, under the prize board: "New game" across it, the other two side by side below.
    case Layout::Sideways:
        return n == 0 ? Box{4, 184, 126, ThumbSide} : Box{4 + 66 * (n - 1), 222, 60, ThumbSide};
    default: return Buttons[static_cast<std::size_t>(n)].box;
    }
}

int QuestionButtonHeight(Layout layout) {
    return layout == Layout::Design ? Buttons[0].box.height : ThumbSide;
}

Size AboutSize(Layout layout) {
    return layout == Layout::Design ? AboutWindowSize : PhoneAboutSize;
}

Point AboutPlaceOn(Layout layout) {
    const Size board = BoardSize(layout);
    if (layout == Layout::Design) return AboutPlace({0, 0, board.width, board.height});
    return {(board.width - PhoneAboutSize.width) / 2, (board.height - PhoneAboutSize.height) / 2};
}

AboutSpot AboutSpotOf(Layout layout, const AboutControl& control) {
    if (layout == Layout::Design) return {control.box, control.align};
    for (const PhoneAboutRow& row : PhoneAbout) {
        if (std::string_view(row.name) == control.name) return row.spot;
    }
    VALIMBO_CHECK(!"an About control with no place on a phone");
    return {};
}

}  // namespace valimbo::table
