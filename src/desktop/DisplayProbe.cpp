// A display answers when an X connection (through xcb, as Qt's xcb platform makes it) or a connection to
// the Wayland socket (where libwayland's client looks for it) succeeds.
#include "DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QStringList>
#include <cstring>
#include <string>
#include <utility>

namespace valimbo {
namespace {

// The text with its %1 and %2 filled in.
QString Say(const table::Texts& texts, table::Text text, const QString& first = {},
            const QString& second = {}) {
    const std::string one = first.toStdString();
    const std::string two = second.toStdString();
    return QString::fromStdString(texts.Fill(text, {one, two}));
}

// Why the X server that Qt's xcb platform would use does not answer, or an empty string when it does
// and its connection is handed over.
QString XFault(const QString& displayArgument, const table::Texts& texts, ProbeConnection& answered) {
    const QString name = displayArgument.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayArgument;
    const QString where =
        displayArgument.isEmpty() ? QStringLiteral("DISPLAY=") : QStringLiteral("-display ");
    if (name.isEmpty()) return Say(texts, table::Text::NoXDisplay);
    ProbeConnection connection(xcb_connect(name.toLocal8Bit().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0)
        return Say(texts, table::Text::XUnanswered, where + name);
    answered = std::move(connection);
    return {};
}

// The same for the Wayland compositor.
QString WaylandFault(const table::Texts& texts) {
    // A socket handed over by whoever started us is taken as it is.
    if (!qEnvironmentVariable("WAYLAND_SOCKET").isEmpty()) return {};
    const QString variable = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString name = variable.isEmpty() ? QStringLiteral("wayland-0") : variable;
    const QString unanswered = variable.isEmpty() ? Say(texts, table::Text::NoWaylandSocket)
                                                  : Say(texts, table::Text::WaylandUnanswered, name);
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
                                      const QString& displayArgument, const table::Texts& texts,
                                      ProbeConnection& answered) {
    const std::vector<WindowSystem> systems = WindowSystemsQtTries(
        platformArgument, qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"));
    if (systems.empty()) return std::nullopt;
    QStringList faults;
    for (const WindowSystem system : systems) {
        const QString fault =
            system == WindowSystem::X11 ? XFault(displayArgument, texts, answered) : WaylandFault(texts);
        if (fault.isEmpty()) return std::nullopt;
        faults << fault;
    }
    // Qt goes to X unless told otherwise, even where a Wayland compositor is the one that answers.
    const bool waylandAnswers = systems == std::vector{WindowSystem::X11} && WaylandFault(texts).isEmpty();
    const table::Text way = waylandAnswers ? table::Text::StartUnderWayland : table::Text::StartInASession;
    return Say(texts, table::Text::NoDisplay, program, faults.join(QStringLiteral("; "))) + u'\n' +
           Say(texts, way, program) + u'\n';
}

}  // namespace valimbo
