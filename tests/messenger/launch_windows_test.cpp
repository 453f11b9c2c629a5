// Starts the composed command for real under Windows, with a recording `net`
// in the current folder, where Windows looks before its own folders.
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messenger/command_line.h"
#include "messenger/launch.h"
#include "tests/support/wait_until.h"

namespace fs = std::filesystem;

namespace
{
struct Call
{
    bool hidden = false;
    std::string commandLine;
    DWORD processId = 0;
};

HANDLE openProcess(DWORD processId)
{
    return ::OpenProcess(SYNCHRONIZE, FALSE, processId);
}

bool isRunning(DWORD processId)
{
    const HANDLE process = openProcess(processId);
    if (process == nullptr)
        return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

class WindowsLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        m_directory = fs::path(temp) / ("molvik-net-" + std::to_string(::GetCurrentProcessId()));
        fs::create_directories(m_directory);
        fs::copy_file(MOLVIK_RECORDING_NET, m_directory / "net.exe", fs::copy_options::overwrite_existing);
        m_oldDirectory = fs::current_path();
        fs::current_path(m_directory);
    }

    void TearDown() override
    {
        // Every recording program ends once its folder holds "release".
        for (int i = 0; i < m_rounds; ++i)
            std::ofstream(callsFolder(i) / "release");
        for (DWORD id : m_started)
        {
            if (const HANDLE process = openProcess(id))
            {
                ::WaitForSingleObject(process, 20000);
                ::CloseHandle(process);
            }
        }
        fs::current_path(m_oldDirectory);
        std::error_code ignored;
        fs::remove_all(m_directory, ignored);
    }

    fs::path callsFolder(int round) const { return m_directory / ("calls" + std::to_string(round)); }

    // The calls recorded from here on go to a folder of their own.
    void newRound()
    {
        fs::create_directories(callsFolder(m_rounds));
        ::SetEnvironmentVariableW(L"MOLVIK_NET_CALLS", callsFolder(m_rounds).wstring().c_str());
        ++m_rounds;
    }

    std::vector<Call> calls()
    {
        std::vector<Call> calls;
        for (const fs::directory_entry& entry : fs::directory_iterator(callsFolder(m_rounds - 1)))
        {
            if (entry.path().extension() != ".txt")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string::size_type lineEnd = record.find('\n');
            calls.push_back({record.compare(0, lineEnd, "hidden") == 0, record.substr(lineEnd + 1),
                             static_cast<DWORD>(std::stoul(entry.path().stem().string()))});
            m_started.push_back(calls.back().processId);
        }
        return calls;
    }

    fs::path m_directory;
    fs::path m_oldDirectory;
    int m_rounds = 0;
    std::vector<DWORD> m_started;
};
}

// The command gets exactly the composed line, Polish letters and quotes
// included, started hidden, and the launch returns while it still runs.
TEST_F(WindowsLaunchTest, NetGetsTheExactLineHiddenAndNothingWaitsForIt)
{
    const struct
    {
        std::string recipient;
        std::string message;
    } cases[] = {
        {"PC1", "Hello"},
        {"   ", "x"},
        {"PC1", "a\nb"},
        {"Zażółć", "gęślą jaźń"},
        {"P\"C", "msg \"quoted\" & | %PATH%"},
    };
    for (const auto& c : cases)
    {
        newRound();
        const std::string line = composeNetSendCommand(c.recipient, c.message);
        ASSERT_TRUE(launchHidden(line)) << line;
        waitUntil([&] { return !calls().empty(); }, 30000);
        const std::vector<Call> made = calls();
        ASSERT_EQ(made.size(), 1u) << line;
        EXPECT_EQ(made[0].commandLine, line);
        EXPECT_TRUE(made[0].hidden) << line;
        // It stays up until released: the launch returned without waiting.
        EXPECT_TRUE(isRunning(made[0].processId)) << line;
    }
}

TEST_F(WindowsLaunchTest, ProgramThatCannotBeFoundIsNotStarted)
{
    EXPECT_FALSE(launchHidden("molvik-no-such-program send \"PC1\" \"Hello"));
    EXPECT_FALSE(launchHidden(""));
}
