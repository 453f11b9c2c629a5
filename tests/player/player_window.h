/*
 * Gives each test the real main window with the player's shared globals reset: `currentSound`,
 * `playbackStopped`, the playlist and `soundEngine`. SetUp saves the engine, clears the state and
 * opens the dialog. TearDown stops any sound, destroys the dialog, runs events, then restores the
 * engine and clears the state again. Each helper that acts on the window runs pending events
 * afterwards, so the handlers have run before the test checks the controls.
 */
#ifndef MOLVIK_TESTS_PLAYER_WINDOW_H
#define MOLVIK_TESTS_PLAYER_WINDOW_H

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "audio/audio_engine.h"
#include "player/playback_state.h"
#include "player/playlist.h"
#include "tests/support/event_recorder.h"
#include "tests/support/gui_test.h"
#include "tests/support/player_setup.h"
#include "tests/support/recording_engine.h"

// The real main window with the player's state reset for each test; a test may
// put another engine behind `soundEngine`, the one before is put back after.
class PlayerWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Saved before a subclass or test replaces `soundEngine`, so TearDown can put back the
        // program's engine.
        savedEngine_ = soundEngine;
        currentSound = nullptr;
        playbackStopped = true;
        releasePlaylist();
        dialog = openMainDialog();
    }

    void TearDown() override
    {
        // A sound a test left playing is stopped before its window goes.
        if (currentSound != nullptr)
            currentSound->stop();
        dialog->Destroy();
        // Destroy defers deletion of a top-level window, so events run here to let the dialog go.
        runEventsFor(20);
        soundEngine = savedEngine_;
        currentSound = nullptr;
        playbackStopped = true;
        releasePlaylist();
    }

    // See putPlaylist.
    void loadPlaylist(const std::vector<std::string>& paths, const std::vector<std::string>& titles = {})
    {
        putPlaylist(trackList(), paths, titles);
        // Runs pending events so the window's handlers have seen the new list.
        runEventsFor(0);
    }

    void press(int id)
    {
        pressButton(*dialog, id);
        runEventsFor(0);
    }

    void choose(int index)
    {
        chooseTrack(trackList(), index);
        runEventsFor(0);
    }

    wxTimer& timer() { return *MainDialogTestAccess::timer(*dialog); }
    wxButton& startPause() { return *control<wxButton>(*dialog, ID_BSTARTPAUZA); }
    wxStaticText& timeLabel() { return *control<wxStaticText>(*dialog, ID_LCZAS); }
    wxComboBox& trackList() { return *control<wxComboBox>(*dialog, ID_CBLISTA); }

    bool timerRunsEvery100ms()
    {
        // Only a repeating 100 ms timer counts; any other running timer reads "timer ?" in
        // windowState.
        return timer().IsRunning() && timer().GetInterval() == 100 && !timer().IsOneShot();
    }

    // The window's side of the playback state, as one line.
    std::string windowState()
    {
        return std::string(timerRunsEvery100ms() ? "timer 100"
                           : timer().IsRunning() ? "timer ?"
                                                 : "timer off") +
               (playbackStopped ? ", stopped" : ", not stopped") + ", " +
               std::string(startPause().GetLabel().utf8_str());
    }

    MainDialog* dialog = nullptr;

private:
    AudioEngine* savedEngine_ = nullptr;
};

// The window with a recording engine behind `soundEngine`.
class RecordedPlayerWindowTest : public PlayerWindowTest
{
protected:
    void SetUp() override
    {
        PlayerWindowTest::SetUp();
        // Set after the base SetUp, so `savedEngine_` holds the program's engine rather than this
        // one.
        soundEngine = &engine;
    }

    RecordingEngine engine;
};

#endif
