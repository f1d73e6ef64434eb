#include "platform/WindowAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "platform/Once.h"

namespace valimbo::ui {

namespace {

// A window's children as assistive technology meets them: its controls, less those that belong to an
// object of their own (an entry of a list), and then the objects that only assistive technology meets.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget& window) : QAccessibleWidget(&window, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> controls;
        QList<QAccessibleInterface*> others;
        for (QObject* object : widget()->children()) {
            auto* control = qobject_cast<QWidget*>(object);
            if (control != nullptr && control->isWindow()) continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
            if (iface == nullptr) continue;
            if (control == nullptr) {
                others << iface;
            } else if (QAccessibleInterface* parent = iface->parent();
                       parent && parent->object() == widget()) {
                controls << iface;
            }
        }
        return controls + others;
    }
};

QAccessibleInterface* MainWindows(const QString& className, QObject* object) {
    const QMetaObject* type = object->metaObject();
    if (className != QLatin1String(type->className()) || type->superClass() != &QWidget::staticMetaObject) {
        return nullptr;
    }
    auto* window = static_cast<QWidget*>(object);
    if (!window->isWindow()) return nullptr;
    // A window's name is its accessible name if it has one, else its caption.
    return new WindowAccessible(*window);
}

}  // namespace

void InstallWindowAccessibility() {
    InstallOnce<[] { QAccessible::installFactory(&MainWindows); }>();
}

}  // namespace valimbo::ui
