// The changes of a window's controls that a screen reader need not hear of at once (a control's name
// or its showing, away from the focus), held while the program handles an input and told after what it
// says of that input. A screen reader works through every change before it reads an announcement, and
// a fresh deal changes some eighty controls; the focus, the windows and the states go out as they come.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace valimbo::ui {

class HeldChanges {
public:
    // Holds the changes within window and the windows it owns (its message boxes); each held change
    // calls releaseSoon, which is to see to Release once the present input is handled.
    HeldChanges(QWidget& window, std::function<void()> releaseSoon);
    ~HeldChanges();
    HeldChanges(const HeldChanges&) = delete;
    HeldChanges& operator=(const HeldChanges&) = delete;

    // Tells what is held, in the order it came, less the changes of controls gone meanwhile.
    void Release();

private:
    struct Change {
        QPointer<QObject> control;
        QAccessible::Event type;
    };

    static void Update(QAccessibleEvent* event);
    static void Forward(QAccessibleEvent* event);
    bool Holds(const QAccessibleEvent& event) const;

    QWidget& window_;
    std::function<void()> releaseSoon_;
    std::vector<Change> held_;
};

}  // namespace valimbo::ui
