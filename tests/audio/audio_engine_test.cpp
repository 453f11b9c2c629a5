// The engine on the test sound server: what it plays is recorded at the
// sink's monitor and measured.
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <random>
#include <utility>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include "audio/audio_engine.h"
#include "audio/sdl_audio_engine.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/sound_probe.h"
#include "tests/support/wait_until.h"

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double heard = 0.2; // a 0.5 tone measures about 0.35
constexpr double silent = 0.01;

struct Tone
{
    const char* file;
    double hz;
};

void PrintTo(const Tone& tone, std::ostream* out)
{
    *out << tone.file;
}

// One second each, so that a short recording spans several loops.
const Tone tones[] = {{"tone.wav", 440}, {"tone.mp3", 550}, {"tone.ogg", 660}, {"tone.flac", 880}};
// Long enough that pausing and resuming never reach its end.
const Tone longTone = {"long.ogg", 330};

// The share of a stretch's power that the tone of `hz` carries, as the
// median over 50 ms blocks of the left channel: near 1 for that pure tone,
// near 0 for any other tone of this file (they lie 20 % or more apart). A
// click or a short gap, which a loaded machine adds at the sound server,
// spoils the block it falls in and no more. (sox's rough frequency, which
// these checks used before, is estimated from the signal's slope: each such
// click raised it by some 3 %, and a few took a 550 Hz tone past 600 Hz.)
double toneShare(const SinkRecording& recording, double fromSeconds, double hz)
{
    const std::size_t block = SinkRecording::rate / 20;
    const std::size_t frames = recording.samples.size() / 2;
    std::vector<double> shares;
    for (std::size_t first = static_cast<std::size_t>(fromSeconds * SinkRecording::rate);
         first + block <= frames; first += block)
    {
        double inPhase = 0.0;
        double quadrature = 0.0;
        double power = 0.0;
        for (std::size_t i = 0; i < block; ++i)
        {
            const double sample = recording.samples[(first + i) * 2] / 32768.0;
            const double angle = 2.0 * M_PI * hz * static_cast<double>(i) / SinkRecording::rate;
            inPhase += sample * std::cos(angle);
            quadrature += sample * std::sin(angle);
            power += sample * sample;
        }
        // A sine of amplitude a has the power a²/2 per sample; the two sums
        // come to a·n/2 together.
        const double amplitude = 2.0 * std::hypot(inPhase, quadrature) / block;
        shares.push_back(power > 0.0 ? amplitude * amplitude / 2.0 / (power / block) : 0.0);
    }
    if (shares.empty())
        return 0.0;
    std::nth_element(shares.begin(), shares.begin() + shares.size() / 2, shares.end());
    return shares[shares.size() / 2];
}

// The tone of `hz` is heard from `fromSeconds` of the recording on.
void expectTone(const SinkRecording& recording, double fromSeconds, double hz)
{
    ASSERT_TRUE(recording.recorded) << recording.error;
    EXPECT_GT(recording.measure(fromSeconds).rms, heard);
    EXPECT_GT(toneShare(recording, fromSeconds, hz), 0.8) << hz << " Hz";
}

class AudioEngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        directory = makeScratchFolder("molvik-audio-test");
        ASSERT_FALSE(directory.empty());
        for (const Tone& tone : tones)
            ASSERT_TRUE(writeToneFile(path(tone.file), tone.hz, 1.0)) << tone.file;
        ASSERT_TRUE(writeToneFile(path(longTone.file), longTone.hz, 4.0));
        // One engine for the process, as the program has; every suite of
        // this file comes here. The engine behind the program's, which opens
        // it on the first play, is tried in a process of its own below.
        if (engine == nullptr)
            engine = SdlAudioEngine::open();
    }

    static void TearDownTestSuite() { fs::remove_all(directory); }

    void SetUp() override { ASSERT_NE(engine, nullptr) << "no sound device; is PULSE_SERVER set?"; }

    // The newest sound holds the one music channel; stopping it leaves the
    // next test in silence.
    void TearDown() override
    {
        if (newest != nullptr)
            newest->stop();
    }

    static std::string path(const std::string& file) { return directory + "/" + file; }

    AudioSound* play(const std::string& file, bool startPaused = false)
    {
        AudioSound* sound = engine->play(path(file).c_str(), true, startPaused, true, 0);
        if (sound != nullptr)
            newest = sound;
        return sound;
    }

    static std::string directory;
    static AudioEngine* engine;
    AudioSound* newest = nullptr;
};

std::string AudioEngineTest::directory;
AudioEngine* AudioEngineTest::engine = nullptr;

// What the mixer hands to the sound device, taken before the sound server:
// a gap at the join of two loops shows there, while a stall of the machine
// under load, which the server would hear as a gap, does not.
class MixCapture
{
public:
    explicit MixCapture(double seconds) : wanted_(static_cast<std::size_t>(seconds * SinkRecording::rate) * 2)
    {
        Mix_SetPostMix(&MixCapture::take, this);
    }
    ~MixCapture() { Mix_SetPostMix(nullptr, nullptr); }

    // Waits until the time is full; the mix as a recording.
    SinkRecording collect()
    {
        SinkRecording mix;
        std::unique_lock<std::mutex> lock(mutex_);
        mix.recorded = full_.wait_for(lock, 30s, [this] { return samples_.size() >= wanted_; });
        mix.samples = samples_;
        return mix;
    }

private:
    static void take(void* self, Uint8* stream, int length)
    {
        auto* capture = static_cast<MixCapture*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        std::lock_guard<std::mutex> lock(capture->mutex_);
        const std::size_t room = capture->wanted_ - std::min(capture->wanted_, capture->samples_.size());
        const std::size_t count = std::min(room, static_cast<std::size_t>(length) / sizeof(std::int16_t));
        capture->samples_.insert(capture->samples_.end(), samples, samples + count);
        if (capture->samples_.size() >= capture->wanted_)
            capture->full_.notify_all();
    }

    const std::size_t wanted_;
    std::mutex mutex_;
    std::condition_variable full_;
    std::vector<std::int16_t> samples_;
};

class EachFormat : public AudioEngineTest, public ::testing::WithParamInterface<Tone>
{
};

TEST_P(EachFormat, IsHeardLoopsWithoutGapAndItsPositionWraps)
{
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    ASSERT_EQ(rate, SinkRecording::rate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, 2);

    const Tone tone = GetParam();
    SinkRecorder recorder(2.6);
    AudioSound* sound = play(tone.file);
    ASSERT_NE(sound, nullptr);
    MixCapture capture(2.6);

    // Positions across more than two loops of the one-second file.
    std::vector<std::uint32_t> positions;
    for (int i = 0; i < 45; ++i)
    {
        positions.push_back(sound->playPosition());
        std::this_thread::sleep_for(50ms);
    }
    const SinkRecording recording = recorder.collect();
    ASSERT_TRUE(recording.recorded) << recording.error;

    expectTone(recording, 0.3, tone.hz);

    // Every 10 ms of the mix carries the tone, the joins of the loops included.
    const SinkRecording mix = capture.collect();
    ASSERT_TRUE(mix.recorded);
    EXPECT_GT(mix.measure(0.05, -1, 0.01).quietestWindowRms, 0.25);

    int wraps = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
    {
        EXPECT_LE(positions[i], 1100u);
        if (positions[i] + 500 < positions[i - 1])
            ++wraps;
    }
    EXPECT_GE(wraps, 1) << ::testing::PrintToString(positions);
    EXPECT_FALSE(sound->isPaused());
}

INSTANTIATE_TEST_SUITE_P(Formats, EachFormat, ::testing::ValuesIn(tones),
                         [](const ::testing::TestParamInfo<Tone>& info) {
                             std::string name = info.param.file;
                             return name.substr(name.find('.') + 1);
                         });

TEST_F(AudioEngineTest, RefusesWhatCannotBePlayedQuietlyAndLeavesTheSoundThatPlays)
{
    std::ofstream(path("empty.mp3")).close();
    std::ofstream(path("text.mp3")) << "not audio at all\n";
    std::ofstream(path("TEXT.MP3")) << "not audio at all\n";
    std::ofstream(path("text.ogg")) << "not audio at all\n";
    std::ofstream(path("header-only.wav")) << "RIFF\x24\0\0\0WAVEfmt ";
    {
        std::ofstream noise(path("noise.mp3"), std::ios::binary);
        for (int i = 0; i < 6000; ++i)
            noise.put(static_cast<char>((i * 7919 + 13) % 251));
    }
    fs::create_directory(path("folder.mp3"));

    AudioSound* playing = play(tones[0].file);
    ASSERT_NE(playing, nullptr);

    const char* refused[] = {"missing.mp3", "empty.mp3",       "text.mp3",  "TEXT.MP3",
                             "text.ogg",    "header-only.wav", "noise.mp3", "folder.mp3"};
    for (const char* file : refused)
    {
        ::testing::internal::CaptureStderr();
        AudioSound* sound = play(file);
        const std::string printed = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(sound, nullptr) << file;
        EXPECT_EQ(printed, "") << file;
    }

    // A refusal takes nothing over: the first sound goes on.
    expectTone(recordSink(0.5), 0.0, tones[0].hz);
}

TEST_F(AudioEngineTest, PlaysAFileByItsContentWhateverItsName)
{
    const std::pair<const Tone&, const char*> misnamed[] = {
        {tones[0], "wave.mp3"}, {tones[1], "mpeg.wav"}, {tones[2], "vorbis.flac"}, {tones[3], "flac"}};
    for (const auto& [tone, name] : misnamed)
    {
        fs::copy_file(path(tone.file), path(name), fs::copy_options::overwrite_existing);
        ::testing::internal::CaptureStderr();
        AudioSound* sound = play(name);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
        ASSERT_NE(sound, nullptr) << name;
        expectTone(recordSink(0.5), 0.1, tone.hz);
    }
}

// Bytes that no decoder can make sense of, the same on every run.
void appendJunk(const std::string& file, std::size_t bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::app);
    std::mt19937 random(20261214);
    for (std::size_t i = 0; i < bytes; ++i)
        out.put(static_cast<char>(random()));
}

struct DamagedTail
{
    const char* what;
    const Tone& tone;
    // How much of the tone's file is kept, the whole file when 0, and how
    // much junk follows it.
    std::size_t keptBytes;
    std::size_t junkBytes;
};

void PrintTo(const DamagedTail& tail, std::ostream* out)
{
    *out << tail.what;
}

class DamagedTailLoop : public AudioEngineTest, public ::testing::WithParamInterface<DamagedTail>
{
};

// Real files often carry junk after their last frame, or end before their
// last frame; the decoder gives up there instead of reaching the end. A
// looped sound starts again all the same, without a word on stderr.
TEST_P(DamagedTailLoop, StartsAgainFromItsBeginningQuietlyAndItsPositionWraps)
{
    const DamagedTail& tail = GetParam();
    const std::string format = fs::path(tail.tone.file).extension().string();
    const std::string file =
        "damaged-" + std::to_string(tail.keptBytes) + "-" + std::to_string(tail.junkBytes) + format;
    fs::copy_file(path(tail.tone.file), path(file), fs::copy_options::overwrite_existing);
    if (tail.keptBytes > 0)
        fs::resize_file(path(file), tail.keptBytes);
    appendJunk(path(file), tail.junkBytes);

    SinkRecorder recorder(3.0);
    AudioSound* sound = play(file);
    ASSERT_NE(sound, nullptr);
    ::testing::internal::CaptureStderr();
    std::vector<std::uint32_t> positions;
    for (int i = 0; i < 50; ++i)
    {
        positions.push_back(sound->playPosition());
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // Heard after the decodable part has ended at least once.
    expectTone(recorder.collect(), 1.2, tail.tone.hz);
    int wraps = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
    {
        EXPECT_LE(positions[i], 1100u);
        if (positions[i] < positions[i - 1])
            ++wraps;
    }
    EXPECT_GE(wraps, 2) << ::testing::PrintToString(positions);
    EXPECT_FALSE(sound->isPaused());
}

const DamagedTail damagedTails[] = {
    {"MP3: the whole tone, then 2 KiB of junk", tones[1], 0, 2048},
    {"MP3: 4 KiB of the tone, then 200 KiB of junk", tones[1], 4096, 200 * 1024},
    {"Ogg: the whole tone, then 2 KiB of junk", tones[2], 0, 2048},
    {"FLAC: 20 KiB of the tone, then 2 KiB of junk", tones[3], 20480, 2048},
    {"WAV: half the tone", tones[0], 88244, 0},
};
INSTANTIATE_TEST_SUITE_P(Tails, DamagedTailLoop, ::testing::ValuesIn(damagedTails));

// Whatever ends a looped sound's decoding early, here junk written over the
// file after it was opened, it starts again from its beginning.
TEST_F(AudioEngineTest, ALoopedSoundWhoseDecodingFailsAfterItStartedStartsAgain)
{
    fs::copy_file(path(tones[1].file), path("overwritten.mp3"), fs::copy_options::overwrite_existing);
    AudioSound* sound = play("overwritten.mp3");
    ASSERT_NE(sound, nullptr);
    {
        std::fstream file(path("overwritten.mp3"), std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(4096);
        std::mt19937 random(20261214);
        for (auto left = fs::file_size(path("overwritten.mp3")) - 4096; left > 0; --left)
            file.put(static_cast<char>(random()));
    }
    // The decoder meets the junk at the latest on its second pass.
    std::this_thread::sleep_for(2s);
    expectTone(recordSink(1.5), 0.0, tones[1].hz);
    EXPECT_FALSE(sound->isPaused());
}

TEST_F(AudioEngineTest, TakesThePathAsRawBytesAndReadsItOnlyDuringTheCall)
{
    // "tonę" in Windows-1250, as a playlist written there names it: no UTF-8.
    const std::string latin2 = path("ton\xEA.mp3");
    fs::copy_file(path(tones[1].file), latin2);

    std::string asked = latin2;
    AudioSound* sound = engine->play(asked.c_str(), true, false, true, 0);
    ASSERT_NE(sound, nullptr);
    newest = sound;
    asked.assign(asked.size(), 'x');

    expectTone(recordSink(0.5), 0.1, tones[1].hz);
}

TEST_F(AudioEngineTest, PauseSilencesAndHoldsThePositionResumeGoesOnFromIt)
{
    AudioSound* sound = play(longTone.file);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sound->playPosition() >= 500; }));

    sound->setPaused(true);
    EXPECT_TRUE(sound->isPaused());
    const std::uint32_t pausedAt = sound->playPosition();
    const SinkRecording paused = recordSink(0.6);
    ASSERT_TRUE(paused.recorded) << paused.error;
    EXPECT_LT(paused.measure(0.15).rms, silent);
    EXPECT_EQ(sound->playPosition(), pausedAt);
    EXPECT_TRUE(sound->isPaused());

    sound->setPaused(false);
    EXPECT_FALSE(sound->isPaused());
    const SinkRecording resumed = recordSink(0.6);
    ASSERT_TRUE(resumed.recorded) << resumed.error;
    expectTone(resumed, 0.1, longTone.hz);
    // On from where it stood, neither from the start nor skipping ahead.
    const std::uint32_t position = sound->playPosition();
    EXPECT_GT(position, pausedAt);
    EXPECT_LT(position, pausedAt + 1500);
}

TEST_F(AudioEngineTest, StartsPausedWhenAsked)
{
    AudioSound* sound = play(longTone.file, true);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isPaused());
    EXPECT_LT(recordSink(0.4).measure(0.1).rms, silent);
    EXPECT_EQ(sound->playPosition(), 0u);

    sound->setPaused(false);
    EXPECT_GT(recordSink(0.4).measure(0.1).rms, heard);
}

TEST_F(AudioEngineTest, StopSilencesIsHarmlessTwiceAndAStoppedSoundStaysStopped)
{
    AudioSound* sound = play(longTone.file);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sound->playPosition() > 0; }));

    sound->stop();
    sound->stop();
    sound->setPaused(false);
    EXPECT_FALSE(sound->isPaused());
    EXPECT_EQ(sound->playPosition(), 0u);
    EXPECT_LT(recordSink(0.5).measure(0.15).rms, silent);
}

TEST_F(AudioEngineTest, ASoundStartedAfterAPausedOneIsHeard)
{
    AudioSound* first = play(longTone.file);
    ASSERT_NE(first, nullptr);
    first->setPaused(true);
    first->stop();

    AudioSound* second = play(tones[3].file);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isPaused());
    expectTone(recordSink(0.5), 0.1, tones[3].hz);
}

TEST_F(AudioEngineTest, AnOlderSoundActsStoppedAndNeverTouchesTheNewerOne)
{
    AudioSound* older = play(longTone.file);
    ASSERT_NE(older, nullptr);
    AudioSound* newer = play(tones[0].file);
    ASSERT_NE(newer, nullptr);

    older->setPaused(true);
    EXPECT_FALSE(older->isPaused());
    EXPECT_FALSE(newer->isPaused());
    EXPECT_EQ(older->playPosition(), 0u);
    older->setPaused(false);
    older->stop();

    expectTone(recordSink(0.6), 0.1, tones[0].hz);
    EXPECT_GT(newer->playPosition(), 0u);

    // Pausing the newer sound is seen by it alone.
    newer->setPaused(true);
    EXPECT_TRUE(newer->isPaused());
    EXPECT_FALSE(older->isPaused());
}

TEST_F(AudioEngineTest, KeepsOnlyTheLastThreeSoundsAndTheTwoBeforeTheNewestStaySafe)
{
    auto* sdlEngine = dynamic_cast<SdlAudioEngine*>(engine);
    ASSERT_NE(sdlEngine, nullptr);

    std::vector<AudioSound*> sounds;
    for (int i = 0; i < 12; ++i)
    {
        if (!sounds.empty())
            sounds.back()->stop();
        sounds.push_back(play(tones[i % 4].file));
        ASSERT_NE(sounds.back(), nullptr);
        EXPECT_LE(sdlEngine->heldSoundCount(), SdlAudioEngine::keptSounds);
    }
    EXPECT_EQ(sdlEngine->heldSoundCount(), SdlAudioEngine::keptSounds);

    // A refused file frees nothing.
    EXPECT_EQ(play("missing.mp3"), nullptr);
    EXPECT_EQ(sdlEngine->heldSoundCount(), SdlAudioEngine::keptSounds);

    // The two sounds before the newest still answer as stopped sounds.
    for (AudioSound* older : {sounds[sounds.size() - 3], sounds[sounds.size() - 2]})
    {
        older->stop();
        older->setPaused(true);
        EXPECT_FALSE(older->isPaused());
        EXPECT_EQ(older->playPosition(), 0u);
    }
    EXPECT_FALSE(sounds.back()->isPaused());
    EXPECT_GT(recordSink(0.4).measure(0.1).rms, heard);
}

// Counts the mixer's runs: SDL's device thread mixes only while it runs.
class MixCounter
{
public:
    MixCounter() { Mix_SetPostMix(&MixCounter::count, this); }
    ~MixCounter() { Mix_SetPostMix(nullptr, nullptr); }

    bool mixes()
    {
        runs_ = 0;
        return waitUntil([this] { return runs_ > 0; });
    }

    // Rest cannot be waited for: ten mixing periods without a run show it.
    bool rests()
    {
        runs_ = 0;
        std::this_thread::sleep_for(250ms);
        return runs_ == 0;
    }

private:
    static void count(void* self, Uint8*, int) { ++static_cast<MixCounter*>(self)->runs_; }

    std::atomic<int> runs_{0};
};

TEST_F(AudioEngineTest, TheDeviceMixesOnlyWhileASoundIsHeard)
{
    MixCounter mixer;
    AudioSound* older = nullptr;
    AudioSound* newer = nullptr;
    struct Step
    {
        const char* what;
        std::function<void()> act;
        bool heard;
    };
    const Step steps[] = {
        {"nothing started", [] {}, false},
        {"started paused", [&] { older = play(longTone.file, true); }, false},
        {"resumed", [&] { older->setPaused(false); }, true},
        {"paused", [&] { older->setPaused(true); }, false},
        {"a newer sound started over the paused one", [&] { newer = play(tones[0].file); }, true},
        {"the older sound stopped and paused again",
         [&] {
             older->stop();
             older->setPaused(true);
         },
         true},
        {"a file refused", [&] { EXPECT_EQ(play("missing.mp3"), nullptr); }, true},
        {"stopped", [&] { newer->stop(); }, false},
        {"a file refused at rest", [&] { EXPECT_EQ(play("missing.mp3"), nullptr); }, false},
        {"started anew", [&] { newer = play(tones[1].file); }, true},
    };
    for (const Step& step : steps)
    {
        step.act();
        if (step.heard)
            EXPECT_TRUE(mixer.mixes()) << step.what;
        else
            EXPECT_TRUE(mixer.rests()) << step.what;
    }
    // After a rest the next sound is heard.
    expectTone(recordSink(0.5), 0.1, tones[1].hz);
}

// Runs engine_child with `mode` on a one-second tone and the given
// PULSE_SERVER; returns its wait status and what it printed on stdout and
// stderr.
int runEngineChild(const char* mode, const std::string& pulseServer, std::string& printed)
{
    const std::string folder = makeScratchFolder("molvik-engine-child");
    if (folder.empty())
        return -1;
    const std::string tone = folder + "/tone.ogg";
    if (!writeToneFile(tone, 440, 1.0))
        return -1;
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        if (std::strncmp(*entry, "PULSE_SERVER=", 13) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back("PULSE_SERVER=" + pulseServer);
    const int status = runProgram({MOLVIK_ENGINE_CHILD, mode, tone}, printed, &environment);
    fs::remove_all(folder);
    return status;
}

std::string testServer()
{
    const char* server = std::getenv("PULSE_SERVER");
    return server != nullptr ? server : "";
}

struct ChildRun
{
    const char* mode;
    bool server;
    const char* printed;
};

void PrintTo(const ChildRun& run, std::ostream* out)
{
    *out << run.mode << (run.server ? " with" : " without") << " a sound server";
}

class ProgramEngineRun : public ::testing::TestWithParam<ChildRun>
{
};

// Nothing of SDL is loaded until the first play() or prepare(); the engine
// plays from then on, or, without a sound server, yields no sound every time,
// quietly.
TEST_P(ProgramEngineRun, LoadsNoSoundLibraryBeforeItIsWantedThenPlaysOrStaysQuiet)
{
    const ChildRun& run = GetParam();
    ASSERT_FALSE(testServer().empty());
    std::string printed;
    const int status =
        runEngineChild(run.mode, run.server ? testServer() : "unix:/nonexistent/molvik/pa.sock", printed);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(printed, run.printed);
}

const ChildRun childRuns[] = {
    {"play", true, "not loaded\nsound\nloaded\nplaying\nsound\nloaded\nplaying\n"},
    {"prepare", true, "not loaded\nloaded\nsound\nloaded\nplaying\nsound\nloaded\nplaying\n"},
    {"play", false, "not loaded\nnone\nloaded\nnone\nloaded\n"},
    {"prepare", false, "not loaded\nloaded\nnone\nloaded\nnone\nloaded\n"},
};
INSTANTIATE_TEST_SUITE_P(Runs, ProgramEngineRun, ::testing::ValuesIn(childRuns));

TEST(ProgramEngine, LeavesSigtermToEndTheProcessOnceItPlays)
{
    ASSERT_FALSE(testServer().empty());
    std::string printed;
    const int status = runEngineChild("sigterm", testServer(), printed);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status) << ": " << printed;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

} // namespace
