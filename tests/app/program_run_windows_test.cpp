// The Windows program run as a user would: started, its window found, an
// empty "Wyślij" answered with the system's "Błąd" box while the window
// stays usable, the box answered, the window closed with its close box; a
// playlist of Polish Windows chosen in the system's file dialog and a track
// of it played.
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/utf16_windows.h"
#include "tests/support/wait_until.h"

namespace
{
const wchar_t errorCaption[] = L"Błąd";

// Wine starts a program in seconds, not milliseconds.
const int patienceMilliseconds = 30000;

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
        if (classOf(window) == L"#32770" && textOf(window) == errorCaption)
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

// A control of the window (at any depth) by its class and, unless empty,
// its text.
HWND controlOf(HWND window, const std::wstring& className, const std::wstring& text = std::wstring())
{
    struct Search
    {
        std::wstring className;
        std::wstring text;
        HWND found;
    } search{className, text, nullptr};
    ::EnumChildWindows(
        window,
        [](HWND child, LPARAM data) -> BOOL {
            Search& search = *reinterpret_cast<Search*>(data);
            if (classOf(child) == search.className && (search.text.empty() || textOf(child) == search.text))
            {
                search.found = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND buttonLabelled(HWND window, const std::wstring& label)
{
    return controlOf(window, L"Button", label);
}

// A second of a 440 Hz tone, three times over, as a 16-bit mono WAV file.
void writeTone(const std::filesystem::path& path)
{
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate * 3;
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    const auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    out << "RIFF";
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out << "data";
    put(dataBytes, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(
                static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159265358979 * 440 / rate))),
            2);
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
                              patienceMilliseconds));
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
            ASSERT_TRUE(waitUntil([&] { return errorBoxesOf(id).size() == open; }, patienceMilliseconds));
        }
    }

    // Presses the window's close box; the exit code once the program ended.
    DWORD closeWindow()
    {
        ::PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        if (::WaitForSingleObject(process, patienceMilliseconds) != WAIT_OBJECT_0)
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
        ASSERT_TRUE(waitUntil([&] { return errorBoxesOf(id).size() < boxes.size(); }, patienceMilliseconds));
    }
    EXPECT_EQ(closeWindow(), 0u);
}

// The close box while boxes are open answers them and ends the program.
TEST_F(WindowsProgram, ClosingWhileBoxesAreOpenEndsWithZero)
{
    ASSERT_NO_FATAL_FAILURE(openBoxes(2));
    EXPECT_EQ(closeWindow(), 0u);
}

// The track's file name is written in Windows-1250 in the playlist, as on
// Polish Windows; it plays whatever the system's code page (Wine's is not
// 1250), which the time label shows running.
TEST_F(WindowsProgram, Windows1250PlaylistChosenInTheDialogPlays)
{
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("molvik-play-" + std::to_string(::GetCurrentProcessId()));
    fs::create_directories(folder);
    writeTone(folder / L"pie\u015B\u0144.wav");
    const fs::path list = folder / "lista.m3u";
    std::ofstream(list, std::ios::binary) << folder.string() << "\\pie\x9C\xF1.wav\r\n";

    click(buttonLabelled(window, L"Plik playlisty"));
    HWND dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = windowTitled(id, L"Wybierz plik *.m3u")) != nullptr; },
                          patienceMilliseconds));
    // The dialog's file name field (a combo box on Windows, an edit field on
    // Wine), then its Open button.
    HWND fileName = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (fileName = ::GetDlgItem(dialog, 0x47C)) || (fileName = ::GetDlgItem(dialog, 0x480)); },
        patienceMilliseconds));
    ::SendMessageW(fileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(list.wstring().c_str()));
    ::PostMessageW(dialog, WM_COMMAND, IDOK, 0);

    const HWND trackList = controlOf(window, L"ComboBox");
    ASSERT_NE(trackList, nullptr);
    ASSERT_TRUE(
        waitUntil([&] { return ::SendMessageW(trackList, CB_GETCOUNT, 0, 0) == 1; }, patienceMilliseconds));
    wchar_t title[64] = {};
    ::SendMessageW(trackList, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(title));
    EXPECT_EQ(std::wstring(title), L"pie\u015B\u0144");

    // A choice as the user makes it: the item selected, then the choice
    // accepted as the drop-down closes.
    const HWND time = controlOf(window, L"Static", L"00:00");
    ASSERT_NE(time, nullptr);
    ::SendMessageW(trackList, CB_SETCURSEL, 0, 0);
    ::PostMessageW(::GetParent(trackList), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(trackList), CBN_SELENDOK),
                   reinterpret_cast<LPARAM>(trackList));
    EXPECT_TRUE(waitUntil([&] { return textOf(time) == L"00:01"; }, patienceMilliseconds));

    EXPECT_EQ(closeWindow(), 0u);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
