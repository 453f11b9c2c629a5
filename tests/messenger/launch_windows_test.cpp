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
// One start of the recording program, read back from its record file: whether it was started
// hidden, the command line exactly as it arrived, and the process id taken from the file name.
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

// The process is opened with SYNCHRONIZE only, which is enough to wait on it. A zero-timeout wait
// that returns WAIT_TIMEOUT means it has not ended. A process that can no longer be opened counts
// as not running.
bool isRunning(DWORD processId)
{
    const HANDLE process = openProcess(processId);
    if (process == nullptr)
        return false;
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// Each test runs in a temporary folder of its own that holds a copy of the recording program as
// net.exe and is made the current folder, so a search for `net` finds that copy first; rounds keep
// each case's records apart.
class WindowsLaunchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        // The folder name carries this process's id, so test processes running side by side get
        // different folders.
        directory_ = fs::path(temp) / ("molvik-net-" + std::to_string(::GetCurrentProcessId()));
        fs::create_directories(directory_);
        // overwrite_existing lets the copy succeed when a folder left over from an earlier run
        // with the same id still holds net.exe.
        fs::copy_file(MOLVIK_RECORDING_NET, directory_ / "net.exe", fs::copy_options::overwrite_existing);
        oldDirectory_ = fs::current_path();
        // The current folder changes for the whole process; TearDown puts the old one back.
        fs::current_path(directory_);
    }

    void TearDown() override
    {
        // Every recording program ends once its folder holds "release".
        for (int i = 0; i < rounds_; ++i)
            std::ofstream(callsFolder(i) / "release");
        // The programs are released and waited for before the folder is removed, so the copied
        // net.exe is no longer running when it is deleted. started_ can hold an id several times,
        // and an ended process returns from the wait at once or cannot be opened, so repeated ids
        // cost little.
        for (DWORD id : started_)
        {
            if (const HANDLE process = openProcess(id))
            {
                ::WaitForSingleObject(process, 20000);
                ::CloseHandle(process);
            }
        }
        fs::current_path(oldDirectory_);
        std::error_code ignored;
        fs::remove_all(directory_, ignored);
    }

    // For example, round 0 records into directory_/calls0.
    fs::path callsFolder(int round) const { return directory_ / ("calls" + std::to_string(round)); }

    // The calls recorded from here on go to a folder of their own.
    void newRound()
    {
        // Processes launched after this inherit the variable, so each case's program writes into
        // its own folder; rounds_ also tells TearDown how many folders to release.
        fs::create_directories(callsFolder(rounds_));
        ::SetEnvironmentVariableW(L"MOLVIK_NET_CALLS", callsFolder(rounds_).wstring().c_str());
        ++rounds_;
    }

    // This reads the newest round, rounds_ - 1, so newRound must come first. Only renamed .txt
    // records count, never a .tmp that is still being written. The first line is "hidden" or
    // "shown", and the rest is the command line. A file named "4312.txt" gives process id 4312.
    std::vector<Call> calls()
    {
        std::vector<Call> calls;
        for (const fs::directory_entry& entry : fs::directory_iterator(callsFolder(rounds_ - 1)))
        {
            if (entry.path().extension() != ".txt")
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string record((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string::size_type lineEnd = record.find('\n');
            calls.push_back({record.compare(0, lineEnd, "hidden") == 0, record.substr(lineEnd + 1),
                             static_cast<DWORD>(std::stoul(entry.path().stem().string()))});
            // Every read adds the ids again, so polling through waitUntil fills started_ with
            // repeats.
            started_.push_back(calls.back().processId);
        }
        return calls;
    }

    fs::path directory_;
    fs::path oldDirectory_;
    int rounds_ = 0;
    std::vector<DWORD> started_;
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
        // A fresh round per case keeps out the records of earlier cases, whose programs are still
        // running.
        newRound();
        const std::string line = composeNetSendCommand(c.recipient, c.message);
        ASSERT_TRUE(launchHidden(line)) << line;
        waitUntil([&] { return !calls().empty(); }, 30000);
        const std::vector<Call> made = calls();
        // The count is asserted after the wait, so a wait that ran out shows up here as zero
        // calls.
        ASSERT_EQ(made.size(), 1u) << line;
        EXPECT_EQ(made[0].commandLine, line);
        EXPECT_TRUE(made[0].hidden) << line;
        // It stays up until released: the launch returned without waiting.
        EXPECT_TRUE(isRunning(made[0].processId)) << line;
    }
}

TEST_F(WindowsLaunchTest, ProgramThatCannotBeFoundIsNotStarted)
{
    // Both an unstartable program name and an empty line must make the launch report failure.
    EXPECT_FALSE(launchHidden("molvik-no-such-program send \"PC1\" \"Hello"));
    EXPECT_FALSE(launchHidden(""));
}
