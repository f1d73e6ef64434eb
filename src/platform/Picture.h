// A picture control: shows its own copy of a bitmap at the bitmap's size, with the key colour
// (the bitmap's bottom-left pixel) see-through, carries a tag and reports clicks. Given a focus
// policy, it shows a focus mark over the picture, and Space, Return and Enter click it.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <functional>

class QPainter;

namespace valimbo::ui {

// One of the program's built-in BMP pictures; a missing one stops the program.
QImage BuiltInBitmap(const QString& resource);

class TImage : public QAbstractButton {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);

    // Takes a copy of bitmap and resizes to it, keeping the top-left corner.
    void SetPicture(const QImage& bitmap);
    const QImage& Picture() const { return bitmap_; }
    // Draws on the picture's own copy of the bitmap.
    void PaintOnPicture(const std::function<void(QPainter&)>& paint);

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
    int tag_ = 0;
};

}  // namespace valimbo::ui
