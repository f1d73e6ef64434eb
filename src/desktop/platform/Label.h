// A label control: an opaque box filled with its background colour and one line of text at its top,
// cut off at the box; with settable click, mouse-enter and mouse-leave handlers and a cursor. Given
// a focus policy, it shows a focus mark, and Space clicks it.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

namespace valimbo::ui {

// Cursor identifiers as the windows set them on their controls.
enum CursorId : int {
    crDefault = 0,
    crHandPoint = -21,
};

class TLabel : public QWidget {
    Q_OBJECT

public:
    using Handler = std::function<void(TLabel& sender)>;

    // A label made self-sizing keeps the size it was made with until its caption or font changes.
    explicit TLabel(QWidget* parent, bool autoSize = false);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Self-sizing labels take the width and height of their caption in their font.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    void SetAlignment(Qt::Alignment horizontal);
    void SetColor(const QColor& background);
    void SetFontColor(const QColor& text);
    QColor FontColor() const { return fontColor_; }

    int Cursor() const { return cursor_; }
    void SetCursor(int id);

    // A handler set replaces the one before; an empty one does nothing.
    Handler OnClick, OnMouseEnter, OnMouseLeave;
    // What a click of the mouse does, for a click that comes another way.
    void Click() { Raise(OnClick); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void AdjustSize();
    void Raise(const Handler& handler);
    void PaintFocusMark(QPainter& painter) const;

    QString caption_;
    bool autoSize_ = false;
    bool pressed_ = false;
    bool spacePressed_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    QColor color_;
    QColor fontColor_ = Qt::black;
    int cursor_ = crDefault;
};

}  // namespace valimbo::ui
