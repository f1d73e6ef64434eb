// Helpers for driving the real main window: a scripted deal, answering its message boxes from the
// test, and reading back what is on the screen.
#pragma once

#include <QImage>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <ostream>
#include <vector>

#include "support/ModalScript.h"
#include "support/ScriptedRandom.h"

namespace valimbo::test {

enum class Reply { Yes, No, Ok, Enter, Escape };

// What a message box showed.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    const QWidget* owner = nullptr;
    bool modal = false;

    bool operator==(const SeenBox&) const = default;
};
void PrintTo(const SeenBox& box, std::ostream* out);

SeenBox Question(const QWidget& owner, const QString& caption, const QString& text);
SeenBox Message(const QWidget& owner, const QString& caption, const QString& text);

// Answers the application's modal message boxes in turn, as they open, with the scripted replies.
// A box that comes with no reply left is recorded, and answered with Escape so that no test hangs.
class BoxAnswerer {
public:
    BoxAnswerer();

    // whileOpen runs while the box is up, before the reply.
    void Expect(Reply reply, std::function<void()> whileOpen = {});
    // The boxes seen since the last call, and whether every reply was used.
    std::vector<SeenBox> Take();
    bool AllReplied() const { return replies_.empty(); }

private:
    struct Pending {
        Reply reply;
        std::function<void()> whileOpen;
    };
    void Answer(QMessageBox& box);

    std::deque<Pending> replies_;
    std::vector<SeenBox> seen_;
    OnEachModal<QMessageBox> answering_;
};

// The widget as it is on the screen, one pixel per logical pixel unless the screen is scaled.
QImage Grab(QWidget& widget);

}  // namespace valimbo::test
