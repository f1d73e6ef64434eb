#include "support/ModalScript.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace valimbo::test {

ModalScript::ModalScript(const QMetaObject& kind, std::function<void(QDialog&)> script)
    : kind_(kind), script_(std::move(script)) {
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    qApp->removeEventFilter(this);
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    // Shown comes before exec() starts the window's loop; the script waits for the loop.
    if (event->type() == QEvent::Show && watched->isWidgetType() && watched->metaObject()->inherits(&kind_)) {
        if (auto* window = qobject_cast<QDialog*>(watched)) {
            ++shown_;
            QTimer::singleShot(0, this, [this, shown = QPointer<QDialog>(window)] {
                if (shown) {
                    Run(*shown);
                } else {
                    ++gone_;
                }
            });
        }
    }
    return false;
}

void ModalScript::Run(QDialog& window) {
    EXPECT_EQ(QApplication::activeModalWidget(), &window)
        << window.metaObject()->className() << " is up but is not the active modal window";
    QPointer<QDialog> guard(&window);
    script_(window);
    ++ran_;
    QTimer::singleShot(0, this, [guard] {
        if (guard && guard->isVisible()) {
            ADD_FAILURE() << guard->metaObject()->className() << " is still up after its script";
            guard->done(QDialog::Rejected);
        }
    });
}

}  // namespace valimbo::test
