/*
 * Records what the default PulseAudio sink plays and measures it with sox. SinkRecorder starts
 * parec on the sink's monitor in its constructor, and a reader thread copies the raw 16-bit stereo
 * bytes under a mutex until the requested length is reached. collect waits for that, stops parec
 * and turns the bytes into samples. SinkRecording::measure writes the left channel to a temporary
 * raw file and parses sox's stat and stats report into a SoundMeasure. writeToneFile makes sine
 * test files through sox, with lame used for MP3.
 */
#include "tests/support/sound_probe.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>

namespace
{

constexpr int bytesPerFrame = 4; // 16-bit stereo

// Runs a command to its end; true when it exits with 0.
bool runsCleanly(const std::vector<std::string>& arguments, std::string& output)
{
    const int status = runProgram(arguments, output);
    // runProgram gives -1 when the command could not start; WIFEXITED rules out deaths by signal.
    return status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The number after `label` on the line that starts with it (leading blanks
// aside); "-inf" reads as minus infinity; NaN when there is no such line.
double valueAfter(const std::string& text, const std::string& label)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        const std::size_t start = line.find_first_not_of(' ');
        // The label is compared at the first non-blank, so its inner spacing must match sox's
        // report exactly.
        if (start == std::string::npos || line.compare(start, label.size(), label) != 0)
            continue;
        const std::string rest = line.substr(start + label.size());
        // Checked before strtod; e.g. "RMS Tr dB   -inf" gives minus infinity, which measure turns
        // into 0.
        if (rest.find("-inf") != std::string::npos)
            return -INFINITY;
        return std::strtod(rest.c_str(), nullptr);
    }
    return NAN;
}

std::string temporaryDirectory()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

} // namespace

double SinkRecording::seconds() const
{
    // Samples are interleaved left and right, so 2·rate samples give 1.0 second.
    return static_cast<double>(samples.size() / 2) / rate;
}

SoundMeasure SinkRecording::measure(double fromSeconds, double toSeconds, double windowSeconds) const
{
    SoundMeasure result;
    const std::size_t frames = samples.size() / 2;
    // Clamps negative times to frame 0 and times past the end to the frame count, truncating in
    // between.
    const auto frameAt = [frames](double at) {
        return std::min(frames, static_cast<std::size_t>(std::max(0.0, at) * rate));
    };
    const std::size_t first = frameAt(fromSeconds);
    const std::size_t last = toSeconds < 0 ? frames : frameAt(toSeconds);
    // An empty or reversed range returns the SoundMeasure as default-constructed.
    if (first >= last)
        return result;

    // Only the left channel is kept, so sox is given mono data.
    std::vector<std::int16_t> left;
    left.reserve(last - first);
    for (std::size_t frame = first; frame < last; ++frame)
        left.push_back(samples[frame * 2]);

    std::string path = temporaryDirectory() + "/molvik-sound-XXXXXX";
    const int file = ::mkstemp(path.data());
    if (file < 0)
        return result;
    const std::size_t bytes = left.size() * sizeof left[0];
    // A short write counts as failure; the file is still removed below.
    const bool written = ::write(file, left.data(), bytes) == static_cast<ssize_t>(bytes);
    ::close(file);

    std::string report;
    char window[32];
    // The window is held to 0.01–10 s and printed to four decimals; e.g. 0.05 becomes "0.0500".
    std::snprintf(window, sizeof window, "%.4f", std::clamp(windowSeconds, 0.01, 10.0));
    // sox prints its stat and stats reports on stderr, which runProgram merges into the report
    // text.
    const bool measured =
        written && runsCleanly({"sox", "-t", "raw", "-r", std::to_string(rate), "-e", "signed", "-b", "16",
                                "-c", "1", path, "-n", "stat", "stats", "-w", window},
                               report);
    ::unlink(path.c_str());
    if (!measured)
        return result;

    const double rms = valueAfter(report, "RMS     amplitude:");
    const double frequency = valueAfter(report, "Rough   frequency:");
    const double troughDb = valueAfter(report, "RMS Tr dB");
    // If any one line is missing, nothing is filled in rather than a partial result.
    if (std::isnan(rms) || std::isnan(frequency) || std::isnan(troughDb))
        return result;
    result.rms = rms;
    result.roughFrequency = frequency;
    // Decibels to amplitude: e.g. -20 dB gives 10^(-1) = 0.1; silence (-inf) gives 0 directly.
    result.quietestWindowRms = std::isinf(troughDb) ? 0.0 : std::pow(10.0, troughDb / 20.0);
    return result;
}

// Shared by the owning thread and the reader thread, with mutex guarding bytes and the three
// flags. It lives on the heap and is joined in stopParec before it is destroyed, so the reader's
// raw pointer stays valid.
struct SinkRecorder::State
{
    ChildProcess parec;
    std::thread reader;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<char> bytes;
    std::size_t bytesWanted = 0;
    bool flowing = false;
    bool ended = false;
    bool collected = false;

    void read()
    {
        char buffer[8192];
        for (;;)
        {
            // The read happens outside the lock, so a waiting collect is never held up by a
            // blocked read.
            const ssize_t count = ::read(parec.output, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR)
                continue;
            std::lock_guard<std::mutex> lock(mutex);
            if (count <= 0 || bytes.size() >= bytesWanted)
            {
                ended = true;
                changed.notify_all();
                return;
            }
            // Capped so bytes never exceed bytesWanted; e.g. wanting 10000 with 8000 held, an
            // 8192-byte read adds 2000.
            const std::size_t take = std::min(static_cast<std::size_t>(count), bytesWanted - bytes.size());
            bytes.insert(bytes.end(), buffer, buffer + take);
            flowing = true;
            // Stops as soon as the buffer is full, without waiting for end-of-file.
            if (bytes.size() >= bytesWanted)
                ended = true;
            changed.notify_all();
            if (ended)
                return;
        }
    }

    // Order matters: ending parec closes the pipe's write end, so the reader's read returns and
    // the thread can be joined. Only then is the descriptor closed, so the thread never reads a
    // closed one. The fields are reset, so a second call does nothing.
    void stopParec()
    {
        if (parec.pid > 0)
        {
            ::kill(parec.pid, SIGTERM);
            int status;
            while (::waitpid(parec.pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            parec.pid = -1;
        }
        if (reader.joinable())
            reader.join();
        if (parec.output >= 0)
        {
            ::close(parec.output);
            parec.output = -1;
        }
    }
};

SinkRecorder::SinkRecorder(double seconds) : state_(std::make_unique<State>())
{
    // Truncated to whole frames, then 4 bytes per frame.
    state_->bytesWanted = static_cast<std::size_t>(seconds * SinkRecording::rate) * bytesPerFrame;
    // Short fragments, so that data flows (and the recording starts) at once.
    state_->parec =
        startProgram({"parec", "--device=@DEFAULT_MONITOR@", "--format=s16le",
                      "--rate=" + std::to_string(SinkRecording::rate), "--channels=2", "--latency-msec=10"},
                     ChildErrors::Inherited);
    // No thread is started; collect reports the failure.
    if (state_->parec.pid < 0)
        return;
    state_->reader = std::thread([state = state_.get()] { state->read(); });
    std::unique_lock<std::mutex> lock(state_->mutex);
    // Blocks until the first bytes arrive or parec ends, up to 20 s, so sound played afterwards is
    // caught from its start.
    state_->changed.wait_for(lock, std::chrono::seconds(20),
                             [this] { return state_->flowing || state_->ended; });
}

SinkRecorder::~SinkRecorder()
{
    // Stops parec and joins the reader even when collect was never called.
    state_->stopParec();
}

SinkRecording SinkRecorder::collect()
{
    SinkRecording recording;
    if (state_->collected)
    {
        recording.error = "the recording was collected already";
        return recording;
    }
    state_->collected = true;
    if (state_->parec.pid < 0)
    {
        recording.error = "parec could not be started";
        return recording;
    }
    {
        // Generous: under load parec may fall behind, never ahead.
        const auto wanted = std::chrono::duration<double>(static_cast<double>(state_->bytesWanted) /
                                                          bytesPerFrame / SinkRecording::rate);
        std::unique_lock<std::mutex> lock(state_->mutex);
        state_->changed.wait_for(lock, wanted + std::chrono::seconds(30), [this] { return state_->ended; });
    }
    // parec keeps running past the wanted length unless stopped.
    state_->stopParec();
    // A short recording is reported as an error, never returned as partial samples.
    if (state_->bytes.size() < state_->bytesWanted)
    {
        recording.error = "parec delivered " + std::to_string(state_->bytes.size()) + " of " +
                          std::to_string(state_->bytesWanted) + " bytes";
        return recording;
    }
    // memcpy copies the bytes into int16 samples without casting the char buffer.
    recording.samples.resize(state_->bytes.size() / sizeof(std::int16_t));
    std::memcpy(recording.samples.data(), state_->bytes.data(),
                recording.samples.size() * sizeof(std::int16_t));
    recording.recorded = true;
    return recording;
}

SinkRecording recordSink(double seconds)
{
    SinkRecorder recorder(seconds);
    return recorder.collect();
}

bool writeToneFile(const std::string& path, double hz, double seconds)
{
    // 44100 Hz stereo 16-bit at half amplitude; sox takes the file type from the target's
    // extension.
    const auto synthesize = [&](const std::string& target) {
        std::string output;
        return runsCleanly({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", target, "synth",
                            std::to_string(seconds), "sine", std::to_string(hz), "vol", "0.5"},
                           output);
    };
    const std::size_t dot = path.rfind('.');
    // Only a path ending exactly in ".mp3" takes the lame route; e.g. "a.MP3" goes to sox
    // directly.
    if (dot == std::string::npos || path.compare(dot, std::string::npos, ".mp3") != 0)
        return synthesize(path);
    // sox's own MP3 writer leaves out the header that tells the decoder the
    // encoder's padding, so a looped file would pause at every join; lame
    // writes it.
    const std::string wave = path + ".wav";
    std::string output;
    // lame runs only if synthesis succeeded, and the WAV file is removed either way.
    const bool written = synthesize(wave) && runsCleanly({"lame", "--quiet", wave, path}, output);
    ::unlink(wave.c_str());
    return written;
}
