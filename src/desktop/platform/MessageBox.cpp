#include "platform/MessageBox.h"

#include <QMessageBox>

namespace valimbo::ui {

namespace {

// Text buttons only, as the system's own boxes have; the generic style on X would put icons on them.
// Buttons read the style when they are made, so it is set before they are added.
void MakeButtons(QMessageBox& box, QMessageBox::StandardButtons buttons) {
    box.setStyleSheet("QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }");
    box.setStandardButtons(buttons);
}

}  // namespace

bool AskYesNo(QWidget& owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, &owner);
    MakeButtons(box, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void Inform(QWidget& owner, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::NoButton, &owner);
    MakeButtons(box, QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

}  // namespace valimbo::ui
