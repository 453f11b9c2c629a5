#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/player/player_window.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sound_probe.h"

// The real engine on the test sound server's null sink: what the user hears
// and sees.
namespace
{
std::string folder;
std::string tone;   // 30 s of 440 Hz: no loop within a test
std::string broken; // named like music, holds none

class PlaybackSound : public PlayerWindowTest
{
protected:
    static void SetUpTestSuite()
    {
        folder = makeScratchFolder("molvik-playback");
        ASSERT_FALSE(folder.empty());
        tone = folder + "/tone.mp3";
        broken = folder + "/broken.mp3";
        ASSERT_TRUE(writeToneFile(tone, 440, 30));
        std::ofstream(broken) << "not a sound\n";
    }

    static void TearDownTestSuite()
    {
        std::remove(tone.c_str());
        std::remove(broken.c_str());
        std::remove(folder.c_str());
    }

    void SetUp() override
    {
        PlayerWindowTest::SetUp();
        ASSERT_NE(soundEngine, nullptr);
        ASSERT_NE(std::getenv("PULSE_SERVER"), nullptr) << "no sound server; is PULSE_SERVER set?";
    }

    // What reaches the sink over `seconds` from 100 ms on, the window running
    // meanwhile. The first 100 ms still carry what was on its way to the sink
    // before (a sound that has just stopped, or not yet started).
    SoundMeasure listen(double seconds)
    {
        const double settle = 0.1;
        SinkRecorder recorder(settle + seconds);
        runEventsFor(static_cast<int>((settle + seconds) * 1000) + 100);
        const SinkRecording recording = recorder.collect();
        EXPECT_TRUE(recording.recorded) << recording.error;
        return recording.measure(settle);
    }

    bool labelReads(const wxString& text, int timeoutMilliseconds = 5000)
    {
        return runEventsUntil([&] { return timeLabel().GetLabel() == text; }, timeoutMilliseconds);
    }

    void expectTone(const SoundMeasure& sound)
    {
        EXPECT_GT(sound.rms, 0.2);
        EXPECT_NEAR(sound.roughFrequency, 440, 44);
    }

    void expectSilence(const SoundMeasure& sound) { EXPECT_LT(sound.rms, 0.01); }

    // Loads `paths`, chooses the first and waits until its first second shows.
    void playFirstForASecond(const std::vector<std::string>& paths)
    {
        loadPlaylist(paths);
        choose(0);
        ASSERT_TRUE(labelReads(wxT("00:01")));
    }
};
}

TEST_F(PlaybackSound, AChosenTitleIsHeardAndTheLabelCountsItsSeconds)
{
    loadPlaylist({tone});
    choose(0);
    expectTone(listen(0.8));
    EXPECT_TRUE(labelReads(wxT("00:01")));
    EXPECT_TRUE(labelReads(wxT("00:02")));
}

TEST_F(PlaybackSound, PauseSilencesAndFreezesResumeGoesOnFromThere)
{
    ASSERT_NO_FATAL_FAILURE(playFirstForASecond({tone}));

    press(ID_BSTARTPAUZA);
    runEventsFor(100);
    const std::uint32_t pausedAt = currentSound->playPosition();
    const wxString shown = timeLabel().GetLabel();
    expectSilence(listen(1.0));
    EXPECT_EQ(timeLabel().GetLabel(), shown);
    EXPECT_EQ(currentSound->playPosition(), pausedAt);

    press(ID_BSTARTPAUZA);
    const std::uint32_t resumedAt = currentSound->playPosition();
    EXPECT_GE(resumedAt, pausedAt);
    EXPECT_LT(resumedAt, pausedAt + 300);
    expectTone(listen(0.8));
    EXPECT_TRUE(labelReads(wxT("00:02")));
}

TEST_F(PlaybackSound, StopSilencesShowsZeroAndStartPlaysFromTheBeginning)
{
    ASSERT_NO_FATAL_FAILURE(playFirstForASecond({tone}));

    press(ID_BSTOP);
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));
    expectSilence(listen(0.8));
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));

    press(ID_BSTARTPAUZA);
    EXPECT_LT(currentSound->playPosition(), 300u);
    expectTone(listen(0.8));
    EXPECT_TRUE(labelReads(wxT("00:01")));
}

TEST_F(PlaybackSound, AFileThatCannotBePlayedLeavesPauzaSilenceAndAStillLabel)
{
    ASSERT_NO_FATAL_FAILURE(playFirstForASecond({tone, broken}));

    choose(1);
    EXPECT_EQ(currentSound, nullptr);
    EXPECT_EQ(startPause().GetLabel(), wxT("Pauza"));
    const wxString shown = timeLabel().GetLabel();
    expectSilence(listen(0.8));
    EXPECT_EQ(timeLabel().GetLabel(), shown);
}
