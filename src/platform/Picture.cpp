#include "platform/Picture.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

namespace valimbo::ui {

// Read as BMP, not guessed: guessing asks every image plug-in whether it reads the file, which loads
// them all, about half a millisecond of the program's start.
QImage BuiltInBitmap(const QString& resource) {
    QImageReader reader(resource, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage bitmap = reader.read();
    if (bitmap.isNull()) qFatal("valimbo: built-in picture %s is missing", qUtf8Printable(resource));
    return bitmap;
}

TImage::TImage(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TImage::SetPicture(const QImage& bitmap) {
    bitmap_ = bitmap.convertToFormat(QImage::Format_RGB32);
    PictureChanged();
}

void TImage::PaintOnPicture(const std::function<void(QPainter&)>& paint) {
    {
        QPainter painter(&bitmap_);
        paint(painter);
    }
    PictureChanged();
}

void TImage::PictureChanged() {
    shown_ = bitmap_.convertToFormat(QImage::Format_ARGB32);
    if (!shown_.isNull()) {
        const QRgb key = bitmap_.pixel(0, bitmap_.height() - 1);
        const int width = shown_.width();
        const int height = shown_.height();
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(shown_.scanLine(y));
            for (int x = 0; x < width; ++x) {
                if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    resize(bitmap_.size());
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    // Without smooth transforms, a scaled screen enlarges the pixels by nearest neighbour.
    QPainter painter(this);
    painter.drawImage(rect(), shown_);
    if (hasFocus()) PaintFocusMark(painter);
}

// A frame two pixels wide over the picture's edge, in the highlight colour; without the focus the
// picture's own pixels are shown untouched.
void TImage::PaintFocusMark(QPainter& painter) const {
    painter.setPen(
        QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

namespace {

// Return and Enter press a picture as Space presses a button: down on the press, one click on the
// release that follows it, nothing on auto-repeat, and a release alone (of the key that answered a
// message box, say) does nothing.
bool ActsAsSpace(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

QKeyEvent AsSpace(const QKeyEvent& event) {
    return QKeyEvent(event.type(), Qt::Key_Space, event.modifiers() & ~Qt::KeypadModifier,
                     QStringLiteral(" "), event.isAutoRepeat());
}

}  // namespace

void TImage::keyPressEvent(QKeyEvent* event) {
    if (!ActsAsSpace(*event)) return QAbstractButton::keyPressEvent(event);
    QKeyEvent space = AsSpace(*event);
    QAbstractButton::keyPressEvent(&space);
    event->setAccepted(space.isAccepted());
}

void TImage::keyReleaseEvent(QKeyEvent* event) {
    if (!ActsAsSpace(*event)) return QAbstractButton::keyReleaseEvent(event);
    QKeyEvent space = AsSpace(*event);
    QAbstractButton::keyReleaseEvent(&space);
    event->setAccepted(space.isAccepted());
}

}  // namespace valimbo::ui
