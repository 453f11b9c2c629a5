// The program's engine against a sound server that goes away or stops
// answering: the test's own server, which it kills, restarts and stops. Each
// suite needs a process in which no sound has been played yet; the test
// command runs them one by one.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "audio/audio_engine.h"
#include "tests/audio/own_sound_server.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sound_probe.h"
#include "tests/support/wait_until.h"

namespace
{

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double heard = 0.2;
// A guard against hanging on the sound server, not a speed target: the
// fault it catches held the caller for 31 s, and a loaded machine must not
// fail it. bench/audio shows how long such a play really takes.
constexpr double noHangMilliseconds = 5000;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

class SoundServerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        directory = makeScratchFolder("molvik-server-test");
        ASSERT_FALSE(directory.empty());
        ASSERT_TRUE(writeToneFile(directory + "/low.ogg", 330, 4.0));
        ASSERT_TRUE(writeToneFile(directory + "/high.mp3", 660, 1.0));
        server = new OwnSoundServer();
        ASSERT_TRUE(server->start());
        // SDL, parec and pactl of this process find the server here.
        ::setenv("PULSE_SERVER", server->address().c_str(), 1);
    }

    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
        fs::remove_all(directory);
    }

    void SetUp() override { ASSERT_NE(server, nullptr); }

    // play() of `file`, and how long the call took.
    static AudioSound* play(const char* file, Clock::duration& took)
    {
        const std::string path = directory + "/" + file;
        const Clock::time_point start = Clock::now();
        AudioSound* sound = engine->play(path.c_str(), true, false, true, 0);
        took = Clock::now() - start;
        return sound;
    }

    static void expectHeard(const SinkRecording& recording, double fromSeconds)
    {
        ASSERT_TRUE(recording.recorded) << recording.error;
        EXPECT_GT(recording.measure(fromSeconds).rms, heard);
    }

    static std::string directory;
    static OwnSoundServer* server;
    // The program's one engine, never released.
    static AudioEngine* engine;
};

std::string SoundServerTest::directory;
OwnSoundServer* SoundServerTest::server = nullptr;
AudioEngine* SoundServerTest::engine = createAudioEngine();

class ServerRestart : public SoundServerTest, public ::testing::WithParamInterface<bool>
{
};

// The server is killed while a sound plays (or is paused) and comes back: the
// next play opens the device anew and is heard at once.
TEST_P(ServerRestart, TheNextPlayIsHeardOnceTheServerIsBack)
{
    const bool pausedWhenKilled = GetParam();
    Clock::duration took;
    AudioSound* sound = play("low.ogg", took);
    ASSERT_NE(sound, nullptr);
    expectHeard(recordSink(0.4), 0.1);
    if (pausedWhenKilled)
        sound->setPaused(true);

    server->kill();
    // Whatever the program does meanwhile, nothing hangs.
    sound->stop();
    EXPECT_EQ(play("high.mp3", took), nullptr);
    EXPECT_LT(milliseconds(took), noHangMilliseconds);

    ASSERT_TRUE(server->start());
    // The recording starts once the server is back.
    SinkRecorder recorder(1.0);
    sound = play("high.mp3", took);
    ASSERT_NE(sound, nullptr);
    EXPECT_LT(milliseconds(took), noHangMilliseconds);
    EXPECT_FALSE(sound->isPaused());
    expectHeard(recorder.collect(), 0.4);
    sound->stop();
}

INSTANTIATE_TEST_SUITE_P(WhilePlayingOrPaused, ServerRestart, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Paused" : "Playing";
                         });

using ServerStopped = SoundServerTest;

// A server that does not answer (stopped before the first play, or later
// while a sound plays) never holds the caller for long; once it answers
// again, a play is heard.
TEST_F(ServerStopped, NeverHoldsTheCallerAndALaterPlayIsHeard)
{
    server->pause();
    Clock::duration took;
    for (int time = 0; time < 2; ++time)
    {
        EXPECT_EQ(play("low.ogg", took), nullptr);
        EXPECT_LT(milliseconds(took), noHangMilliseconds);
    }

    server->resume();
    AudioSound* sound = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        sound = play("low.ogg", took);
        EXPECT_LT(milliseconds(took), noHangMilliseconds);
        return sound != nullptr;
    }));
    expectHeard(recordSink(0.5), 0.1);

    // Stopped while a sound plays: no call waits on it either.
    server->pause();
    const Clock::time_point start = Clock::now();
    sound->setPaused(true);
    sound->setPaused(false);
    sound->stop();
    sound = play("high.mp3", took);
    EXPECT_NE(sound, nullptr);
    EXPECT_LT(milliseconds(Clock::now() - start), noHangMilliseconds);
    server->resume();
    expectHeard(recordSink(0.5), 0.1);
}

} // namespace
