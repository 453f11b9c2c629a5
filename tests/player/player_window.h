#ifndef MOLVIK_TESTS_PLAYER_WINDOW_H
#define MOLVIK_TESTS_PLAYER_WINDOW_H

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>

#include "audio/audio_engine.h"
#include "player/playback_state.h"
#include "player/playlist.h"
#include "tests/support/gui_test.h"

// Notes the time of every tick of the window's timer that the event loop
// dispatches, whether or not the tick reads anything.
class TickClock : public wxEventFilter
{
public:
    TickClock() { wxEvtHandler::AddFilter(this); }
    ~TickClock() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_TIMER && event.GetId() == ID_WXTIMER1)
            ticks.push_back(watch.Time());
        return Event_Skip;
    }

    long now() const { return watch.Time(); }

    wxStopWatch watch;
    std::vector<long> ticks;
};

// The real main window with the player's state reset and `engine` behind
// `soundEngine` for the duration of one test.
template <class Engine> class PlayerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedEngine_ = soundEngine;
        soundEngine = &engine;
        currentSound = nullptr;
        playbackStopped = true;
        dialog = openMainDialog();
    }

    void TearDown() override
    {
        dialog->Destroy();
        runEventsFor(20);
        soundEngine = savedEngine_;
        currentSound = nullptr;
        playbackStopped = true;
        delete[] playlist;
        playlist = nullptr;
        playlistSize = 0;
    }

    // Puts a playlist in place as loading leaves it: one entry per path
    // (titled by its position), the list filled with the titles, nothing
    // selected, and no selection event raised.
    void loadPlaylist(const std::vector<std::string>& paths)
    {
        delete[] playlist;
        playlist = new PlaylistEntry[paths.size()];
        playlistSize = paths.size();
        trackList().Clear();
        for (std::size_t i = 0; i < paths.size(); ++i)
        {
            playlist[i].path = paths[i];
            playlist[i].title = "title " + std::to_string(i);
            trackList().Append(wxString::FromUTF8(playlist[i].title.c_str()));
        }
        runEventsFor(0);
    }

    // A click of the button, dispatched as the toolkit dispatches one.
    void press(int id)
    {
        wxButton* button = control<wxButton>(*dialog, id);
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->HandleWindowEvent(click);
        runEventsFor(0);
    }

    // The user's choice of item `index` in the track list. Another item is
    // chosen through GTK itself, so the event comes the toolkit's own way; the
    // item that is selected already is re-chosen as the track list reports
    // that: an ordinary selection event.
    void choose(int index);

    wxTimer& timer() { return *MainDialogTestAccess::timer(*dialog); }
    wxButton& startPause() { return *control<wxButton>(*dialog, ID_BSTARTPAUZA); }
    wxStaticText& timeLabel() { return *control<wxStaticText>(*dialog, ID_LCZAS); }
    wxComboBox& trackList() { return *control<wxComboBox>(*dialog, ID_CBLISTA); }

    bool timerRunsEvery100ms() { return timer().IsRunning() && timer().GetInterval() == 100 && !timer().IsOneShot(); }

    // The window's side of the playback state, as one line.
    std::string windowState()
    {
        return std::string(timerRunsEvery100ms() ? "timer 100" : timer().IsRunning() ? "timer ?" : "timer off") +
               (playbackStopped ? ", stopped" : ", not stopped") + ", " +
               std::string(startPause().GetLabel().utf8_str());
    }

    Engine engine;
    MainDialog* dialog = nullptr;

private:
    AudioEngine* savedEngine_ = nullptr;
};

template <class Engine> void PlayerWindowTest<Engine>::choose(int index)
{
    wxComboBox& list = trackList();
    if (index >= 0 && list.GetSelection() != index)
    {
        gtk_combo_box_set_active(GTK_COMBO_BOX(list.GetHandle()), index);
    }
    else
    {
        wxCommandEvent choice(wxEVT_COMBOBOX, ID_CBLISTA);
        choice.SetEventObject(&list);
        choice.SetInt(index);
        list.HandleWindowEvent(choice);
    }
    runEventsFor(0);
}

#endif
