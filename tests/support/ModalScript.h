// Runs a test's script inside a modal window's own loop: the code that showed the window waits in
// exec() as it does for a player, and goes on once the script has answered or closed the window.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QObject>
#include <functional>

namespace valimbo::test {

// Runs script on each window of one kind as it comes up, once its loop runs; the window must then be
// the active modal window. A window that is still up after its script has run and its loop has had
// a turn fails the test and is closed, so that no test waits in a loop forever.
class ModalScript : public QObject {
public:
    ModalScript(const QMetaObject& kind, std::function<void(QDialog&)> script);
    ~ModalScript() override;

    // Windows of the kind whose script has run to its end.
    int Ran() const { return ran_; }
    // Windows of the kind that have come up, are still there and whose script has not run to its end.
    int Waiting() const { return shown_ - ran_ - gone_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(QDialog& window);

    const QMetaObject& kind_;
    std::function<void(QDialog&)> script_;
    int shown_ = 0;
    int ran_ = 0;
    int gone_ = 0;  // destroyed before their loop ran
};

template <typename Window>
class OnEachModal : public ModalScript {
public:
    explicit OnEachModal(std::function<void(Window&)> script)
        : ModalScript(Window::staticMetaObject, [script = std::move(script)](QDialog& window) {
              script(static_cast<Window&>(window));
          }) {}
};

// Does open, which is to bring up one window of this kind modally and to return once it has gone, and
// runs script on that window while it is up.
template <typename Window>
void WhileUp(const std::function<void()>& open, std::function<void(Window&)> script) {
    const OnEachModal<Window> running(std::move(script));
    open();
    EXPECT_EQ(running.Ran(), 1) << "windows of the kind " << Window::staticMetaObject.className()
                                << " shown and scripted";
}

}  // namespace valimbo::test
