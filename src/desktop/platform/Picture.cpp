#include "platform/Picture.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "platform/FromTable.h"
#include "table/Checked.h"
#include "table/Geometry.h"
#include "table/Look.h"

namespace valimbo::ui {

namespace {

// Each of a screen's pixels takes the colour of the bitmap's pixel under its centre.
QImage Enlarged(const QImage& bitmap, qreal scale) {
    QImage enlarged =
        SeeThrough(bitmap.scaled(qRound(bitmap.width() * scale), qRound(bitmap.height() * scale),
                                 Qt::IgnoreAspectRatio, Qt::FastTransformation))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    enlarged.setDevicePixelRatio(scale);
    return enlarged;
}

}  // namespace

// Read as BMP, not guessed: guessing asks every image plug-in whether it reads the file, which loads
// them all, about half a millisecond of the program's start.
QImage BuiltInBitmap(const QString& resource) {
    QImageReader reader(resource, "bmp");
    reader.setAutoDetectImageFormat(false);
    const QImage bitmap = reader.read();
    if (bitmap.isNull())
        FailCheck(qUtf8Printable("built-in picture " + resource + " is missing"), __FILE__, __LINE__);
    return bitmap;
}

QImage SeeThrough(const QImage& bitmap) {
    QImage shown = bitmap.convertToFormat(QImage::Format_ARGB32);
    if (shown.isNull()) return shown;
    const QRgb key = bitmap.pixel(0, bitmap.height() - 1);
    const int width = shown.width();
    const int height = shown.height();
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return shown;
}

TImage::TImage(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TImage::SetPicture(const QImage& bitmap, Art art) {
    bitmap_ = bitmap.convertToFormat(QImage::Format_RGB32);
    art_ = std::move(art);
    painted_ = {};
    fine_ = {};
    PictureChanged();
}

void TImage::SetPicture(const TImage& other) {
    bitmap_ = other.bitmap_;
    shown_ = other.shown_;
    art_ = other.art_;
    painted_ = other.painted_;
    fine_ = other.fine_;
    resize(bitmap_.size());
    update();
}

QImage TImage::PictureAt(qreal scale) const {
    if (scale <= 1) return shown_;
    if (!fine_.isNull() && fine_.devicePixelRatio() == scale) return fine_;
    QImage picture = art_ ? art_(scale) : Enlarged(bitmap_, scale);
    if (painted_) {
        QPainter painter(&picture);
        painted_(painter);
    }
    return picture;
}

void TImage::PaintOnPicture(const Paint& now, Paint afresh) {
    {
        QPainter painter(&bitmap_);
        now(painter);
    }
    if (!fine_.isNull()) {
        QPainter painter(&fine_);
        now(painter);
    }
    painted_ = std::move(afresh);
    PictureChanged();
}

void TImage::PictureChanged() {
    shown_ = SeeThrough(bitmap_);
    resize(bitmap_.size());
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The scale of what is painted on, which for a grab or a render can differ from the screen's.
    const qreal scale = painter.deviceTransform().m11();
    if (scale <= 1) {
        painter.drawImage(rect(), shown_);
    } else {
        // A screen of a new scale (the window moved to another) starts from the art again.
        if (fine_.isNull() || fine_.devicePixelRatio() != scale) fine_ = PictureAt(scale);
        painter.drawImage(QPointF(0, 0), fine_);
    }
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

namespace {

QFont FaceFont() {
    QFont digits = ToQt(table::FaceFont);
    // Every font has the digits: no fallback fonts need looking for, which would be a sixth of the
    // first deal's work.
    digits.setStyleStrategy(QFont::NoFontMerging);
    return digits;
}

void PaintFaceNumber(QPainter& canvas, bool lying, int number) {
    canvas.fillRect(ToQt(table::FaceSquare), ToQt(table::FaceBackground));
    canvas.setFont(FaceFont());
    canvas.setPen(ToQt(table::FaceText));
    canvas.setBackgroundMode(Qt::OpaqueMode);
    canvas.setBackground(ToQt(table::FaceBackground));
    const QString text = QString::number(number);
    const QFontMetrics metrics = canvas.fontMetrics();
    const table::Point place = table::FaceTextPlace(lying, metrics.horizontalAdvance(text));
    canvas.drawText(QPoint(place.x, place.y + metrics.ascent()), text);
}

}  // namespace

int FaceNumberWidth(int number) {
    return QFontMetrics(FaceFont()).horizontalAdvance(QString::number(number));
}

void PaintFaceNumbers(TImage& image, bool lying, const std::vector<int>& shown) {
    VALIMBO_CHECK(!shown.empty());
    const int number = shown.back();
    image.PaintOnPicture([lying, number](QPainter& canvas) { PaintFaceNumber(canvas, lying, number); },
                         [lying, shown](QPainter& canvas) {
                             for (const int each : shown) PaintFaceNumber(canvas, lying, each);
                         });
}

}  // namespace valimbo::ui
