#include "platform/HeldChanges.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace valimbo::ui {

namespace {

// The windows whose changes are held, and what Qt did with an update before they were (a test's
// recorder, or nothing: Qt's own bridge to assistive technology).
std::vector<HeldChanges*> holders;
QAccessible::UpdateHandler before = nullptr;

bool Within(const QObject* object, const QWidget& window) {
    for (; object != nullptr; object = object->parent()) {
        if (object == &window) return true;
    }
    return false;
}

}  // namespace

HeldChanges::HeldChanges(QWidget& window, std::function<void()> releaseSoon)
    : window_(window), releaseSoon_(std::move(releaseSoon)) {
    if (holders.empty()) before = QAccessible::installUpdateHandler(&HeldChanges::Update);
    holders.push_back(this);
}

// What is still held goes with the window.
HeldChanges::~HeldChanges() {
    std::erase(holders, this);
    if (holders.empty()) QAccessible::installUpdateHandler(before);
}

// A control gone meanwhile has nothing to tell: the controls of a message box, say, hidden as it closes
// and deleted before its answer is handled.
void HeldChanges::Release() {
    for (const Change& change : std::exchange(held_, {})) {
        if (change.control.isNull()) continue;
        QAccessibleEvent event(change.control.data(), change.type);
        Forward(&event);
    }
}

// A control's name or its showing, where the control is not a window and has not the focus.
bool HeldChanges::Holds(const QAccessibleEvent& event) const {
    const QAccessible::Event type = event.type();
    if (type != QAccessible::NameChanged && type != QAccessible::ObjectShow &&
        type != QAccessible::ObjectHide)
        return false;
    const auto* control = qobject_cast<const QWidget*>(event.object());
    return control != nullptr && !control->isWindow() && control != QApplication::focusWidget() &&
           event.child() < 0 && Within(control, window_);
}

void HeldChanges::Update(QAccessibleEvent* event) {
    for (HeldChanges* holder : holders) {
        if (!holder->Holds(*event)) continue;
        holder->held_.push_back({event->object(), event->type()});
        holder->releaseSoon_();
        return;
    }
    Forward(event);
}

// Qt hands an update to its bridge to assistive technology only where no handler is installed.
void HeldChanges::Forward(QAccessibleEvent* event) {
    if (before != nullptr) return before(event);
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&HeldChanges::Update);
}

}  // namespace valimbo::ui
