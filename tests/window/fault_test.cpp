// A fault is never silent: a check that fails in a program of our widgets shows the player a message
// box with the check and its place, and the program then ends on the abort.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/FaultBox.h"
#include "support/Golden.h"
#include "table/Checked.h"
#include "table/Texts.h"

namespace {

using namespace valimbo;

int checkLine = 0;  // where BreakAContract's check is
void BreakAContract(int slot) {
    checkLine = __LINE__ + 1;
    VALIMBO_CHECK(slot >= 1 && slot <= 22);
}

// The box the player is to see: the game's caption, and the fault with the check and its place.
std::string ExpectedText() {
    std::string text = golden::English.faultStopped;
    const std::string fault =
        "slot >= 1 && slot <= 22 (" + std::string(__FILE__) + ":" + std::to_string(checkLine) + ")";
    return text.replace(text.find("%1"), 2, fault);
}

// In the dying program: as soon as a box is up, whether it is the expected one (in the game's words, its
// button too), on stderr; then its OK.
void ReportTheBox() {
    auto* watch = new QTimer(qApp);
    QObject::connect(watch, &QTimer::timeout, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const std::string caption = box->windowTitle().toStdString();
        const std::string text = box->text().toStdString();
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        if (caption == golden::Caption() && text == ExpectedText() && box->icon() == QMessageBox::Critical &&
            ok && ok->text().toStdString() == golden::English.okButton)
            std::fprintf(stderr, "the fault's box as expected\n");
        else
            std::fprintf(stderr, "another box: [%s] [%s]\n", caption.c_str(), text.c_str());
        box->accept();
    });
    watch->start(10);
}

TEST(Fault, ShowsABoxWithTheCheckAndItsPlaceAndThenAborts) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the dying program is a fresh run of this one
    const table::Texts texts(table::Language::English);
    EXPECT_EXIT(
        {
            ui::ShowFaultsInABox(texts);
            ReportTheBox();
            BreakAContract(23);
        },
        testing::KilledBySignal(SIGABRT), "internal check failed: .*the fault's box as expected");
}

}  // namespace
