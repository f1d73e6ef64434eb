#include "platform/Panel.h"

#include <QPainter>
#include <QPalette>

#include "platform/FromTable.h"

namespace valimbo::ui {

namespace {

const QColor kHighlight = ToQt(table::BevelHighlight);
const QColor kShadow = ToQt(table::BevelShadow);

// Top-left colour on the left and top edges, bottom-right colour on the right and bottom edges,
// which also take the top-right and bottom-left corners.
void Bevel(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
    painter.fillRect(box.left(), box.top(), 1, box.height(), topLeft);
    painter.fillRect(box.left(), box.top(), box.width(), 1, topLeft);
    painter.fillRect(box.right(), box.top(), 1, box.height(), bottomRight);
    painter.fillRect(box.left(), box.bottom(), box.width(), 1, bottomRight);
}

}  // namespace

// The face goes into the palette too, where the labels made on the panel take their background from.
TPanel::TPanel(QWidget* parent, const QColor& face) : QWidget(parent), face_(face) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, face);
    setPalette(colours);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    Bevel(painter, rect(), kHighlight, kShadow);
    Bevel(painter, rect().adjusted(1, 1, -1, -1), kShadow, kHighlight);
}

}  // namespace valimbo::ui
