// The "Posłaniec" page on the real window: events go through the window's
// event table, and `net` is a recording program first on PATH.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/message_box.h"
#include "tests/messenger/recording_net.h"
#include "tests/support/error_box_probe.h"
#include "tests/support/gui_test.h"
#include "tests/support/running_program.h"
#include "tests/support/wait_until.h"

namespace
{
// The text of the box that an empty field brings up; tests compare the texts of the boxes they saw
// with copies of it.
const wxString warning = wxT("Uzupełnij wszystkie pola!!");

// For example, warnings(2) is what two empty-field presses should produce.
std::vector<wxString> warnings(int count)
{
    return std::vector<wxString>(count, warning);
}
}

// RecordingNet is a member, so it is built before SetUp opens the dialog and destroyed after
// TearDown. PATH therefore points at the recording `net` for the dialog's whole life. The ASSERT
// ends the test if any control id is missing.
class MessengerPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialog = openMainDialog();
        recipient = control<wxTextCtrl>(*dialog, ID_EODBIORCA);
        message = control<wxTextCtrl>(*dialog, ID_EKOMUNIKAT);
        send = control<wxButton>(*dialog, ID_BWYSLIJ);
        clear = control<wxButton>(*dialog, ID_BKASUJ);
        ASSERT_TRUE(recipient && message && send && clear);
    }

    // Destroy only schedules the deletion, so events run briefly to let it take effect before the
    // PATH change is undone.
    void TearDown() override
    {
        if (dialog)
            dialog->Destroy();
        runEventsFor(20);
    }

    // Waits (pumping events) for `count` calls of `net` and returns them all.
    std::vector<RecordingNet::Call> waitForCalls(std::size_t count)
    {
        // Unlike RecordingNet::waitForCalls, this one pumps events, so the window keeps working
        // while the test waits. Whatever has been recorded is returned, even short of `count`, and
        // callers check the size.
        runEventsUntil([&] { return net.calls().size() >= count; }, 10000);
        return net.calls();
    }

    // A valid send whose record proves that the launch path works at that point; it must bring up
    // no box.
    void sendMarker()
    {
        recipient->SetValue(wxT("PC9"));
        message->SetValue(wxT("marker"));
        EXPECT_TRUE(runAnsweringErrorBoxes([&] { pressButton(*send); }).empty());
    }

    RecordingNet net;
    MainDialog* dialog = nullptr;
    wxTextCtrl* recipient = nullptr;
    wxTextCtrl* message = nullptr;
    wxButton* send = nullptr;
    wxButton* clear = nullptr;
    int ticks = 0;
};

TEST_F(MessengerPage, EmptyFieldWarnsOnceKeepsBothTextsAndRunsNothing)
{
    struct Fields
    {
        wxString recipient, message;
    };
    const Fields cases[] = {
        {wxEmptyString, wxT("x")}, {wxT("PC1"), wxEmptyString}, {wxEmptyString, wxEmptyString}};
    for (const Fields& c : cases)
    {
        recipient->SetValue(c.recipient);
        message->SetValue(c.message);
        // Each case must bring up exactly one box.
        EXPECT_EQ(runAnsweringErrorBoxes([&] { pressButton(*send); }), warnings(1))
            << c.recipient << "/" << c.message;
        EXPECT_EQ(recipient->GetValue(), c.recipient);
        EXPECT_EQ(message->GetValue(), c.message);
    }
    // Anything started above would be recorded before the marker is.
    sendMarker();
    // Only the marker's record may be there; any second call would mean an empty field started
    // `net`.
    const std::vector<RecordingNet::Call> calls = waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"send", "PC9", "marker"}));
}

TEST_F(MessengerPage, SendStartsNetThenEmptiesOnlyTheMessage)
{
    recipient->SetValue(wxT("PC1"));
    message->SetValue(wxT("Hello"));
    EXPECT_TRUE(runAnsweringErrorBoxes([&] { pressButton(*send); }).empty());
    EXPECT_EQ(message->GetValue(), wxEmptyString);
    EXPECT_EQ(recipient->GetValue(), wxT("PC1"));
    std::vector<RecordingNet::Call> calls = waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"send", "PC1", "Hello"}));

    // The same press again finds the message empty.
    EXPECT_EQ(runAnsweringErrorBoxes([&] { pressButton(*send); }), warnings(1));
    // The first call's record is dropped, so the wait below sees only the marker.
    net.forget();
    sendMarker();
    calls = waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments[2], "marker");
}

TEST_F(MessengerPage, SendWithoutNetOnPathStillEmptiesTheMessageQuietly)
{
    // With no `net` findable the launch fails, yet no box may appear and the message is still
    // emptied.
    net.removeFromPath();
    recipient->SetValue(wxT("PC1"));
    message->SetValue(wxT("Hello"));
    EXPECT_TRUE(runAnsweringErrorBoxes([&] { pressButton(*send); }).empty());
    EXPECT_EQ(message->GetValue(), wxEmptyString);
    EXPECT_EQ(recipient->GetValue(), wxT("PC1"));
}

TEST_F(MessengerPage, ClearEmptiesBothFieldsWithoutAWord)
{
    recipient->SetValue(wxT("PC1"));
    message->SetValue(wxT("a\nb"));
    // The second press, on fields that are already empty, must also stay silent.
    for (int press_ = 0; press_ < 2; ++press_)
    {
        EXPECT_TRUE(runAnsweringErrorBoxes([&] { pressButton(*clear); }).empty());
        EXPECT_TRUE(recipient->IsEmpty());
        EXPECT_TRUE(message->IsEmpty());
    }
}

TEST_F(MessengerPage, EnterInEitherFieldSendsNothing)
{
    wxUIActionSimulator keys;
    const std::vector<wxString> boxes = runAnsweringErrorBoxes([&] {
        // A failing ASSERT inside the lambda only leaves the lambda; HasFatalFailure below is what
        // stops the test.
        ASSERT_TRUE(giveKeyboardFocus(recipient));
        keys.Text("pc1");
        keys.Char(WXK_RETURN);
        ASSERT_TRUE(runEventsUntil([&] { return recipient->GetValue() == wxT("pc1"); }));
        ASSERT_TRUE(giveKeyboardFocus(message));
        keys.Text("a");
        keys.Char(WXK_RETURN);
        keys.Text("b");
        ASSERT_TRUE(runEventsUntil([&] { return message->GetValue() == wxT("a\nb"); }));
        // This gives any send that Enter might have caused time to bring up a box.
        runEventsFor(200);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(recipient->GetValue(), wxT("pc1"));

    // The typed line break reaches net as one line feed, and nothing was
    // started before this press.
    EXPECT_TRUE(runAnsweringErrorBoxes([&] { pressButton(*send); }).empty());
    const std::vector<RecordingNet::Call> calls = waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"send", "pc1", "a\nb"}));
}

TEST_F(MessengerPage, WindowStaysUsableWhileBoxesAreOpen)
{
    // A member, not a local: ticks may still arrive while the window closes.
    dialog->Bind(
        wxEVT_TIMER,
        [&](wxTimerEvent& event) {
            ++ticks;
            // Skip lets the window's own timer handling run as well.
            event.Skip();
        },
        ID_WXTIMER1);
    message->SetValue(wxT("x"));

    // Over the first box: "Wyczyść", then "Wyślij" again, which opens a
    // second box. The first box is answered while the second is still open,
    // after some ticks of the window's timer; then the second.
    ErrorBox* first = nullptr;
    int ticksAtFirst = 0;
    // Each look at a waiting box goes through this callback. Returning false leaves the box for a
    // later look, and the `first` pointer tells the first box from the second.
    ErrorBoxWatch watch(15000, [&](ErrorBox& box) {
        if (!first)
        {
            first = &box;
            ticksAtFirst = ticks;
            pressButtonLater(*clear);
            pressButtonLater(*send);
            return false;
        }
        if (&box == first)
        {
            // At least three ticks prove the timer kept running under the box. Two waiting boxes
            // prove the queued Send was handled while the first was open.
            if (ticks < ticksAtFirst + 3 || waitingErrorBoxes().size() < 2)
                return false;
            pressErrorBoxOk(box);
            return true;
        }
        if (!first->answered())
            return false;
        pressErrorBoxOk(box);
        return true;
    });
    pressButton(*send);

    EXPECT_EQ(watch.texts(), warnings(2));
    EXPECT_EQ(watch.answeredByWatch(), 0);
    EXPECT_TRUE(waitingErrorBoxes().empty());
    // The Clear pressed under the first box has emptied the message.
    EXPECT_TRUE(message->IsEmpty());
}

TEST_F(MessengerPage, CloseWhileBoxesAreOpenDeletesTheWindowOnlyAfterThem)
{
    bool deleted = false;
    std::size_t waitingAtDeletion = 0;
    dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == dialog)
        {
            deleted = true;
            waitingAtDeletion = waitingErrorBoxes().size();
        }
        event.Skip();
    });

    ErrorBoxWatch watch(15000, [&](ErrorBox&) {
        if (waitingErrorBoxes().size() == 1)
            pressButtonLater(*send);
        else
            dialog->CallAfter([this] { dialog->Close(); });
        return true;
    });
    pressButton(*send);

    EXPECT_EQ(watch.texts(), warnings(2));
    EXPECT_EQ(watch.answeredByWatch(), 0) << "the close left boxes open";
    EXPECT_TRUE(runEventsUntil([&] { return deleted; }));
    // The deletion came only after both boxes were gone.
    EXPECT_EQ(waitingAtDeletion, 0u);
    // The window is already deleted, so TearDown must not Destroy it again.
    dialog = nullptr;
}

TEST_F(MessengerPage, ClickHandledAfterACloseRequestOpensNoBox)
{
    bool deleted = false;
    dialog->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& event) {
        deleted = deleted || event.GetEventObject() == dialog;
        event.Skip();
    });
    const std::vector<wxString> texts = runAnsweringErrorBoxes([&] {
        // The close request and the click are handled in this order, and the click must bring up
        // no box.
        dialog->Close();
        pressButton(*send);
    });
    EXPECT_TRUE(texts.empty());
    EXPECT_TRUE(runEventsUntil([&] { return deleted; }));
    dialog = nullptr;
}

namespace
{
// The visible windows of the program with that title. (xdotool's own name
// search misses titles that only have a UTF-8 form, such as "Błąd".)
std::vector<unsigned long> windowsTitled(RunningProgram& program, const std::string& title)
{
    // Each visible window's name is fetched with xdotool and compared with the title plus the
    // newline xdotool prints.
    std::vector<unsigned long> windows;
    for (unsigned long id : program.visibleWindows())
        if (programOutput({"xdotool", "getwindowname", std::to_string(id)}) == title + "\n")
            windows.push_back(id);
    return windows;
}
}

TEST(MessengerProgram, CloseRequestWhileBoxesAreOpenEndsWithExitCodeZero)
{
    // Where "Wyślij" sits in the window, from a window built by the same code.
    MainDialog* model = openMainDialog();
    wxButton* modelSend = control<wxButton>(*model, ID_BWYSLIJ);
    // This is the button's centre in client coordinates. A button at client (10, 20) sized 80×30
    // gives (50, 35).
    const wxPoint at = model->ScreenToClient(modelSend->GetScreenPosition()) + modelSend->GetSize() / 2;
    model->Destroy();
    runEventsFor(20);

    RunningProgram program;
    const unsigned long window = program.waitForWindow();
    ASSERT_NE(window, 0u);
    // Every click adds one "Błąd" box, so after click n exactly n boxes are expected.
    for (std::size_t box = 1; box <= 2; ++box)
    {
        programOutput({"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(at.x),
                       std::to_string(at.y), "click", "1"});
        std::vector<unsigned long> boxes;
        waitUntil([&] { return (boxes = windowsTitled(program, "Błąd")).size() == box; }, 20000);
        ASSERT_EQ(boxes.size(), box);
        // Out of the way of the button, as a user would drag it.
        for (unsigned long id : boxes)
            programOutput({"xdotool", "windowmove", std::to_string(id), "0", "0"});
    }

    // The close comes while both boxes are open; the program must still end with code 0 and write
    // nothing to standard error.
    ASSERT_TRUE(requestWindowClose(window));
    ASSERT_TRUE(program.waitForExit()) << "the program kept running";
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.errorOutput(), "");
}
