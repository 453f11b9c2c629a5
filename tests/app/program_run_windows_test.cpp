// The Windows program run as a user would: started, its window found, an
// empty "Wyślij" answered with the system's "Błąd" box while the window
// stays usable, the box answered, the window closed with its close box.
#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/utf16_windows.h"
#include "tests/support/wait_until.h"

namespace
{
const wchar_t kErrorCaption[] = L"B\u0142\u0105d";

// Wine starts a program in seconds, not milliseconds.
const int kPatienceMilliseconds = 30000;

std::wstring classOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

std::wstring textOf(HWND window)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(window, text, 256);
    return text;
}

// The visible top-level windows of a process.
std::vector<HWND> windowsOf(DWORD processId)
{
    struct Search
    {
        DWORD processId;
        std::vector<HWND> found;
    } search{processId, {}};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            if (owner == search.processId && ::IsWindowVisible(window))
                search.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> errorBoxesOf(DWORD processId)
{
    std::vector<HWND> boxes;
    for (HWND window : windowsOf(processId))
        if (classOf(window) == L"#32770" && textOf(window) == kErrorCaption)
            boxes.push_back(window);
    return boxes;
}

HWND windowTitled(DWORD processId, const std::wstring& title)
{
    for (HWND window : windowsOf(processId))
        if (textOf(window) == title)
            return window;
    return nullptr;
}

// A button of the window (at any depth) by its label.
HWND buttonLabelled(HWND window, const std::wstring& label)
{
    struct Search
    {
        std::wstring label;
        HWND found;
    } search{label, nullptr};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(data);
            if (classOf(child) == L"Button" && textOf(child) == search.label)
            {
                search.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A click as the user makes it, queued to the button's own thread.
void click(HWND button)
{
    ::PostMessageW(button, BM_CLICK, 0, 0);
}
}

class WindowsProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::wstring commandLine = L"\"" + utf16FromUtf8(MOLVIK_PROGRAM) + L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started = {};
        ASSERT_TRUE(::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &started));
        ::CloseHandle(started.hThread);
        process = started.hProcess;
        id = started.dwProcessId;
        ASSERT_TRUE(waitUntil([&] { return (window = windowTitled(id, L"Molvik v1.0")) != nullptr; },
                              kPatienceMilliseconds));
        send = buttonLabelled(window, L"Wy\u015Blij");
        ASSERT_NE(send, nullptr);
    }

    void TearDown() override
    {
        if (process == nullptr)
            return;
        if (::WaitForSingleObject(process, 0) == WAIT_TIMEOUT)
            ::TerminateProcess(process, 99);
        ::CloseHandle(process);
    }

    // Clicks "Wyślij" with both fields empty, until `count` boxes are open.
    void openBoxes(std::size_t count)
    {
        for (std::size_t open = 1; open <= count; ++open)
        {
            click(send);
            ASSERT_TRUE(waitUntil([&] { return errorBoxesOf(id).size() == open; }, kPatienceMilliseconds));
        }
    }

    // Presses the window's close box; the exit code once the program ended.
    DWORD closeWindow()
    {
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (::WaitForSingleObject(process, kPatienceMilliseconds) != WAIT_OBJECT_0)
            return 98;
        DWORD exitCode = 97;
        ::GetExitCodeProcess(process, &exitCode);
        return exitCode;
    }

    HANDLE process = nullptr;
    DWORD id = 0;
    HWND window = nullptr;
    HWND send = nullptr;
};

TEST_F(WindowsProgram, EmptySendShowsTheSystemBoxOwnedByNoWindow)
{
    ASSERT_NO_FATAL_FAILURE(openBoxes(1));
    const HWND box = errorBoxesOf(id)[0];
    EXPECT_EQ(::GetWindow(box, GW_OWNER), nullptr);
    EXPECT_NE(buttonLabelled(box, L"OK"), nullptr);
    // The main window still takes clicks: a second box opens over the first.
    EXPECT_TRUE(::IsWindowEnabled(window));
    ASSERT_NO_FATAL_FAILURE(openBoxes(2));

    // The boxes answered as OK does, the newest returning first.
    while (!errorBoxesOf(id).empty())
    {
        const std::vector<HWND> boxes = errorBoxesOf(id);
        for (HWND open : boxes)
            if (HWND ok = buttonLabelled(open, L"OK"))
                click(ok);
        ASSERT_TRUE(waitUntil([&] { return errorBoxesOf(id).size() < boxes.size(); }, kPatienceMilliseconds));
    }
    EXPECT_EQ(closeWindow(), 0u);
}

// The close box while boxes are open answers them and ends the program.
TEST_F(WindowsProgram, ClosingWhileBoxesAreOpenEndsWithZero)
{
    ASSERT_NO_FATAL_FAILURE(openBoxes(2));
    EXPECT_EQ(closeWindow(), 0u);
}
