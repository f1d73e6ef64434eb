// Whether the window system that Qt is going to use answers, asked before Qt tries it: Qt ends the
// process with an abort when it finds none.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "table/Texts.h"

namespace valimbo {

enum class WindowSystem { X11, Wayland };

// The window systems that Qt tries, in its order, for a -platform argument and the variables
// QT_QPA_PLATFORM and XDG_SESSION_TYPE; empty when any platform it may use is another one
// (offscreen, vnc...), whose choice is left to Qt.
std::vector<WindowSystem> WindowSystemsQtTries(const QString& platformArgument,
                                               const QString& platformVariable, const QString& sessionType);

// The lines to tell the player, in the texts' language, when none of the window systems that Qt
// tries answers, or nothing when one does. Reads the environment and connects to the servers that
// it names.
std::optional<QString> MissingDisplay(const QString& program, const QString& platformArgument,
                                      const QString& displayArgument, const table::Texts& texts);

}  // namespace valimbo
