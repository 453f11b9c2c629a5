#include "tests/support/gui_test.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <gtk/gtk.h>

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
    wxApp::SetInstance(new BareApp);
    int argc = 1;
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
        dispatchPending();
        wxMilliSleep(2);
    } while (watch.Time() < milliseconds);
    dispatchPending();
}

bool runEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds)
{
    wxStopWatch watch;
    while (!done())
    {
        if (watch.Time() > timeoutMilliseconds)
            return done();
        dispatchPending();
        wxMilliSleep(2);
    }
    return true;
}

bool giveKeyboardFocus(wxWindow* window)
{
    wxTopLevelWindow* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window));
    if (top)
    {
        // Without a window manager this sets the X input focus directly.
        gtk_window_present(GTK_WINDOW(top->GetHandle()));
        runEventsUntil([top] { return top->IsActive(); });
    }
    window->SetFocus();
    return runEventsUntil([window] { return wxWindow::FindFocus() == window; });
}
