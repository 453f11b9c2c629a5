/*
 * Watches for open error boxes on a 5 ms timer. It records each new box's text once, keyed by its
 * serial, and runs the optional step on that box until the step returns true. It presses OK once
 * the box has been open long enough. runAnsweringErrorBoxes wraps an action in such a watch and
 * returns the texts gathered while it ran.
 */
#include "tests/support/error_box_probe.h"

#include <utility>

#include <wx/button.h>

#include "app/message_box.h"
#include "tests/support/gui_test.h"

ErrorBoxWatch::ErrorBoxWatch(int answerAfterMilliseconds, std::function<bool(ErrorBox&)> step)
    : answerAfter_(answerAfterMilliseconds), step_(std::move(step)), timer_(this)
{
    Bind(wxEVT_TIMER, &ErrorBoxWatch::onTick, this);
    timer_.Start(5);
}

ErrorBoxWatch::~ErrorBoxWatch()
{
    timer_.Stop();
}

void ErrorBoxWatch::onTick(wxTimerEvent&)
{
    // A copy: answering a box or a step may change the list.
    const std::vector<ErrorBox*> boxes = waitingErrorBoxes();
    for (ErrorBox* box : boxes)
    {
        auto seen = seen_.find(box->serial());
        if (seen == seen_.end())
        {
            texts_.push_back(box->text());
            // A null step counts as already done, so it is never called.
            seen = seen_.emplace(box->serial(), Seen{clock_.Time(), !step_}).first;
        }
        if (!seen->second.stepDone && !box->answered())
            seen->second.stepDone = step_(*box);
        // Time counts from when this watch first saw the box, so a dwell of 0 answers the box on
        // the same tick that first sees it.
        if (!box->answered() && clock_.Time() - seen->second.since >= answerAfter_)
        {
            ++answeredByWatch_;
            pressErrorBoxOk(*box);
        }
    }
}

void pressErrorBoxOk(ErrorBox& box)
{
    pressButton(*wxDynamicCast(box.FindWindow(wxID_OK), wxButton));
}

std::vector<wxString> runAnsweringErrorBoxes(const std::function<void()>& action, int dwellMilliseconds)
{
    // The watch must exist before action runs, because boxes the action opens wait in their own
    // loops, where only the watch's timer can answer them.
    ErrorBoxWatch watch(dwellMilliseconds);
    action();
    return watch.texts();
}
