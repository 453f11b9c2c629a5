/*
 * Starts wxWidgets with an application object that opens no window, then builds the main dialog
 * and drives it as a user would: clicks go through GTK's own signal, focus goes through the
 * top-level window, and the event loop is pumped by hand. startBareGui must run first, since every
 * other helper uses wxTheApp.
 */
#include "tests/support/gui_test.h"

#include <cstdio>
#include <cstdlib>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

#include "tests/support/wait_until.h"

namespace
{
class BareApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};
}

bool startBareGui(const char* programName)
{
    // Set before wxEntryStart so that the start-up initializes this object.
    wxApp::SetInstance(new BareApp);
    int argc = 1;
    // Only the program name is passed, so no test flag reaches wx's command-line handling.
    char* argv[] = {const_cast<char*>(programName), nullptr};
    if (!wxEntryStart(argc, argv))
        return false;
    wxTheApp->CallOnInit();
    return true;
}

MainDialog* openMainDialog()
{
    MainDialog* dialog = new MainDialog(nullptr, ID_MAINDIALOG, wxT("Molvik"), wxDefaultPosition,
                                        wxDefaultSize, MainDialog_STYLE);
    wxTheApp->SetTopWindow(dialog);
    dialog->Show(true);
    runEventsFor(50);
    return dialog;
}

static void dispatchPending()
{
    wxTheApp->ProcessPendingEvents();
    wxYield();
}

void runEventsFor(int milliseconds)
{
    wxStopWatch watch;
    do
    {
        // The do-while gives at least one round even for 0 ms, and the dispatch after the loop
        // catches events queued during the last sleep.
        dispatchPending();
        wxMilliSleep(2);
    } while (watch.Time() < milliseconds);
    dispatchPending();
}

bool runEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
    return waitUntil(done, timeoutMilliseconds, dispatchPending, 2);
}

void pressButton(wxButton& button)
{
    // The signal goes to the GTK widget itself rather than a made-up wxCommandEvent, so wx builds
    // the event its usual way.
    gtk_button_clicked(GTK_BUTTON(button.GetHandle()));
}

void pressButton(MainDialog& dialog, int id)
{
    // Null both when no window has this id and when it is not a wxButton.
    wxButton* button = control<wxButton>(dialog, id);
    if (button == nullptr)
    {
        // A test that names a button the window lacks is itself broken.
        std::fprintf(stderr, "the window has no button %d\n", id);
        std::abort();
    }
    pressButton(*button);
}

void pressButtonLater(wxButton& button)
{
    // The button is captured by reference, so it must outlive the queued call.
    button.CallAfter([&button] { pressButton(button); });
}

bool giveKeyboardFocus(wxWindow* window)
{
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    if (top)
    {
        // Without a window manager this sets the X input focus directly.
        gtk_window_present(GTK_WINDOW(top->GetHandle()));
        // The result of this wait is ignored; only the focus check below decides the return value.
        runEventsUntil([top] { return top->IsActive(); });
    }
    window->SetFocus();
    return runEventsUntil([window] { return wxWindow::FindFocus() == window; });
}
