#ifndef MOLVIK_AUDIO_SDL_AUDIO_ENGINE_H
#define MOLVIK_AUDIO_SDL_AUDIO_ENGINE_H

#include <cstddef>
#include <deque>
#include <memory>

#include "audio/audio_engine.h"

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
class SdlAudioEngine final : public AudioEngine
{
public:
    static constexpr std::size_t keptSounds = 3;

    // Loads SDL and starts its audio: most of the time that open() takes,
    // which may be spent ahead of it on any thread. False when no sound
    // device can be had.
    static bool startAudio();

    // Opens the default sound device; null when none can be had.
    static SdlAudioEngine* open();

    // Frees this engine's sounds and closes its opening of the device.
    ~SdlAudioEngine() override;

    AudioSound* play(const char* path, bool looped, bool startPaused, bool track,
                     int streamMode) override;

    // How many handles the engine still holds (never more than keptSounds).
    std::size_t heldSoundCount() const { return sounds_.size(); }

private:
    SdlAudioEngine() = default;

    std::deque<std::unique_ptr<SdlAudioSound>> sounds_;
};

#endif
