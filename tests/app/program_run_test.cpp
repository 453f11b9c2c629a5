// The real program, started and closed as a user would under X.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/running_program.h"

namespace
{
// The two traits that runs with different arguments are compared on: the window's geometry text
// and its WM_CLASS property, each as printed by an outside tool.
struct WindowLook
{
    std::string geometry;
    std::string windowClass;
};

// Both values are read from outside the program, through xdotool and xprop, so they show what the
// X server holds for the window, not what the program believes.
WindowLook lookOf(unsigned long window)
{
    const std::string id = std::to_string(window);
    // The geometry without its first line, which names the window.
    const std::string geometry = programOutput({"xdotool", "getwindowgeometry", id});
    // With no newline in the output, the geometry stays empty, and two such failed reads would
    // compare equal.
    const std::string::size_type firstLineEnd = geometry.find('\n');
    return {firstLineEnd == std::string::npos ? std::string() : geometry.substr(firstLineEnd + 1),
            programOutput({"xprop", "-id", id, "WM_CLASS"})};
}

// Starts the program, checks its window, closes it and returns how it looked.
WindowLook runAndClose(const std::vector<std::string>& arguments)
{
    RunningProgram program(arguments);
    const unsigned long window = program.waitForWindow();
    EXPECT_NE(window, 0u);
    // A zero window ends the run early with an empty look, skipping the close checks that would
    // otherwise act on no window.
    if (!window)
        return {};
    const WindowLook look = lookOf(window);
    // The look is taken before the close request, while the window still exists.
    EXPECT_EQ(program.visibleWindows().size(), 1u);
    EXPECT_TRUE(requestWindowClose(window));
    EXPECT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.errorOutput(), "");
    return look;
}

TEST(Program, CloseRequestEndsItWithExitCodeZero)
{
    const WindowLook look = runAndClose({});
    // The size must appear somewhere in the geometry text; on a miss, that text is printed.
    EXPECT_NE(look.geometry.find("296x196"), std::string::npos) << look.geometry;
}

TEST(Program, TwoCloseRequestsAtOnceEndItOnceWithExitCodeZero)
{
    RunningProgram program;
    const unsigned long window = program.waitForWindow();
    ASSERT_NE(window, 0u);
    // The two requests are sent before waiting, so the program must still end once, cleanly and
    // with nothing on stderr.
    ASSERT_TRUE(requestWindowClose(window, 2));
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.errorOutput(), "");
}

// Options that GTK and wxWidgets would otherwise act on (another display,
// fatal warnings, another window class, help texts) and plain words.
TEST(Program, ArgumentsChangeNothing)
{
    // The run without arguments is the baseline that every case must match.
    const WindowLook plain = runAndClose({});
    const std::vector<std::vector<std::string>> cases = {
        {"--help", "-h", "--verbose", "-v", "--version"},
        {"--display=:4321"},
        {"--display", ":4321", "--sync"},
        {"--g-fatal-warnings", "--gtk-module=no-such-module", "--class=Inny", "--name=inny"},
        {"lista.m3u", "--no-such-option", "-"},
    };
    for (const std::vector<std::string>& arguments : cases)
    {
        SCOPED_TRACE(arguments.front());
        const WindowLook look = runAndClose(arguments);
        EXPECT_EQ(look.geometry, plain.geometry);
        EXPECT_EQ(look.windowClass, plain.windowClass);
    }
}

TEST(Program, WithoutADisplayItEndsAtOnceWithTheLibrarysMessage)
{
    // Both display variables are set empty, so no display is found.
    RunningProgram program({}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    ASSERT_TRUE(program.waitForExit());
    EXPECT_NE(program.exitCode(), 0);
    EXPECT_NE(program.exitCode(), -1) << "ended by a signal";
    EXPECT_NE(program.errorOutput().find("Unable to initialize GTK"), std::string::npos)
        << program.errorOutput();
}

TEST(Program, WithoutASoundServerItRunsSilentlyAndClosesNormally)
{
    // PULSE_SERVER names a socket that does not exist, so no sound server can be reached.
    RunningProgram program({}, {{"PULSE_SERVER", "unix:/nonexistent/molvik-no-sound"}});
    const unsigned long window = program.waitForWindow();
    ASSERT_NE(window, 0u);
    EXPECT_EQ(program.visibleWindows().size(), 1u);
    ASSERT_TRUE(requestWindowClose(window));
    ASSERT_TRUE(program.waitForExit());
    EXPECT_EQ(program.exitCode(), 0);
}
}
