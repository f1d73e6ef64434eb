#include "platform/Label.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "platform/FromTable.h"
#include "platform/LabelAccessible.h"

namespace valimbo::ui {

TLabel::TLabel(QWidget* parent, bool autoSize)
    : QWidget(parent), autoSize_(autoSize), color_(parent->palette().color(QPalette::Window)) {
    InstallLabelAccessibility();
    hide();
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    AdjustSize();
    update();
    // The caption is the label's name to assistive technology.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(Qt::Alignment horizontal) {
    alignment_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

void TLabel::SetLook(const table::LabelLook& look) {
    setFont(ToQt(look.font));
    SetAlignment(ToQt(look.align));
    SetFontColor(ToQt(look.text));
    SetColor(ToQt(look.background));
}

void TLabel::SetColor(const QColor& background) {
    color_ = background;
    update();
}

void TLabel::SetFontColor(const QColor& text) {
    fontColor_ = text;
    update();
}

void TLabel::SetCursor(int id) {
    cursor_ = id;
    if (id == crHandPoint) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
}

void TLabel::AdjustSize() {
    if (!autoSize_) return;
    const QFontMetrics metrics(font());
    resize(metrics.horizontalAdvance(caption_), metrics.height());
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
    painter.setPen(fontColor_);
    painter.drawText(rect(), int(alignment_ | Qt::AlignTop | Qt::TextSingleLine), caption_);
    if (hasFocus()) PaintFocusMark(painter);
}

// A dotted frame on the box's edge in the text's colour, as the system marks a focused control. The
// pen runs along the middle of the edge's logical pixels, so that on a scaled screen the frame covers
// the same screen pixels on all four sides.
void TLabel::PaintFocusMark(QPainter& painter) const {
    painter.setPen(QPen(fontColor_, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) AdjustSize();
    QWidget::changeEvent(event);
}

// A click is a press and a release of the left button inside the label.
void TLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) Raise(OnClick);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// Space clicks as a button's does: on the release that follows its press, once however long it is held.
void TLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return QWidget::keyPressEvent(event);
    if (!event->isAutoRepeat()) spacePressed_ = true;
}

void TLabel::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Space) return QWidget::keyReleaseEvent(event);
    if (event->isAutoRepeat() || !spacePressed_) return;
    spacePressed_ = false;
    Raise(OnClick);
}

void TLabel::enterEvent(QEnterEvent*) {
    Raise(OnMouseEnter);
}

void TLabel::leaveEvent(QEvent*) {
    Raise(OnMouseLeave);
}

// The handler may replace itself while it runs, so it is called through a copy.
void TLabel::Raise(const Handler& handler) {
    if (Handler call = handler) call(*this);
}

}  // namespace valimbo::ui
