#ifndef MOLVIK_AUDIO_AUDIO_ENGINE_H
#define MOLVIK_AUDIO_AUDIO_ENGINE_H

#include <cstdint>

// One started sound. Every call comes from the GUI thread.
//
// A sound stops when stop() is called or when a newer sound starts (the
// sound device has one music channel); a stopped sound never sounds again:
// setPaused does nothing, isPaused is false, playPosition is 0.
class AudioSound
{
public:
    virtual ~AudioSound() = default;

    // true pauses, false resumes; asked only of a sound that plays or is paused.
    virtual void setPaused(bool paused) = 0;
    virtual bool isPaused() = 0;
    // Harmless on a sound that is stopped already.
    virtual void stop() = 0;
    // Position within the file in milliseconds; drops back at each loop and
    // holds while paused.
    virtual std::uint32_t playPosition() = 0;
};

// The sound engine. The program never releases the engine or a sound: the
// engine owns the sounds and reclaims those that the program no longer
// holds. A sound stays safe to call until two newer sounds have started.
class AudioEngine
{
public:
    virtual ~AudioEngine() = default;

    // Starts the file at once, in place of the sound that plays; returns
    // null for anything that cannot be played (missing, empty, undecodable,
    // not a plain file), whatever its name says, and while no sound device
    // can be had. A file that cannot be opened or decoded leaves the sound
    // that plays alone. A looped sound starts again from its beginning
    // whenever its decoding ends, also when the file's tail is damaged. The
    // path is the file name's bytes, read only during the call. `track` and
    // `streamMode` (always true and 0 here) change nothing.
    virtual AudioSound* play(const char* path, bool looped, bool startPaused, bool track, int streamMode) = 0;

    // Starts getting the sound device ready in the background and returns at
    // once, so that a play() that follows is quick. play() does not need it.
    virtual void prepare() {}
};

// Creates the engine for the default sound device, which it opens on its
// first play(). A play() waits on the sound server for half a second at
// most: when no device can be had by then, or the server went away, it
// returns null, and the next play() tries again. SIGINT and SIGTERM keep
// their usual effect.
AudioEngine* createAudioEngine();

#endif
