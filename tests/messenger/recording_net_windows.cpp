// Stands in for `net` in the launch test under Windows: records the command
// line exactly as it arrived, and whether it was started hidden, in
// MOLVIK_NET_CALLS\<process id>.txt (written whole, then renamed), and then
// stays running until MOLVIK_NET_CALLS\release exists (a minute at most),
// so the test can see that its starter did not wait for it.
#include <windows.h>

#include <string>

#include "platform/utf16_windows.h"

namespace
{
bool exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
}

int wmain()
{
    wchar_t directory[MAX_PATH] = {};
    if (::GetEnvironmentVariableW(L"MOLVIK_NET_CALLS", directory, MAX_PATH) == 0)
        return 2;
    STARTUPINFOW startup = {};
    ::GetStartupInfoW(&startup);
    const bool hidden = (startup.dwFlags & STARTF_USESHOWWINDOW) && startup.wShowWindow == SW_HIDE;

    const std::string record =
        std::string(hidden ? "hidden\n" : "shown\n") + utf8FromUtf16(::GetCommandLineW());
    const std::wstring name = std::wstring(directory) + L"\\" + std::to_wstring(::GetCurrentProcessId());
    const HANDLE file = ::CreateFileW((name + L".tmp").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 3;
    DWORD written = 0;
    ::WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    ::CloseHandle(file);
    ::MoveFileW((name + L".tmp").c_str(), (name + L".txt").c_str());

    const std::wstring release = std::wstring(directory) + L"\\release";
    for (int i = 0; i < 6000 && !exists(release); ++i)
        ::Sleep(10);
    return 0;
}
