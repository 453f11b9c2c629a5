// Closing the main window inside one process: a close request always
// destroys it, however often it comes before the next idle time, no tick
// reaches it afterwards, and the main loop ends with it.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "tests/support/event_recorder.h"
#include "tests/support/gui_test.h"

namespace
{
TEST(WindowClose, TwoRequestsBeforeIdleDeleteTheWindowOnceAndStopItsTicks)
{
    MainDialog* dialog = openMainDialog();
    wxWeakRef<wxWindow> alive(dialog);
    int destroyed = 0;
    dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == alive.get())
            ++destroyed;
        event.Skip();
    });

    EXPECT_TRUE(dialog->Close());
    EXPECT_TRUE(dialog->Close());
    // Until idle time it stays as it was.
    EXPECT_TRUE(alive);
    EXPECT_TRUE(MainDialogTestAccess::timer(*dialog)->IsRunning());
    int queued = 0;
    for (wxObject* object : wxPendingDelete)
        queued += object == dialog;
    EXPECT_EQ(queued, 1);

    ASSERT_TRUE(runEventsUntil([&] { return !alive; }));
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(wxTopLevelWindows.empty());

    EventRecorder ticks(wxEVT_TIMER);
    runEventsFor(400);
    EXPECT_TRUE(ticks.events.empty());
}

TEST(WindowClose, CloseRequestEndsTheMainLoop)
{
    MainDialog* dialog = openMainDialog();
    wxWeakRef<wxWindow> alive(dialog);

    // Should the loop not end, this ends it and the test fails.
    bool timedOut = false;
    wxTimer watchdog;
    watchdog.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        timedOut = true;
        wxTheApp->ExitMainLoop();
    });
    watchdog.StartOnce(60000);

    wxTheApp->CallAfter([dialog] { dialog->Close(); });
    // What wxEntry runs after OnInit: the main loop, ending with the last
    // top-level window.
    const int result = wxTheApp->OnRun();
    watchdog.Stop();

    EXPECT_FALSE(timedOut);
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(alive);
}
}
