// The table's boxes, colours and fonts as Qt takes them: the one place where they become QRect,
// QColor and QFont.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <string>

#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::ui {

inline QPoint ToQt(const table::Point& point) {
    return {point.x, point.y};
}
inline QSize ToQt(const table::Size& size) {
    return {size.width, size.height};
}
inline QRect ToQt(const table::Box& box) {
    return {box.left, box.top, box.width, box.height};
}
inline QColor ToQt(const table::Colour& colour) {
    return {colour.red, colour.green, colour.blue};
}
Qt::Alignment ToQt(table::Align align);
// The family at its exact pixel size; where the family is missing, its nearest free font stands in
// (metric clones where they exist).
QFont ToQt(const table::Font& font);
inline QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace valimbo::ui
