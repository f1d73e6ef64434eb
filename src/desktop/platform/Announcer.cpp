#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QWidget>

#include "platform/Once.h"
#include "table/Texts.h"

namespace valimbo::ui {

namespace {

QAccessibleInterface* ParentOf(const QObject& object) {
    return QAccessible::queryAccessibleInterface(object.parent());
}

class StatusBarAccessible : public QAccessibleObject {
public:
    explicit StatusBarAccessible(TAnnouncer& announcer) : QAccessibleObject(&announcer) {}

    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text) const override { return {}; }
    QAccessibleInterface* parent() const override { return ParentOf(*object()); }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(&Announcer().Notification()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == &Announcer().Notification() ? 0 : -1;
    }

private:
    TAnnouncer& Announcer() const { return *static_cast<TAnnouncer*>(object()); }
};

class NotificationAccessible : public QAccessibleObject {
public:
    NotificationAccessible(QObject& notification, const TAnnouncer& announcer)
        : QAccessibleObject(&notification), announcer_(announcer) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? announcer_.Said() : QString();
    }
    QAccessibleInterface* parent() const override { return ParentOf(*object()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    const TAnnouncer& announcer_;
};

QAccessibleInterface* Announcers(const QString& className, QObject* object) {
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className()))
        return new StatusBarAccessible(*static_cast<TAnnouncer*>(object));
    if (auto* announcer = qobject_cast<TAnnouncer*>(object->parent());
        announcer != nullptr && object == &announcer->Notification()) {
        return new NotificationAccessible(*object, *announcer);
    }
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget& window)
    : QObject(&window),
      window_(window),
      notification_(new QObject(this)),
      changes_(window, [this] { Schedule(); }) {
    InstallOnce<[] { QAccessible::installFactory(&Announcers); }>();
    window_.installEventFilter(this);
    // The window manager activates the window again at once after a message box; the changes do not
    // wait on a window that the player has left for another.
    changesDue_.setSingleShot(true);
    changesDue_.setInterval(500);
    connect(&changesDue_, &QTimer::timeout, this, [this] { changes_.Release(); });
}

void TAnnouncer::Say(const QString& text) {
    pending_ << text;
    Schedule();
}

void TAnnouncer::Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &TAnnouncer::Flush, Qt::QueuedConnection);
}

// A screen reader reads the name when the notification shows, so one showing says everything that is
// pending; it is hidden first, so that each announcement is a new showing. The changes held meanwhile
// follow it.
void TAnnouncer::Flush() {
    scheduled_ = false;
    if (!pending_.isEmpty()) {
        if (!window_.isActiveWindow()) {
            if (!changesDue_.isActive()) changesDue_.start();
            return;
        }
        said_ = pending_.join(QString::fromUtf8(table::SpokenSeparator));
        pending_.clear();
        QAccessibleEvent hidden(notification_, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        emit Announced(said_);
    }
    changesDue_.stop();
    changes_.Release();
}

// Activation and the focus it brings are told first; what waited for the window is said after them.
bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty()) Schedule();
    return false;
}

}  // namespace valimbo::ui
