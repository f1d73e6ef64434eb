// Where everything lies: the main window and the About window, every control's box, and the face
// number's cell on a case. In logical pixels; both front ends build their windows from it.
#pragma once

#include <array>

#include "table/Texts.h"

namespace valimbo::table {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Box&) const = default;
    constexpr Point TopLeft() const { return {left, top}; }
    constexpr Size Extent() const { return {width, height}; }
    // The middle pixel, rounded towards the top-left where the box has an even side.
    constexpr Point Centre() const { return {left + (width - 1) / 2, top + (height - 1) / 2}; }
};

inline constexpr int SlotCount = 22;
inline constexpr int TopRowSlots = 11;  // slots 1..11 lie across the top, 12..22 stand down the right side

// The main window's client area and its first place on the screen (its frame's top-left corner).
inline constexpr Size MainWindowSize{577, 576};
inline constexpr Point MainWindowPlace{254, 97};

// A window's outer box, frame included, moved just enough to lie in the available area of its
// screen; where it is larger than the area, its top-left corner is kept on the area first.
Box FitOnScreen(const Box& window, const Box& available);

// The case pictures: lying (the top row, the player's case at first) or standing (the right column).
inline constexpr Size LyingCase{46, 32};
inline constexpr Size StandingCase{32, 46};
constexpr bool LiesFlat(int slot) {
    return slot <= TopRowSlots;
}

// The main window's controls by name, the same in every front end: slot n's case picture and prize
// label and board entry n are named by these prefixes followed by n; a press on a case picks or opens
// it, and a press on the player's case ends the game at the last (the game's turn says what it does).
inline constexpr char CaseNamePrefix[] = "Image";
inline constexpr char PrizeLabelNamePrefix[] = "Label";
inline constexpr char BoardEntryNamePrefix[] = "q";
inline constexpr char PlayerCaseName[] = "pl";
inline constexpr char PromptName[] = "Label23";

// Slot n (1..22): its case picture and its prize label; k (1..22): board entry q<k>.
Box CaseBox(int slot);
Box PrizeLabelBox(int slot);
Box BoardEntryBox(int k);
// The player's case keeps its top-left and takes the shape of the case it was copied from.
Box PlayerCaseBox(bool standing);
inline constexpr Box PromptBox{156, 276, 245, 23};  // the prompt sizes itself to its text; this is its box

// The caption of the prize labels and board entries as laid out; never seen, as every showing sets
// the caption first.
inline constexpr char LayoutCaption[] = "3000000";

// What a press on a button does: deal anew, open the About window, end (close the window, or where a
// front end cannot, clear the board but for "New game").
enum class ButtonPress { NewGame, About, Exit };

struct ButtonRow {
    const char* name;
    Text caption;
    Box box;
    ButtonPress press;
};
// In Tab order.
inline constexpr std::array<ButtonRow, 3> Buttons{{
    {"Button1", Text::NewGameButton, {8, 544, 75, 25}, ButtonPress::NewGame},
    {"Button2", Text::AboutButton, {88, 544, 75, 25}, ButtonPress::About},
    {"Button3", Text::ExitButton, {176, 544, 75, 25}, ButtonPress::Exit},
}};

// The face number, painted on every case at each deal: a white square, then the number's text in its
// opaque cell, centred across the face at a fixed top.
inline constexpr Box FaceSquare{10, 10, 18, 18};
// The text's top-left for a text `width` pixels wide on a lying or a standing case.
constexpr Point FaceTextPlace(bool lying, int width) {
    return lying ? Point{23 - width / 2, 10} : Point{16 - width / 2, 15};
}

// The About window: its client area, and its place centred over the main window's outer frame as
// it stands (halves truncated, a negative left or top raised to 0).
inline constexpr Size AboutWindowSize{352, 152};
Point AboutPlace(const Box& ownerFrame);

}  // namespace valimbo::table
