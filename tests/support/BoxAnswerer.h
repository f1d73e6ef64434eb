// Answering the message boxes of a test from its script, by a click on a button or by a key, and what
// each box showed.
#pragma once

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

// Answers the application's modal message boxes in turn, as they open, with the scripted replies: a
// Reply is a click on a button, or Enter or Escape sent to the box; a key is sent as a desktop sends
// it, the press to the box, which closes on it, and the release to its owner under it. A box that
// comes with no reply left is recorded, and answered with Escape so that no test hangs.
class BoxAnswerer {
public:
    BoxAnswerer();

    // whileOpen runs while the box is up, before the reply.
    void Expect(Reply reply, std::function<void()> whileOpen = {});
    void Expect(Qt::Key key);
    // The boxes seen since the last call, whole or as "caption: text", and whether every reply was used.
    std::vector<SeenBox> Take();
    std::vector<QString> TakeTexts();
    bool AllReplied() const { return replies_.empty(); }

private:
    struct Pending {
        Reply reply = Reply::Escape;
        std::function<void()> whileOpen;
        Qt::Key key = Qt::Key_unknown;  // a key as a desktop sends it, instead of the reply
    };
    void Answer(QMessageBox& box);
    void Press(QMessageBox& box, Qt::Key key);

    std::deque<Pending> replies_;
    std::vector<SeenBox> seen_;
    OnEachModal<QMessageBox> answering_;
};

// The text a key types, as the window system sends it with the key.
QString TextOf(Qt::Key key);

}  // namespace valimbo::test
