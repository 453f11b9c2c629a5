#ifndef MOLVIK_TESTS_ERROR_BOX_PROBE_H
#define MOLVIK_TESTS_ERROR_BOX_PROBE_H

#include <functional>
#include <map>
#include <vector>

#include <wx/event.h>
#include <wx/stopwatch.h>
#include <wx/string.h>
#include <wx/timer.h>

class ErrorBox;

// Runs `action`, which may open "Błąd" boxes and wait in them. Every box that
// opens meanwhile is recorded (its text, in the order the boxes opened) and
// answered with its OK button once it has been open for `dwellMilliseconds`.
// Returns the recorded texts.
std::vector<wxString> runAnsweringErrorBoxes(const std::function<void()>& action, int dwellMilliseconds = 0);

// While it lives, looks at the open "Błąd" boxes every few milliseconds
// (through whatever loop runs, the boxes' own loops included): records each
// new box's text, and answers with the OK button any box still open
// `answerAfterMilliseconds` after it was first seen. `step`, if given, is
// called for each open box at every look until it returns true (so it can
// wait for the box to be mapped or focused first). It runs inside a timer
// tick and must not wait for a box itself: it posts what it does
// (wxPostEvent, CallAfter) or acts on the box.
class ErrorBoxWatch : public wxEvtHandler
{
public:
    explicit ErrorBoxWatch(int answerAfterMilliseconds, std::function<bool(ErrorBox&)> step = nullptr);
    ~ErrorBoxWatch() override;

    const std::vector<wxString>& texts() const { return texts_; }
    // How many boxes the watch had to answer itself.
    int answeredByWatch() const { return answeredByWatch_; }

private:
    void onTick(wxTimerEvent& event);

    const int answerAfter_;
    std::function<bool(ErrorBox&)> step_;
    wxTimer timer_;
    wxStopWatch clock_;
    struct Seen
    {
        long since;
        bool stepDone;
    };
    std::map<unsigned long, Seen> seen_;
    std::vector<wxString> texts_;
    int answeredByWatch_ = 0;
};

// Presses the box's OK button (see pressButton).
void pressErrorBoxOk(ErrorBox& box);

#endif
