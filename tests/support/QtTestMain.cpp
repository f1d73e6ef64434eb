// The main of the tests of our widgets and windows: GoogleTest over one QApplication, as the program
// has, in the C.UTF-8 locale whatever the runner's, and with every Qt warning failing the running test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler qtDefault = nullptr;

// The offscreen platform's note, on every window with a fixed size, that it has no window system to
// pass size hints to; on a real one it is not said.
bool OffscreenOnly(const QString& message) {
    return message == "This plugin does not support propagateSizeHints()" &&
           QGuiApplication::platformName() == "offscreen";
}

void FailOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) && !OffscreenOnly(message)) {
        ADD_FAILURE() << "Qt warned: " << message.toStdString();
    }
    qtDefault(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (ctest's discovery) runs without the tests' environment, so without a screen.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    // Qt's own texts (the message boxes' buttons) follow the locale: one for every runner.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qtDefault = qInstallMessageHandler(FailOnWarnings);
    QApplication app(argc, argv);
    // Closing a test's window must not end an answering message box's loop.
    app.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
