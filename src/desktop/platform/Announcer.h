// What a screen reader is to say when the screen changes without the focus moving: a notification in a
// status bar that exists only for assistive technology, shown anew for each announcement; in a status
// bar the screen reader says the text alone. Nothing of it is drawn. The changes of the window's
// controls away from the focus are told a moment after it, or at the next input (see HeldChanges).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "platform/HeldChanges.h"

class QWidget;

namespace valimbo::ui {

class TAnnouncer : public QObject {
    Q_OBJECT

public:
    // A child of window, whose accessible children it joins.
    explicit TAnnouncer(QWidget& window);

    // Said once the handling of the present event is over and window is active, after what the window's
    // activation and focus say; what is said meanwhile is said with it, in order.
    void Say(const QString& text);
    // What was said last; empty before the first announcement.
    const QString& Said() const { return said_; }
    QObject& Notification() const { return *notification_; }

signals:
    // Each announcement as it is sent to assistive technology.
    void Announced(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();
    void Flush();

    QWidget& window_;
    QObject* notification_;
    QStringList pending_;
    QString said_;
    bool scheduled_ = false;
    HeldChanges changes_;
    // When the held changes go: a moment after the announcement, or, while it waits for the window, not
    // long after the input; and at the next input in any case.
    QTimer changesDue_;
};

}  // namespace valimbo::ui
