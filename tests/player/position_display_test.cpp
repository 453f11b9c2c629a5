/*
 * Drives the player window against a recording engine and checks the time label that each timer
 * tick sets from the current sound's position. playAt loads two tracks, chooses the first and
 * fixes the position the sound reports. Tests then run the event loop until the label or the
 * sound's count of position reads reaches what they expect. Positions queued on the sound let each
 * read return a new value, which shows whether a tick read more than once.
 */
#include <gtest/gtest.h>
#include <wx/dcclient.h>

#include "player/position_text.h"
#include "tests/player/player_window.h"
#include "tests/support/error_box_probe.h"

namespace
{
class PositionDisplay : public RecordedPlayerWindowTest
{
protected:
    // The second path is there so a test can choose index 1; with engine.refused listing it, that
    // choice leaves currentSound null.
    RecordingEngine::Sound& playAt(std::uint32_t position)
    {
        loadPlaylist({"/music/a.mp3", "/music/bad.mp3"});
        choose(0);
        // The sound the engine made for the choice of track 0; the returned reference lets a test
        // change its position later.
        RecordingEngine::Sound& sound = *engine.lastSound();
        sound.position = position;
        return sound;
    }

    bool labelReads(const wxString& text)
    {
        return runEventsUntil([&] { return timeLabel().GetLabel() == text; });
    }

    // Lets at least `n` ticks of the running timer pass.
    void letTicksPass(int n)
    {
        EventRecorder ticks(wxEVT_TIMER, ID_WXTIMER1);
        // The recorder is created here, so only ticks from this call on are counted.
        runEventsUntil([&] { return ticks.count() >= static_cast<std::size_t>(n); });
    }
};
}

TEST_F(PositionDisplay, TicksWithoutASoundLeaveTheLabelAlone)
{
    letTicksPass(3);
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));

    // After a refused file the label keeps the previous track's position.
    engine.refused = {"/music/bad.mp3"};
    // 61500 ms shows as 01:01: 61 whole seconds, cut and not rounded.
    playAt(61500);
    ASSERT_TRUE(labelReads(wxT("01:01")));
    choose(1);
    ASSERT_EQ(currentSound, nullptr);
    letTicksPass(3);
    EXPECT_EQ(timeLabel().GetLabel(), wxT("01:01"));
}

TEST_F(PositionDisplay, EachTickShowsOneReadingOfThePosition)
{
    // Every read moves on by a millisecond across 09:59 -> 10:00. A tick that
    // read twice would mix the two and show e.g. "00:00" or "19:59".
    RecordingEngine::Sound& sound = playAt(0);
    // Twelve reads, from 599998 to 600009: the first two fall in 09:59 and the other ten in 10:00.
    for (std::uint32_t p = 599998; p < 600010; ++p)
        sound.positions.push_back(p);
    const auto shown = [&] { return timeLabel().GetLabel(); };
    ASSERT_TRUE(runEventsUntil([&] { return sound.positionReads >= 2; }));
    while (sound.positionReads < 12)
    {
        const int reads = sound.positionReads;
        ASSERT_TRUE(runEventsUntil([&] { return sound.positionReads > reads; }));
        // The label must match the side of 10:00 that sound.position is on after the newest read.
        EXPECT_EQ(shown(), sound.position < 600000 ? wxT("09:59") : wxT("10:00"));
        EXPECT_EQ(sound.positionReads, reads + 1) << "one read per tick";
    }
}

TEST_F(PositionDisplay, TheLabelIsSetOnEveryTickEvenWhenUnchanged)
{
    playAt(3600000);
    ASSERT_TRUE(labelReads(wxT("60:00")));
    // Text no tick would produce; only a tick that sets the label again brings 60:00 back.
    timeLabel().SetLabel(wxT("x"));
    EXPECT_TRUE(labelReads(wxT("60:00")));
}

TEST_F(PositionDisplay, PauseAndStopFreezeTheLabelResumeMovesItOn)
{
    RecordingEngine::Sound& sound = playAt(5000);
    ASSERT_TRUE(labelReads(wxT("00:05")));

    press(ID_BSTARTPAUZA);
    sound.position = 9000;
    const int readsWhilePaused = sound.positionReads;
    // While paused, no read may happen in 350 ms of running events, and the label keeps 00:05.
    runEventsFor(350);
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:05"));
    EXPECT_EQ(sound.positionReads, readsWhilePaused);

    press(ID_BSTARTPAUZA);
    EXPECT_TRUE(labelReads(wxT("00:09")));

    press(ID_BSTOP);
    // Stop resets the label at once, without waiting for a tick.
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));
    runEventsFor(350);
    EXPECT_EQ(timeLabel().GetLabel(), wxT("00:00"));
}

TEST_F(PositionDisplay, ThreeDigitMinutesShowWhole)
{
    playAt(6000000);
    // 6,000,000 ms is 100 minutes, so the label needs three minute digits.
    ASSERT_TRUE(labelReads(wxT("100:00")));
    runEventsFor(50);
    wxClientDC dc(&timeLabel());
    dc.SetFont(timeLabel().GetFont());
    // The label's width must hold the whole text in its own font, so the third digit is not
    // clipped.
    EXPECT_GE(timeLabel().GetSize().x, dc.GetTextExtent(wxT("100:00")).x);
}

TEST_F(PositionDisplay, TheLabelMovesOnWhileABoxIsOpen)
{
    RecordingEngine::Sound& sound = playAt(0);
    for (std::uint32_t p = 1000; p <= 30000; p += 1000)
        sound.positions.push_back(p);
    ASSERT_TRUE(labelReads(wxT("00:01")));
    // The messenger's box, with both of its fields empty, open for 400 ms.
    const int readsBefore = sound.positionReads;
    // Pressing ID_BWYSLIJ with both fields empty opens exactly one box, answered after 400 ms;
    // ticks must go on reading the position while it is open.
    ASSERT_EQ(runAnsweringErrorBoxes([&] { press(ID_BWYSLIJ); }, 400).size(), 1u);
    EXPECT_GE(sound.positionReads, readsBefore + 2);
    EXPECT_EQ(timeLabel().GetLabel(), wxString::FromAscii(playPositionText(sound.position).c_str()));
}
