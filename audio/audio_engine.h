#ifndef MOLVIK_AUDIO_AUDIO_ENGINE_H
#define MOLVIK_AUDIO_AUDIO_ENGINE_H

#include <cstdint>

// One started sound. Every call comes from the GUI thread.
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
// engine reclaims the sounds that the program no longer holds.
class AudioEngine
{
public:
    virtual ~AudioEngine() = default;

    // Starts the file at once; returns null for anything that cannot be
    // played (missing, empty, undecodable, a directory). The path is read
    // only during the call. `streamMode` is always 0 here.
    virtual AudioSound* play(const char* path, bool looped, bool startPaused, bool track,
                             int streamMode) = 0;
};

// Creates the engine on the default sound device, or returns null when no
// device can be had.
AudioEngine* createAudioEngine();

#endif
