// Whether the window system that Qt is going to use answers, asked before Qt tries it: Qt ends the
// process with an abort when it finds none.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "table/Texts.h"

struct xcb_connection_t;

namespace valimbo {

enum class WindowSystem { X11, Wayland };

// The window systems that Qt tries, in its order, for a -platform argument and the variables
// QT_QPA_PLATFORM and XDG_SESSION_TYPE; empty when any platform it may use is another one
// (offscreen, vnc...), whose choice is left to Qt.
std::vector<WindowSystem> WindowSystemsQtTries(const QString& platformArgument,
                                               const QString& platformVariable, const QString& sessionType);

struct XDisconnect {
    void operator()(xcb_connection_t* connection) const;
};
// The probe's connection to the X server that answered, closed when it is dropped. It is to be held
// until Qt has a connection of its own: an X server whose last client leaves resets, and closes every
// connection it is still setting up then, as Qt's would be.
using ProbeConnection = std::unique_ptr<xcb_connection_t, XDisconnect>;

// The lines to tell the player, in the texts' language, when none of the window systems that Qt
// tries answers, or nothing when one does. Reads the environment and connects to the servers that
// it names; an X server's answering connection is handed to `answered`.
std::optional<QString> MissingDisplay(const QString& program, const QString& platformArgument,
                                      const QString& displayArgument, const table::Texts& texts,
                                      ProbeConnection& answered);

}  // namespace valimbo
