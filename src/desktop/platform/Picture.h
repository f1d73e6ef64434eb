// A picture control: shows its own copy of a bitmap at the bitmap's size, with the key colour
// (the bitmap's bottom-left pixel) see-through, carries a tag and reports clicks. On a scaled
// screen it shows its art drawn for that scale, with what was painted on it painted at that scale.
// Given a focus policy, it shows a focus mark over the picture, and Space, Return and Enter click it.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>
#include <vector>

class QPainter;

namespace valimbo::ui {

// One of the program's built-in BMP pictures; a missing one stops the program.
QImage BuiltInBitmap(const QString& resource);

// The bitmap as shown: ARGB32, its key colour (the bottom-left pixel's) see-through.
QImage SeeThrough(const QImage& bitmap);

class TImage : public QAbstractButton {
    Q_OBJECT

public:
    // The picture for a screen of a scale above 1: its key colour see-through as SeeThrough makes it,
    // Format_ARGB32_Premultiplied, with that device pixel ratio.
    using Art = std::function<QImage(qreal scale)>;
    using Paint = std::function<void(QPainter&)>;

    explicit TImage(QWidget* parent);

    // Takes a copy of bitmap and resizes to it, keeping the top-left corner. Without art, a scaled
    // screen shows the bitmap enlarged pixel by pixel.
    void SetPicture(const QImage& bitmap, Art art = {});
    // Takes a copy of another control's picture at every scale, with what was painted on it.
    void SetPicture(const TImage& other);
    // The bitmap at 1x, RGB32.
    const QImage& Picture() const { return bitmap_; }
    // The picture as a screen of that scale shows it: at 1 or less, SeeThrough(Picture()).
    QImage PictureAt(qreal scale) const;
    // Draws now on the picture's own copy of the bitmap, in logical pixels, and at the screen's scale;
    // afresh is all that a picture drawn anew for another scale has painted on it.
    void PaintOnPicture(const Paint& now, Paint afresh);

    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A quick second press is not a second click.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void PictureChanged();
    void PaintFocusMark(QPainter& painter) const;

    QImage bitmap_;  // RGB32, as loaded and painted on
    QImage shown_;   // the bitmap with its key colour made transparent
    Art art_;
    // What a new scale paints on the art: all that shows of what was painted since the picture was set.
    Paint painted_;
    // At the scale last shown above 1 (its device pixel ratio), with all painted since; else null.
    QImage fine_;
    int tag_ = 0;
};

// Paints a case's face number on its picture: the white square, then the number in its font on its
// opaque cell, centred across the face of a lying or a standing case. shown: the numbers whose remains
// the face shows, the one to paint now last, which a picture drawn for another scale paints again.
void PaintFaceNumbers(TImage& image, bool lying, const std::vector<int>& shown);
// The width of a face number's text in logical pixels, in the font it is painted in.
int FaceNumberWidth(int number);

}  // namespace valimbo::ui
