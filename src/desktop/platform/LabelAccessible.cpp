#include "platform/LabelAccessible.h"

#include "platform/Label.h"
#include "platform/LabelList.h"
#include "platform/Once.h"

namespace valimbo::ui {

namespace {

QAccessibleInterface* PlainLabels(const QString& className, QObject* object) {
    if (className != QLatin1String(TLabel::staticMetaObject.className())) return nullptr;
    return new TLabelAccessible(*static_cast<TLabel*>(object), QAccessible::StaticText);
}

}  // namespace

TLabelAccessible::TLabelAccessible(TLabel& label, QAccessible::Role role) : QAccessibleWidget(&label, role) {}

TLabel& TLabelAccessible::Label() const {
    return *static_cast<TLabel*>(widget());
}

// The click handler is set after the label is made, and its interface may be made before that.
QAccessible::Role TLabelAccessible::role() const {
    if (const TLabelList* list = TLabelList::Of(Label()); list != nullptr && list->IsList())
        return QAccessible::ListItem;
    const QAccessible::Role given = QAccessibleWidget::role();
    return given == QAccessible::StaticText && Label().OnClick ? QAccessible::Button : given;
}

QString TLabelAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return Label().accessibleName().isEmpty() ? Label().Caption() : Label().accessibleName();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* TLabelAccessible::parent() const {
    if (TLabelList* list = TLabelList::Of(Label())) return QAccessible::queryAccessibleInterface(list);
    return QAccessibleWidget::parent();
}

QStringList TLabelAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label().OnClick) names << pressAction();
    return names;
}

void TLabelAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) {
        Label().Click();
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

void InstallLabelAccessibility() {
    InstallOnce<[] { QAccessible::installFactory(&PlainLabels); }>();
}

}  // namespace valimbo::ui
