#ifndef MOLVIK_TESTS_EVENT_RECORDER_H
#define MOLVIK_TESTS_EVENT_RECORDER_H

#include <vector>

#include <wx/defs.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>

// While it lives, records every event of one type (from one window
// identifier, or from any) that the event loop dispatches anywhere in the
// program, in order: its identifier, its number (GetInt() of a command
// event, 0 otherwise) and when it came, in milliseconds since the recorder
// was made.
class EventRecorder : public wxEventFilter
{
public:
    struct Event
    {
        int id;
        int number;
        long at;
    };

    explicit EventRecorder(wxEventType type, int id = wxID_ANY) : type_(type), id_(id)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~EventRecorder() override { wxEvtHandler::RemoveFilter(this); }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == type_ && (id_ == wxID_ANY || event.GetId() == id_))
        {
            const int number = event.IsCommandEvent() ? static_cast<wxCommandEvent&>(event).GetInt() : 0;
            events.push_back({event.GetId(), number, watch_.Time()});
        }
        return Event_Skip;
    }

    std::size_t count() const { return events.size(); }
    std::vector<int> ids() const { return collect(&Event::id); }
    std::vector<int> numbers() const { return collect(&Event::number); }
    std::vector<long> times() const { return collect(&Event::at); }
    // The time now, on the clock of `Event::at`.
    long now() const { return watch_.Time(); }

    std::vector<Event> events;

private:
    template <class T>
    std::vector<T> collect(T Event::*field) const
    {
        std::vector<T> values;
        for (const Event& event : events)
            values.push_back(event.*field);
        return values;
    }

    const wxEventType type_;
    const int id_;
    wxStopWatch watch_;
};

#endif
