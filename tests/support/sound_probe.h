#ifndef MOLVIK_TESTS_SOUND_PROBE_H
#define MOLVIK_TESTS_SOUND_PROBE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// Records what reaches the test sound server's default sink (its monitor,
// with parec) and measures it with sox. The test command starts that server
// with a null sink and points PULSE_SERVER at it.

// What sox `stat` / `stats` says of a stretch of a recording (left channel).
struct SoundMeasure
{
    // RMS amplitude, 0 (silence) to 1 (full scale).
    double rms = 0.0;
    // Rough frequency in Hz; meaningful for a single tone only.
    double roughFrequency = 0.0;
    // RMS amplitude of the quietest window (see SinkRecording::measure); a
    // gap in a sound shows as a value near 0.
    double quietestWindowRms = 0.0;
};

// 16-bit stereo at 44.1 kHz, from the moment the recorder received its
// first data.
struct SinkRecording
{
    static constexpr int rate = 44100;

    // False when nothing could be recorded; `error` says why.
    bool recorded = false;
    std::string error;
    // Interleaved left and right samples.
    std::vector<std::int16_t> samples;

    double seconds() const;
    // Measures the stretch from `fromSeconds` to `toSeconds` (clipped to the
    // recording; a negative `toSeconds` means its end). `windowSeconds` is
    // the window of quietestWindowRms, 0.01 to 10 (sox's limits). A failed
    // measurement is all zeros.
    SoundMeasure measure(double fromSeconds = 0.0, double toSeconds = -1.0,
                         double windowSeconds = 0.05) const;
};

// Records in the background: the constructor returns once data flows (or
// fails, which `collect` then reports), so whatever the caller does next is
// on the recording; meanwhile the caller may run an event loop.
class SinkRecorder
{
public:
    explicit SinkRecorder(double seconds);
    ~SinkRecorder();

    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    // Waits until the recording is complete and hands it over; call once.
    SinkRecording collect();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Records for `seconds` from now and returns the recording.
SinkRecording recordSink(double seconds);

// Writes a sine tone of `hz` lasting `seconds`, stereo at 44.1 kHz with
// amplitude 0.5, to `path`; the file's extension picks the format (.wav,
// .mp3, .ogg, .flac). An MP3 carries the header that lets it loop without a
// gap. Returns false when sox or lame fails.
bool writeToneFile(const std::string& path, double hz, double seconds);

#endif
