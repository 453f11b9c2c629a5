#include <cstdio>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>

#include "player/playlist_chooser.h"
#include "tests/player/player_window.h"
#include "tests/support/error_box_probe.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
const wxString noListText = wxT("Lista nie została załadowana");
// Windows-1250 bytes, as a playlist written on Windows holds them: not UTF-8.
const std::string pathA = "C:\\Muzyka\\\xA3\xF3\x64\xBC.mp3";
const std::string pathB = "/music/b.ogg";
const std::string pathC = "/music/c.wav";

std::string played(const std::string& path, const std::string& result)
{
    return "play(" + path + ", looped=1, paused=0, track=1, 0) -> " + result;
}

class PlaybackControl : public RecordedPlayerWindowTest
{
protected:
    void SetUp() override
    {
        RecordedPlayerWindowTest::SetUp();
        engine.context = [this] { return windowState(); };
    }

    std::vector<wxString> pressShowingBoxes(int id)
    {
        return runAnsweringErrorBoxes([&] { press(id); });
    }

    // Loads a playlist of `paths` as the user does: the playlist button, a
    // file chosen in the open-file dialog.
    void loadThroughTheButton(const std::vector<std::string>& paths)
    {
        static std::string file;
        file = wxFileName::CreateTempFileName("molvik-playlist").utf8_string();
        std::ofstream out(file, std::ios::binary);
        for (const std::string& path : paths)
            out << path << "\r\n";
        out.close();
        bool (*const saved)(wxFileDialog&, wxString&) = askForPlaylistPath;
        askForPlaylistPath = [](wxFileDialog&, wxString& path) {
            path = wxString::FromUTF8(file.c_str());
            return true;
        };
        press(ID_BPLAYLISTA);
        askForPlaylistPath = saved;
        std::remove(file.c_str());
        ASSERT_EQ(playlistSize, paths.size());
    }

    // Plays entry `index` of a fresh three-title playlist and forgets the calls so far.
    void playFromFreshList(int index)
    {
        loadPlaylist({pathA, pathB, pathC});
        choose(index);
        ASSERT_NE(currentSound, nullptr);
        engine.calls.clear();
    }
};
}

TEST_F(PlaybackControl, StartWithNoSoundYetOnlyShowsTheBox)
{
    // Right after start-up, and with a playlist loaded but no title chosen.
    for (bool loaded : {false, true})
    {
        SCOPED_TRACE(loaded ? "playlist loaded" : "nothing loaded");
        if (loaded)
            loadPlaylist({pathA});
        EXPECT_THAT(pressShowingBoxes(ID_BSTARTPAUZA), ElementsAre(noListText));
        EXPECT_THAT(engine.calls, IsEmpty());
        EXPECT_EQ(windowState(), "timer 100, stopped, Start");
        EXPECT_EQ(currentSound, nullptr);
    }
}

TEST_F(PlaybackControl, ChoosingBeforeAnyPlaylistOnlyShowsTheBox)
{
    // "Pliki mp3", the only item before a load, is selected already: the
    // user's choice of it arrives as a re-choice.
    EXPECT_THAT(runAnsweringErrorBoxes([&] { choose(0); }), ElementsAre(noListText));
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer 100, stopped, Start");
}

TEST_F(PlaybackControl, ChoosingATitlePlaysItsPathLoopedAfterTimerFlagAndCaption)
{
    loadPlaylist({pathA, pathB});
    choose(0);
    // The bracket shows the window at the moment of the call: the timer was
    // restarted, the flag cleared and the caption set before the play.
    EXPECT_THAT(engine.calls, ElementsAre(played(pathA, "s1 [timer 100, not stopped, Pauza]")));
    EXPECT_EQ(currentSound, &engine.sound(1));
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));
}

TEST_F(PlaybackControl, EveryChoiceStopsTheCurrentSoundThenPlaysItsTitleAnew)
{
    ASSERT_NO_FATAL_FAILURE(playFromFreshList(0));

    choose(1);             // another title while one plays
    choose(1);             // the title that plays
    press(ID_BSTARTPAUZA); // pause
    choose(2);             // while paused: the timer is still off when the sound stops
    press(ID_BSTOP);
    choose(0); // after Stop: the stopped sound is stopped again
    EXPECT_THAT(
        engine.calls,
        ElementsAre(
            "s1.stop() [timer 100, not stopped, Pauza]", played(pathB, "s2 [timer 100, not stopped, Pauza]"),
            "s2.stop() [timer 100, not stopped, Pauza]", played(pathB, "s3 [timer 100, not stopped, Pauza]"),
            "s3.isPaused() -> 0 [timer 100, not stopped, Pauza]",
            "s3.setPaused(1) [timer 100, not stopped, Pauza]", "s3.stop() [timer off, not stopped, Start]",
            played(pathC, "s4 [timer 100, not stopped, Pauza]"), "s4.stop() [timer off, not stopped, Pauza]",
            "s4.stop() [timer off, stopped, Start]", played(pathA, "s5 [timer 100, not stopped, Pauza]")));
    EXPECT_EQ(currentSound, &engine.sound(5));
}

TEST_F(PlaybackControl, StartPauseTogglesThePlayingSound)
{
    ASSERT_NO_FATAL_FAILURE(playFromFreshList(1));

    press(ID_BSTARTPAUZA);
    EXPECT_EQ(windowState(), "timer off, not stopped, Start");
    EXPECT_TRUE(engine.sound(1).paused);
    press(ID_BSTARTPAUZA);
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
    EXPECT_FALSE(engine.sound(1).paused);

    // Pause: the sound first, then the timer, then the caption; resume: the
    // sound first, then caption and timer.
    EXPECT_THAT(engine.calls, ElementsAre("s1.isPaused() -> 0 [timer 100, not stopped, Pauza]",
                                          "s1.setPaused(1) [timer 100, not stopped, Pauza]",
                                          "s1.isPaused() -> 1 [timer off, not stopped, Start]",
                                          "s1.setPaused(0) [timer off, not stopped, Start]"));
    EXPECT_EQ(currentSound, &engine.sound(1));
}

TEST_F(PlaybackControl, StopStopsTheSoundAndTheNextStartPlaysTheChosenTitleAnew)
{
    for (bool pausedFirst : {false, true})
    {
        SCOPED_TRACE(pausedFirst ? "stopped while paused" : "stopped while playing");
        ASSERT_NO_FATAL_FAILURE(playFromFreshList(2));
        AudioSound* first = currentSound;
        const std::string s = "s" + std::to_string(engine.sounds.size());
        const std::string next = "s" + std::to_string(engine.sounds.size() + 1);
        if (pausedFirst)
            press(ID_BSTARTPAUZA);
        engine.calls.clear();
        timeLabel().SetLabel(wxT("01:23"));

        press(ID_BSTOP);
        EXPECT_EQ(windowState(), "timer off, stopped, Start");
        EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));
        EXPECT_EQ(currentSound, first) << "the stopped sound stays current";
        press(ID_BSTOP);
        EXPECT_EQ(windowState(), "timer off, stopped, Start");
        // The stopped (maybe paused) sound is never resumed: a new one starts.
        press(ID_BSTARTPAUZA);
        EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");

        // Stop: timer, then sound, then caption, label and flag.
        EXPECT_THAT(engine.calls,
                    ElementsAre(s + ".stop() [timer off, not stopped, " + (pausedFirst ? "Start]" : "Pauza]"),
                                s + ".stop() [timer off, stopped, Start]",
                                played(pathC, next + " [timer 100, not stopped, Pauza]")));
    }
}

TEST_F(PlaybackControl, StopAtRestCallsNoAudioAndLeavesNoSoundToStart)
{
    loadPlaylist({pathA});
    timeLabel().SetLabel(wxT("01:23"));
    press(ID_BSTOP);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer off, stopped, Start");
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));

    EXPECT_THAT(pressShowingBoxes(ID_BSTARTPAUZA), ElementsAre(noListText));
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer off, stopped, Start");
}

TEST_F(PlaybackControl, AChoiceMadeWhileTheBoxIsOpenStandsAfterTheBoxCloses)
{
    loadPlaylist({pathA});
    // The window stays usable under the box: the user chooses a title there.
    wxTheApp->CallAfter([this] { choose(0); });
    std::vector<std::string> callsByTheTimeTheBoxClosed;
    EXPECT_THAT(runAnsweringErrorBoxes(
                    [&] {
                        pressButton(*dialog, ID_BSTARTPAUZA);
                        callsByTheTimeTheBoxClosed = engine.calls;
                    },
                    300),
                ElementsAre(noListText));
    EXPECT_THAT(callsByTheTimeTheBoxClosed, ElementsAre(played(pathA, "s1 [timer 100, not stopped, Pauza]")));
    runEventsFor(0);
    EXPECT_EQ(engine.calls, callsByTheTimeTheBoxClosed);
    EXPECT_EQ(currentSound, &engine.sound(1));
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
}

TEST_F(PlaybackControl, RefusedFileLeavesNoSoundWithTheTimerRunning)
{
    engine.refused = {pathB};
    ASSERT_NO_FATAL_FAILURE(playFromFreshList(0));

    choose(1);
    EXPECT_THAT(engine.calls, ElementsAre("s1.stop() [timer 100, not stopped, Pauza]",
                                          played(pathB, "null [timer 100, not stopped, Pauza]")));
    EXPECT_EQ(currentSound, nullptr);
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");

    engine.calls.clear();
    EXPECT_THAT(pressShowingBoxes(ID_BSTARTPAUZA), ElementsAre(noListText));
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
    press(ID_BSTOP);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer off, stopped, Start");

    choose(2); // a choice tries again
    EXPECT_THAT(engine.calls, ElementsAre(played(pathC, "s2 [timer 100, not stopped, Pauza]")));
}

TEST_F(PlaybackControl, WithoutAnEngineAChoiceEndsSilent)
{
    soundEngine = nullptr;
    loadPlaylist({pathA});
    choose(0);
    EXPECT_EQ(currentSound, nullptr);
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
}

TEST_F(PlaybackControl, ReloadLeavesTheSoundAloneAndAStartAfterStopWithNoChoiceDoesNothing)
{
    ASSERT_NO_FATAL_FAILURE(playFromFreshList(1));
    ASSERT_NO_FATAL_FAILURE(loadThroughTheButton({pathC, pathA}));
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(trackList().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");

    press(ID_BSTARTPAUZA);
    press(ID_BSTARTPAUZA);
    press(ID_BSTOP);
    EXPECT_THAT(engine.calls, ElementsAre("s1.isPaused() -> 0 [timer 100, not stopped, Pauza]",
                                          "s1.setPaused(1) [timer 100, not stopped, Pauza]",
                                          "s1.isPaused() -> 1 [timer off, not stopped, Start]",
                                          "s1.setPaused(0) [timer off, not stopped, Start]",
                                          "s1.stop() [timer off, not stopped, Pauza]"));
    ASSERT_NO_FATAL_FAILURE(loadThroughTheButton({pathC, pathA}));
    engine.calls.clear();
    press(ID_BSTARTPAUZA);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer off, stopped, Start");

    choose(1);
    EXPECT_THAT(engine.calls, ElementsAre("s1.stop() [timer off, stopped, Start]",
                                          played(pathA, "s2 [timer 100, not stopped, Pauza]")));
}

TEST_F(PlaybackControl, ASelectionThatNamesNoEntryChangesNothing)
{
    // The list holds one item more than the playlist: an index past the
    // playlist, and no selection at all, must both be ignored.
    ASSERT_NO_FATAL_FAILURE(playFromFreshList(0));
    trackList().Append(wxT("extra"));
    for (int index : {3, -1})
    {
        SCOPED_TRACE(index);
        if (index < 0)
            loadPlaylist({pathB});
        choose(index);
        EXPECT_THAT(engine.calls, IsEmpty());
        EXPECT_EQ(currentSound, &engine.sound(1));
        EXPECT_EQ(windowState(), "timer 100, not stopped, Pauza");
    }
    // The same at a Start after Stop.
    loadPlaylist({pathB});
    trackList().Append(wxT("extra"));
    choose(1);
    press(ID_BSTOP);
    engine.calls.clear();
    press(ID_BSTARTPAUZA);
    EXPECT_THAT(engine.calls, IsEmpty());
    EXPECT_EQ(windowState(), "timer off, stopped, Start");
}

TEST_F(PlaybackControl, TheFirstTickAfterAChoiceComesAFullPeriodLater)
{
    // Each choice comes 60 ms into a period of the running timer; a timer
    // that merely ran on would tick some 40 ms later.
    EventRecorder ticks(wxEVT_TIMER, ID_WXTIMER1);
    loadPlaylist({pathA, pathB});
    for (int index : {0, 1})
    {
        SCOPED_TRACE(index == 0 ? "choice at rest" : "choice while playing");
        const std::size_t before = ticks.count();
        ASSERT_TRUE(runEventsUntil([&] { return ticks.count() > before; }));
        wxMilliSleep(60);
        const long chosenAt = ticks.now();
        const std::size_t after = ticks.count();
        choose(index);
        ASSERT_TRUE(runEventsUntil([&] { return ticks.count() > after; }));
        EXPECT_GE(ticks.events[after].at - chosenAt, 95);
        EXPECT_TRUE(timerRunsEvery100ms());
    }
}
