#ifndef MOLVIK_AUDIO_SDL_AUDIO_ENGINE_H
#define MOLVIK_AUDIO_SDL_AUDIO_ENGINE_H

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>

#include "audio/audio_engine.h"
#include "audio/background_task.h"

class SdlAudioSound;

// The engine over SDL2_mixer's music channel, which holds one sound for the
// whole process: a newly started sound takes it over, and every older sound
// then behaves as a stopped one (it never touches the newer sound).
//
// Handle lifetime: the engine owns every sound it returns and keeps the
// sounds of the last `keptSounds` successful play() calls; starting one more
// frees the oldest. So a handle stays safe to call until two newer sounds
// have started, which covers "stop the previous sound, then play the next".
// A play() that returns null frees no handle.
//
// Each engine opens the device once more (SDL counts the openings); the
// music channel and who holds it are shared by all engines of the process.
// While no sound is heard (none started, paused, stopped) the device's
// thread rests and costs no CPU; the next sound wakes it.
//
// The sound server may go away or stop answering at any time. Opening the
// device waits on it, so the opening runs on a thread of its own and play()
// waits for it `openingWait` at most; a play() that finds the device lost
// (the server went away) opens it anew the same way. Until the device is
// open, play() returns null and the next play() tries again. Reopening
// closes every engine's opening; the program has one engine.
class SdlAudioEngine final : public AudioEngine
{
public:
    static constexpr std::size_t keptSounds = 3;
    static constexpr std::chrono::milliseconds openingWait{400};

    // Loads SDL and starts its audio: most of the time that opening the
    // device takes, which may be spent ahead of it on any thread. False when
    // no sound device can be had.
    static bool startAudio();

    // Opens the default sound device now, waiting as long as that takes;
    // null when none can be had.
    static SdlAudioEngine* open();

    // An engine that opens the default sound device on its first play().
    SdlAudioEngine() = default;

    // Frees this engine's sounds and closes its opening of the device.
    ~SdlAudioEngine() override;

    AudioSound* play(const char* path, bool looped, bool startPaused, bool track, int streamMode) override;

    // Starts SDL's audio in the background, so that the first play() is quick.
    void prepare() override;

    // How many handles the engine still holds (never more than keptSounds).
    std::size_t heldSoundCount() const { return sounds_.size(); }

private:
    // Whether the device is open and heard; otherwise opens it, waiting
    // `openingWait` at most.
    bool deviceReady();
    void adoptOpenedDevice();

    std::deque<std::unique_ptr<SdlAudioSound>> sounds_;
    // Whether this engine holds an opening of the device.
    bool opened_ = false;
    // Whether this engine holds a start of SDL's audio besides its opening.
    bool startHeld_ = false;
    BackgroundTask starting_;
    BackgroundTask opening_;
};

#endif
