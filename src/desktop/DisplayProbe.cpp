// A display answers when an X connection (through xcb, as Qt's xcb platform makes it) or a connection to
// the Wayland socket (where libwayland's client looks for it) succeeds.
#include "DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QStringList>
#include <cstring>
#include <utility>

namespace valimbo {
namespace {

// Why the X server that Qt's xcb platform would use does not answer, or an empty string when it does
// and its connection is handed over.
QString XFault(const QString& displayArgument, ProbeConnection& answered) {
    const QString name = displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
    const QString where =
        displayArgument.isEmpty() ? QStringLiteral("DISPLAY=") : QStringLiteral("-display ");
    if (name.isEmpty()) return QStringLiteral("DISPLAY is not set");
    ProbeConnection connection(xcb_connect(name.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return QStringLiteral("the X server at %1%2 does not answer").arg(where, name);
    }
    answered = std::move(connection);
    return {};
}

// The same for the Wayland compositor.
QString WaylandFault() {
    // A socket handed over by whoever started us is taken as it is.
    if (!qEnvironmentVariable("WAYLAND_SOCKET").isEmpty()) return {};
    const QString variable = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString name = variable.isEmpty() ? QStringLiteral("wayland-0") : variable;
    const QString unanswered =
        variable.isEmpty() ? QStringLiteral("WAYLAND_DISPLAY is not set")
                           : QStringLiteral("no Wayland compositor answers at WAYLAND_DISPLAY=%1").arg(name);
    QString path = name;
    if (!name.startsWith(u'/')) {
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) return unanswered;
        path = runtime + u'/' + name;
    }
    const QByteArray file = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (file.size() >= static_cast<qsizetype>(sizeof address.sun_path)) return unanswered;
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return unanswered;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected ? QString() : unanswered;
}

}  // namespace

void XDisconnect::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

std::vector<WindowSystem> WindowSystemsQtTries(const QString& platformArgument,
                                               const QString& platformVariable, const QString& sessionType) {
    // Qt's order: the argument, then the variable, then a Wayland session's own, then Debian's
    // default, xcb. A Wayland session makes Qt try Wayland first and fall back to X.
    QString names = !platformArgument.isEmpty() ? platformArgument : platformVariable;
    if (names.isEmpty()) {
        names =
            sessionType == QStringLiteral("wayland") ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    std::vector<WindowSystem> systems;
    for (const QString& entry : names.split(u';', Qt::SkipEmptyParts)) {
        // A platform's own arguments follow its name after a colon.
        const QString name = entry.section(u':', 0, 0);
        if (name == QStringLiteral("xcb")) {
            systems.push_back(WindowSystem::X11);
        } else if (name.startsWith(QStringLiteral("wayland"))) {
            systems.push_back(WindowSystem::Wayland);
        } else {
            return {};
        }
    }
    return systems;
}

std::optional<QString> MissingDisplay(const QString& program, const QString& platformArgument,
                                      const QString& displayArgument, ProbeConnection& answered) {
    const std::vector<WindowSystem> systems = WindowSystemsQtTries(
        platformArgument, qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"));
    if (systems.empty()) return std::nullopt;
    QStringList faults;
    for (const WindowSystem system : systems) {
        const QString fault =
            system == WindowSystem::X11 ? XFault(displayArgument, answered) : WaylandFault();
        if (fault.isEmpty()) return std::nullopt;
        faults << fault;
    }
    // Qt goes to X unless told otherwise, even where a Wayland compositor is the one that answers.
    const bool waylandAnswers = systems == std::vector{WindowSystem::X11} && WaylandFault().isEmpty();
    const QString way =
        waylandAnswers ? QStringLiteral(
                             "A Wayland compositor answers: start the game there with "
                             "QT_QPA_PLATFORM=wayland %1, or without a screen as: xvfb-run %1")
                       : QStringLiteral("Start it in a desktop session, or without a screen as: xvfb-run %1");
    return QStringLiteral("%1: no display to show the game on: %2\n%3\n")
        .arg(program, faults.join(QStringLiteral("; ")), way.arg(program));
}

}  // namespace valimbo
