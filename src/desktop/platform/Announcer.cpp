#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>

#include "platform/Once.h"
#include "table/Texts.h"

namespace valimbo::ui {

namespace {

using std::chrono::milliseconds;

// The window manager activates the window again at once after a message box; the changes do not wait
// on a window that the player has left for another.
constexpr milliseconds ForTheWindow{500};
// A screen reader reads every change that reaches it before it reads on, changes that came after the
// announcement included: a fresh deal's eighty changes cost Orca about 90 ms, even ignored. This long
// after the announcement, a quarter second, Orca has said it on an unloaded machine (after the winnings,
// the window's activation and focus take it some 200 ms); on a slower one they come sooner than it reads.
constexpr milliseconds AfterTheAnnouncement{250};

bool IsInput(QEvent::Type type) {
    return type == QEvent::KeyPress || type == QEvent::ShortcutOverride || type == QEvent::MouseButtonPress ||
           type == QEvent::MouseButtonDblClick || type == QEvent::Wheel;
}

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
    // Before any input is handled, what it meets is told as it is.
    qApp->installEventFilter(this);
    changesDue_.setSingleShot(true);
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
// follow it a moment later.
void TAnnouncer::Flush() {
    scheduled_ = false;
    if (!pending_.isEmpty()) {
        if (!window_.isActiveWindow()) {
            if (!changesDue_.isActive()) changesDue_.start(ForTheWindow);
            return;
        }
        said_ = pending_.join(QString::fromUtf8(table::SpokenSeparator));
        pending_.clear();
        QAccessibleEvent hidden(notification_, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&hidden);
        QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        emit Announced(said_);
        changesDue_.start(AfterTheAnnouncement);
        return;
    }
    if (changesDue_.isActive()) return;
    changes_.Release();
}

// Activation and the focus it brings are told first; what waited for the window is said after them.
// An input first has what is pending said and the held changes told, so that a screen reader following
// it to another control reads that control as it now is; not while the announcement waits for the
// window, whose controls the input cannot reach.
bool TAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::WindowActivate && !pending_.isEmpty()) Schedule();
    if (IsInput(event->type())) {
        if (!pending_.isEmpty() && window_.isActiveWindow()) Flush();
        if (pending_.isEmpty()) {
            changesDue_.stop();
            changes_.Release();
        }
    }
    return false;
}

}  // namespace valimbo::ui
