#ifndef MOLVIK_TESTS_COMMAND_EVENTS_H
#define MOLVIK_TESTS_COMMAND_EVENTS_H

#include <vector>

#include <wx/event.h>
#include <wx/eventfilter.h>

// While it lives, records the number (GetInt()) of every command event of one
// type from one window identifier that the event loop dispatches, in order.
class CommandEventRecorder : public wxEventFilter
{
public:
    CommandEventRecorder(wxEventType type, int id) : type_(type), id_(id) { wxEvtHandler::AddFilter(this); }
    ~CommandEventRecorder() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == type_ && event.GetId() == id_)
            numbers.push_back(static_cast<wxCommandEvent&>(event).GetInt());
        return Event_Skip;
    }

    std::vector<int> numbers;

private:
    const wxEventType type_;
    const int id_;
};

#endif
