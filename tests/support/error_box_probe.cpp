#include "tests/support/error_box_probe.h"

#include <utility>

#include <wx/button.h>

#include "app/message_box.h"
#include "tests/support/gui_test.h"

ErrorBoxWatch::ErrorBoxWatch(int answerAfterMilliseconds, std::function<bool(ErrorBox&)> step)
    : m_answerAfter(answerAfterMilliseconds), m_step(std::move(step)), m_timer(this)
{
    Bind(wxEVT_TIMER, &ErrorBoxWatch::onTick, this);
    m_timer.Start(5);
}

ErrorBoxWatch::~ErrorBoxWatch()
{
    m_timer.Stop();
}

void ErrorBoxWatch::onTick(wxTimerEvent&)
{
    // A copy: answering a box or a step may change the list.
    const std::vector<ErrorBox*> boxes = waitingErrorBoxes();
    for (ErrorBox* box : boxes)
    {
        auto seen = m_seen.find(box->serial());
        if (seen == m_seen.end())
        {
            m_texts.push_back(box->text());
            seen = m_seen.emplace(box->serial(), Seen{m_clock.Time(), !m_step}).first;
        }
        if (!seen->second.stepDone && !box->answered())
            seen->second.stepDone = m_step(*box);
        if (!box->answered() && m_clock.Time() - seen->second.since >= m_answerAfter)
        {
            ++m_answeredByWatch;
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
    ErrorBoxWatch watch(dwellMilliseconds);
    action();
    return watch.texts();
}
