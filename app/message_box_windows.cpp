#include "app/message_box.h"

#include <algorithm>
#include <cwchar>

#include <windows.h>

#include <wx/weakref.h>

// The system's message box. With no owner window it runs a message loop of
// its own in which the main window stays usable, so boxes may open over one
// another; each call returns once its box has been answered.

namespace
{
const wchar_t errorBoxCaption[] = L"Błąd";

int waitingBoxes = 0;
std::vector<wxWeakRef<wxWindow>> closingWindows;

void forgetGoneWindows()
{
    closingWindows.erase(std::remove_if(closingWindows.begin(), closingWindows.end(),
                                        [](const wxWeakRef<wxWindow>& window) { return !window; }),
                         closingWindows.end());
}

// Answers the program's open boxes as OK would. They are found by their
// caption among the dialogs of this thread, the one that shows them all.
BOOL CALLBACK answerIfErrorBox(HWND window, LPARAM)
{
    wchar_t className[16] = {};
    wchar_t caption[8] = {};
    if (::GetClassNameW(window, className, 16) > 0 && std::wcscmp(className, L"#32770") == 0 &&
        ::GetWindowTextW(window, caption, 8) > 0 && std::wcscmp(caption, errorBoxCaption) == 0)
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}
}

void showErrorBox(const wxString& text)
{
    // A click handled after its window was asked to close: waiting in a box
    // would let that window be deleted under the handler.
    forgetGoneWindows();
    if (!closingWindows.empty())
        return;

    ++waitingBoxes;
    ::MessageBoxW(nullptr, text.wc_str(), errorBoxCaption, MB_OK | MB_ICONINFORMATION);
    --waitingBoxes;

    if (waitingBoxes == 0)
    {
        std::vector<wxWeakRef<wxWindow>> closing;
        closing.swap(closingWindows);
        for (const wxWeakRef<wxWindow>& window : closing)
            if (window)
                window->Destroy();
    }
}

void destroyWhenNoErrorBoxWaits(wxWindow& window)
{
    if (waitingBoxes == 0)
    {
        window.Destroy();
        return;
    }
    closingWindows.push_back(wxWeakRef<wxWindow>(&window));
    ::EnumThreadWindows(::GetCurrentThreadId(), answerIfErrorBox, 0);
}
