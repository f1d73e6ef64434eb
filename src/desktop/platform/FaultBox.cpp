#include "platform/FaultBox.h"

#include <QApplication>
#include <QString>
#include <QThread>
#include <string>

#include "platform/MessageBox.h"
#include "table/Checked.h"

namespace valimbo::ui {

namespace {

const table::Texts* faultTexts = nullptr;

void ShowFault(const char* what, const char* file, int line) {
    // Only the application's own thread can show a box; elsewhere the fault is on stderr alone.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!faultTexts || !qobject_cast<const QApplication*>(app) || QThread::currentThread() != app->thread())
        return;
    const std::string fault = std::string(what) + " (" + file + ":" + std::to_string(line) + ")";
    TellFault(QString::fromStdString(faultTexts->Fill(table::Text::FaultStopped, {fault})),
              QString::fromStdString((*faultTexts)[table::Text::Caption]), *faultTexts);
}

}  // namespace

void ShowFaultsInABox(const table::Texts& texts) {
    faultTexts = &texts;
    SetFaultHook(ShowFault);
}

}  // namespace valimbo::ui
