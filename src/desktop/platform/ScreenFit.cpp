#include "platform/ScreenFit.h"

#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/FromTable.h"
#include "table/Geometry.h"

namespace valimbo::ui {

namespace {

QMargins FrameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Refits on a frame it has not fitted yet; a move by the player or by the fit itself keeps the frame.
class ScreenKeeper : public QObject {
public:
    explicit ScreenKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) return false;
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize) && FrameOf(window_) != fitted_) {
            fitted_ = FrameOf(window_);
            if (const QScreen* screen = window_.screen()) FitOnScreen(window_, *screen);
        }
        return false;
    }

private:
    QWidget& window_;
    QMargins fitted_;
};

}  // namespace

void FitOnScreen(QWidget& window, const QScreen& screen) {
    const QRect outer = window.frameGeometry();
    const QRect area = screen.availableGeometry();
    const table::Box fitted = table::FitOnScreen({outer.left(), outer.top(), outer.width(), outer.height()},
                                                 {area.left(), area.top(), area.width(), area.height()});
    // move() places the frame's corner.
    if (ToQt(fitted.TopLeft()) != outer.topLeft()) window.move(ToQt(fitted.TopLeft()));
}

void KeepOnScreen(QWidget& window) {
    if (const QScreen* screen = window.screen()) FitOnScreen(window, *screen);
    new ScreenKeeper(window);
}

}  // namespace valimbo::ui
