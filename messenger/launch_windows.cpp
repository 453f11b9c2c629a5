#include "messenger/launch.h"

#include <windows.h>

#include "platform/utf16_windows.h"

// As WinExec with SW_HIDE does, but through the wide call, so that Polish
// text reaches the command intact whatever the system's code page. Windows
// splits nothing here: the command gets the line as composed.
bool launchHidden(const std::string& commandLine)
{
    if (commandLine.empty())
        return false;
    // CreateProcessW may write into the line it is given.
    std::wstring line = utf16FromUtf8(commandLine);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!::CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return false;
    // Nothing waits for the command or keeps a handle of it.
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return true;
}
