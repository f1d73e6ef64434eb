// The command lines that play, with the seed and Qt's options they carry, and the window systems
// that the display check asks for in each setting of Qt's platform.
#include <gtest/gtest.h>

#include "CommandLine.h"
#include "DisplayProbe.h"

namespace valimbo {
namespace {

const table::Texts English(table::Language::English);

struct Played {
    QStringList arguments;
    std::optional<std::uint32_t> seed;
    QString platform;
    QString display;
};

TEST(CommandLine, PlaysWithTheSeedAndPassesQtsOptionsOn) {
    const std::vector<Played> cases = {
        {{}, std::nullopt, {}, {}},
        {{"--seed", "42"}, 42, {}, {}},
        {{"--seed=0"}, 0u, {}, {}},
        {{"-seed", "4294967295"}, 4294967295u, {}, {}},
        {{"--seed", "007"}, 7u, {}, {}},
        {{"-platform", "offscreen", "--seed", "9"}, 9u, "offscreen", {}},
        {{"--platform=wayland", "-display", ":3"}, std::nullopt, "wayland", ":3"},
        {{"-style", "fusion", "-stylesheet=a.qss", "-reverse", "-geometry", "1x1", "-qwindowtitle", "t",
          "-nograb", "-session", "s", "-name", "n"},
         std::nullopt,
         {},
         {}},
    };
    for (const Played& played : cases) {
        const CommandLine line =
            ParseCommandLine(QStringList{"/usr/games/valimbo"} + played.arguments, English);
        SCOPED_TRACE(played.arguments.join(u' ').toStdString() + ": " + line.text.toStdString());
        EXPECT_EQ(line.action, CommandLine::Action::Play);
        EXPECT_EQ(line.seed, played.seed);
        EXPECT_EQ(line.platform, played.platform);
        EXPECT_EQ(line.display, played.display);
        EXPECT_EQ(line.program, "valimbo");
    }
}

TEST(CommandLine, HelpAndVersionWinOverPlaying) {
    for (const QStringList& arguments :
         {QStringList{"-h"}, {"--seed", "1", "--help"}, {"-platform", "xcb", "-h"}}) {
        EXPECT_EQ(ParseCommandLine(QStringList{"valimbo"} + arguments, English).action,
                  CommandLine::Action::Help);
    }
    const CommandLine version = ParseCommandLine({"valimbo", "--version"}, English);
    EXPECT_EQ(version.action, CommandLine::Action::Version);
    EXPECT_EQ(version.text, "Valimbo 1.0\n");
}

struct Platform {
    QString argument, variable, session;
    std::vector<WindowSystem> tried;
};

TEST(DisplayProbe, AsksForTheWindowSystemsThatQtTries) {
    using enum WindowSystem;
    const std::vector<Platform> cases = {
        {{}, {}, {}, {X11}},
        {{}, {}, "x11", {X11}},
        {{}, {}, "tty", {X11}},
        {{}, {}, "wayland", {Wayland, X11}},
        {{}, "wayland", {}, {Wayland}},
        {{}, "wayland-egl", "x11", {Wayland}},
        {{}, "xcb", "wayland", {X11}},
        {"xcb", "wayland", "wayland", {X11}},
        {"wayland:nogl", {}, {}, {Wayland}},
        {{}, "wayland;xcb", {}, {Wayland, X11}},
        // Any other platform may well work without a display: Qt decides.
        {{}, "offscreen", {}, {}},
        {"offscreen", "xcb", {}, {}},
        {{}, "xcb;offscreen", {}, {}},
        {"vnc", {}, "wayland", {}},
    };
    for (const Platform& platform : cases) {
        SCOPED_TRACE(("-platform '" + platform.argument + "' QT_QPA_PLATFORM '" + platform.variable +
                      "' XDG_SESSION_TYPE '" + platform.session + "'")
                         .toStdString());
        EXPECT_EQ(WindowSystemsQtTries(platform.argument, platform.variable, platform.session),
                  platform.tried);
    }
}

}  // namespace
}  // namespace valimbo
