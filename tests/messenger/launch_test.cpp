// Starts the composed command for real, with a recording `net` first on PATH.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "messenger/command_line.h"
#include "messenger/launch.h"
#include "tests/messenger/recording_net.h"
#include "tests/support/wait_until.h"

namespace
{
// A recipient and message, and the arguments net must receive after its own name.
struct Sent
{
    std::string recipient;
    std::string message;
    std::vector<std::string> arguments;
};
}

class LaunchTest : public ::testing::Test
{
protected:
    // Each test gets a fresh RecordingNet as a fixture member.
    RecordingNet net;
};

TEST_F(LaunchTest, NetReceivesTheArgumentsAndNoShellReadsThem)
{
    // Commands below would create files in this folder if a shell interpreted them.
    const std::string dir = net.directory();
    const std::vector<Sent> cases = {
        {"PC1", "Hello", {"send", "PC1", "Hello"}},
        {"   ", "x", {"send", "   ", "x"}},
        {"PC1", "a\nb", {"send", "PC1", "a\nb"}},
        {"Zażółć", "gęślą jaźń", {"send", "Zażółć", "gęślą jaźń"}},
        {"P\"C", "msg", {"send", "PC msg"}},
        {"$(touch " + dir + "/made1)",
         "`touch " + dir + "/made2`; touch " + dir + "/made3 | touch " + dir + "/made4",
         {"send", "$(touch " + dir + "/made1)",
          "`touch " + dir + "/made2`; touch " + dir + "/made3 | touch " + dir + "/made4"}},
    };
    for (const Sent& c : cases)
    {
        // Clears earlier calls so waitForCalls counts only this case's launch.
        net.forget();
        ASSERT_TRUE(launchHidden(composeNetSendCommand(c.recipient, c.message)));
        const std::vector<RecordingNet::Call> calls = net.waitForCalls(1);
        ASSERT_EQ(calls.size(), 1u) << c.recipient;
        EXPECT_EQ(calls[0].arguments, c.arguments);
        // All three of net's standard streams must be /dev/null.
        EXPECT_EQ(calls[0].streams, "/dev/null /dev/null /dev/null");
    }
    // None of the files may exist: no $( ), backticks, ';' or '|' was run.
    for (const char* made : {"made1", "made2", "made3", "made4"})
        EXPECT_NE(access((dir + "/" + made).c_str(), F_OK), 0) << made;
}

TEST_F(LaunchTest, LeavesNoZombieBehind)
{
    // Three launches, all recorded, must leave no zombie, so launchHidden's children get reaped
    // without the caller waiting on them.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(launchHidden("net send \"PC1\" \"Hello"));
    ASSERT_EQ(net.waitForCalls(3).size(), 3u);
    EXPECT_TRUE(waitUntil([] { return zombieChildren() == 0; })) << zombieChildren() << " zombies";
}

TEST_F(LaunchTest, ProgramMissingFromPathIsNotStarted)
{
    // With net off PATH, the launch fails, and an empty line, naming no program, fails too.
    net.removeFromPath();
    EXPECT_FALSE(launchHidden("net send \"PC1\" \"Hello"));
    EXPECT_FALSE(launchHidden(""));
}

TEST_F(LaunchTest, WithoutPathTheSystemsDefaultPathIsSearchedNeverTheWorkingFolder)
{
    // The working folder holds a `net`; the system's default folders do not.
    char* startedIn = getcwd(nullptr, 0);
    // getcwd with a null buffer allocates the path, freed after the folder is restored.
    ASSERT_NE(startedIn, nullptr);
    ASSERT_EQ(chdir((net.directory() + "/bin").c_str()), 0);
    unsetenv("PATH");

    // The `net` in the working folder is not found, so the launch fails.
    EXPECT_FALSE(launchHidden("net send \"PC1\" \"Hello"));
    const std::string made = net.directory() + "/made";
    // touch is found in the default folders, and the file it makes proves the launch ran, with the
    // unclosed quote split as on Windows.
    EXPECT_TRUE(launchHidden("touch \"" + made));
    EXPECT_TRUE(waitUntil([&] { return access(made.c_str(), F_OK) == 0; }));

    EXPECT_EQ(chdir(startedIn), 0);
    free(startedIn);
    // The working folder's net was never run.
    EXPECT_TRUE(net.calls().empty());
}
