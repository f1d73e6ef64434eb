// The golden table in Qt's terms, for the tests of our widgets and windows.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "support/Golden.h"

namespace valimbo::golden {

inline QRect Rect(const Box& box) {
    return {box.left, box.top, box.width, box.height};
}
inline QPoint TopLeft(const Box& box) {
    return {box.left, box.top};
}
inline QSize Extent(const Box& box) {
    return {box.width, box.height};
}
inline QColor Q(const Colour& colour) {
    return {colour.red, colour.green, colour.blue};
}
inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
// Slot n's boxes, 1..22.
inline QRect CaseRect(int n) {
    return Rect(Cases[static_cast<std::size_t>(n - 1)]);
}
inline QRect PrizeLabelRect(int n) {
    return Rect(PrizeLabels[static_cast<std::size_t>(n - 1)]);
}
inline QRect BoardEntryRect(int k) {
    return Rect(BoardEntries[static_cast<std::size_t>(k - 1)]);
}
inline QRect ButtonRect(int n) {
    return Rect(Buttons[static_cast<std::size_t>(n - 1)]);
}

}  // namespace valimbo::golden
