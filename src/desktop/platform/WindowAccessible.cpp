#include "platform/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/Once.h"

namespace valimbo::ui {

namespace {

QAccessibleInterface* MainWindows(const QString& className, QObject* object) {
    const QMetaObject* type = object->metaObject();
    if (className != QLatin1String(type->className()) || type->superClass() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    auto* window = static_cast<QWidget*>(object);
    if (!window->isWindow()) return nullptr;
    // A window's name is its caption.
    return new QAccessibleWidget(window, QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
    InstallOnce<[] { QAccessible::installFactory(&MainWindows); }>();
}

}  // namespace valimbo::ui
