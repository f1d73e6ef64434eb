// Where the main window and its controls lie, and its colours: the one table that the game's window
// is built from and that the benchmark's bare window copies.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace valimbo::layout {

inline constexpr int TopRowSlots = 11;  // slots 1..11 lie across the top, 12..22 stand down the right side

inline constexpr QSize WindowSize(577, 576);
inline constexpr QPoint WindowPlace(254, 97);
inline const QColor Cream(255, 251, 240);
inline const QColor BoardGrey(128, 128, 128);

// Slot n's case picture and prize label, and board entry k.
QPoint CasePlace(int slot);
QRect PrizeLabelBox(int slot);
QRect BoardEntryBox(int k);

inline constexpr QPoint PlayerCasePlace(248, 272);
inline constexpr QRect PromptBox(156, 276, 245, 23);

struct ButtonRow {
    const char* name;
    const char* caption;
    QRect box;
};
inline constexpr std::array<ButtonRow, 3> Buttons{{
    {"Button1", "New game", {8, 544, 75, 25}},
    {"Button2", "About...", {88, 544, 75, 25}},
    {"Button3", "Exit", {176, 544, 75, 25}},
}};

}  // namespace valimbo::layout
