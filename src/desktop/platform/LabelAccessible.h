// What assistive technology is told of a label: its caption is its name unless it is given an accessible
// name, a label that handles clicks can be pressed, a plain label that handles clicks is a button, and a
// label of a list is an item of it.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

namespace valimbo::ui {

class TLabel;

class TLabelAccessible : public QAccessibleWidget {
public:
    TLabelAccessible(TLabel& label, QAccessible::Role role);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* parent() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TLabel& Label() const;
};

// Plain labels are static text. Called by every label's constructor; installs the factory once.
void InstallLabelAccessibility();

}  // namespace valimbo::ui
