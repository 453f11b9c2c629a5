#include "audio/sdl_audio_engine.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "audio/audio_file.h"
#include "audio/music_file.h"
#include "audio/sdl_library.h"

namespace
{

// Set by the first start of SDL's audio; every sound comes from an engine
// whose device is open, so a sound always finds it set.
const SdlLibrary* sdl = nullptr;

// The sound that holds SDL_mixer's one music channel, whichever engine
// started it; null when none does.
SdlAudioSound* channelHolder = nullptr;

// The music that is started again whenever it ends: that of the looped sound
// holding the channel while it is neither stopped nor paused. Read on SDL's
// device thread.
std::atomic<Mix_Music*> loopedMusic{nullptr};

// The sound device SDL_mixer opened; 0 while it is closed or not known.
SDL_AudioDeviceID mixerDevice = 0;
// Whether this thread holds the device's lock to keep its thread at rest.
bool deviceResting = false;

// SDL's numbers of the sound devices open now. SDL keeps at most 16 open
// devices and never numbers one 0.
std::vector<SDL_AudioDeviceID> openDevices()
{
    std::vector<SDL_AudioDeviceID> open;
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id)
        if (sdl->SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            open.push_back(id);
    return open;
}

// SDL's device thread mixes and sends silence to the sound server ~43 times
// a second even while nothing plays, which costs as much as playing. Holding
// the device's lock stops that thread before its next mix; the server's
// stream then runs dry and the next sound starts on an empty stream, at
// once. SDL_mixer's own calls take the same lock again on this thread, so
// they go on as before.
void restDevice(bool rest)
{
    if (mixerDevice == 0 || rest == deviceResting)
        return;
    if (rest)
        sdl->SDL_LockAudioDevice(mixerDevice);
    else
        sdl->SDL_UnlockAudioDevice(mixerDevice);
    deviceResting = rest;
}

// The device rests exactly while no sound is heard: none started, the one
// that holds the channel paused, or a sound that is not looped at its end.
void restDeviceWhileSilent()
{
    restDevice(channelHolder == nullptr || sdl->Mix_PausedMusic() != 0 || sdl->Mix_PlayingMusic() == 0);
}

// The device is gone for good: the sound server went away. SDL then goes on
// calling the mixer, so the clock runs, but nothing is heard any more.
bool deviceLost()
{
    return mixerDevice != 0 && sdl->SDL_GetAudioDeviceStatus(mixerDevice) == SDL_AUDIO_STOPPED;
}

// SDL_mixer loops a file that decodes to its end by itself. A decoder that
// fails before that (junk after the last frame, a damaged frame) ends the
// music instead, and SDL_mixer then calls this on its device thread, with the
// device locked; it also calls it for Mix_HaltMusic, which we ask for only
// after clearing `loopedMusic`. Starting the music again here is allowed by
// SDL_mixer and is the one piece of our code that runs on a thread of the
// library. SDL_mixer ends its mixing pass after calling this, so a file that
// yields next to nothing is started again at most once per pass of the
// device, never in a busy loop.
void SDLCALL startLoopedMusicAgain()
{
    if (Mix_Music* music = loopedMusic.load())
        sdl->Mix_PlayMusic(music, -1);
}

// SDL_mixer opens the device once more, waiting on the sound server as long
// as that takes; any thread may ask, one at a time.
bool openMixer()
{
    const bool firstOpening = mixerDevice == 0;
    const std::vector<SDL_AudioDeviceID> openBefore = openDevices();
    // The size of the device's buffer sets how soon a sound that takes over
    // from one that plays is heard, and how often the device's thread wakes
    // to talk to the sound server, which is most of what playing costs.
    // Measured on PulseAudio: 1280 frames (29 ms at 44.1 kHz) are heard
    // 31 ms after play() with 3 wake-ups per buffer; 1024 frames, 36 ms and
    // a third more wake-ups; 1536 frames, 48 ms.
    if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1280) != 0)
        return false;
    // SDL_mixer does not say which device it opened: the one that is new.
    if (firstOpening)
    {
        for (SDL_AudioDeviceID id : openDevices())
            if (std::find(openBefore.begin(), openBefore.end(), id) == openBefore.end())
                mixerDevice = id;
    }
    return true;
}

// Starts SDL's audio unless `started`, then opens the device; a start that
// does not lead to an open device is undone, so that the next try begins
// afresh with whatever sound server is there by then.
bool openDevice(bool started)
{
    if (!started && !SdlAudioEngine::startAudio())
        return false;
    if (openMixer())
        return true;
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

class SdlAudioSound final : public AudioSound
{
public:
    explicit SdlAudioSound(Mix_Music* music) : music_(music) {}
    ~SdlAudioSound() override { release(); }

    SdlAudioSound(const SdlAudioSound&) = delete;
    SdlAudioSound& operator=(const SdlAudioSound&) = delete;

    // Takes the music channel over from whichever sound holds it.
    bool start(bool looped, bool startPaused)
    {
        if (channelHolder != nullptr)
            channelHolder->release();
        // The channel's pause flag may outlive the sound it was set for.
        sdl->Mix_ResumeMusic();
        // Set before the music starts: its decoding may end at once.
        loopedMusic = looped ? music_ : nullptr;
        if (sdl->Mix_PlayMusic(music_, looped ? -1 : 1) != 0)
        {
            loopedMusic = nullptr;
            return false;
        }
        if (startPaused)
            sdl->Mix_PauseMusic();
        channelHolder = this;
        restDeviceWhileSilent();
        return true;
    }

    void setPaused(bool paused) override
    {
        if (!holdsChannel())
            return;
        if (paused)
            sdl->Mix_PauseMusic();
        else
            sdl->Mix_ResumeMusic();
        restDeviceWhileSilent();
    }

    bool isPaused() override { return holdsChannel() && sdl->Mix_PausedMusic() != 0; }

    void stop() override { release(); }

    std::uint32_t playPosition() override
    {
        if (!holdsChannel())
            return 0;
        // The decoder's position within the file: it goes back to the start
        // at every loop and stands still while the channel is paused.
        const double seconds = sdl->Mix_GetMusicPosition(music_);
        if (!(seconds > 0.0))
            return 0;
        const double milliseconds = seconds * 1000.0;
        return milliseconds >= 4294967295.0 ? UINT32_MAX : static_cast<std::uint32_t>(milliseconds);
    }

private:
    bool holdsChannel() const { return music_ != nullptr && channelHolder == this; }

    // Silences this sound and closes its file; afterwards every call on it
    // is harmless and does nothing.
    void release()
    {
        if (music_ == nullptr)
            return;
        if (channelHolder == this)
        {
            loopedMusic = nullptr;
            sdl->Mix_HaltMusic();
            channelHolder = nullptr;
            restDeviceWhileSilent();
        }
        sdl->Mix_FreeMusic(music_);
        music_ = nullptr;
    }

    Mix_Music* music_;
};

bool SdlAudioEngine::startAudio()
{
    const SdlLibrary* library = sdlLibrary();
    if (library == nullptr)
        return false;
    sdl = library;
    // Otherwise SDL catches SIGINT and SIGTERM, and the program would no
    // longer end on them.
    library->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    quietSoundLibraries();
    // SDL counts its starts: every start is matched by one SDL_QuitSubSystem,
    // or kept for the process.
    return library->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudioEngine* SdlAudioEngine::open()
{
    if (!openDevice(false))
        return nullptr;
    auto* engine = new SdlAudioEngine();
    engine->startHeld_ = true;
    engine->adoptOpenedDevice();
    return engine;
}

SdlAudioEngine::~SdlAudioEngine()
{
    sounds_.clear();
    if (opened_)
    {
        // Closing the device waits for its thread, which must not wait for us.
        restDevice(false);
        sdl->Mix_CloseAudio();
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        if (sdl->Mix_QuerySpec(&frequency, &format, &channels) == 0)
            mixerDevice = 0;
        else
            restDeviceWhileSilent();
    }
    if (startHeld_)
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioEngine::prepare()
{
    if (opened_ || startHeld_ || starting_.pending() || opening_.pending())
        return;
    // No thread to be had: the first play() starts SDL itself.
    starting_.start(&SdlAudioEngine::startAudio);
}

void SdlAudioEngine::adoptOpenedDevice()
{
    opened_ = true;
    sdl->Mix_HookMusicFinished(startLoopedMusicAgain);
    restDeviceWhileSilent();
}

bool SdlAudioEngine::deviceReady()
{
    if (opened_)
    {
        if (!deviceLost())
            return true;
        // Its sounds end with it; the next opening is a new device, on which
        // the sound that follows starts afresh.
        for (const auto& sound : sounds_)
            sound->stop();
        restDevice(false);
        // Quick: the device's thread no longer waits on the server.
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        while (sdl->Mix_QuerySpec(&frequency, &format, &channels) != 0)
            sdl->Mix_CloseAudio();
        mixerDevice = 0;
        opened_ = false;
    }
    const auto deadline = std::chrono::steady_clock::now() + openingWait;
    if (starting_.pending())
    {
        const std::optional<bool> started = starting_.takeAnswer(deadline);
        if (!started)
            return false;
        startHeld_ = *started;
    }
    if (!opening_.pending())
    {
        // The opening owns the start from here: it keeps it or undoes it.
        const bool started = startHeld_;
        startHeld_ = false;
        if (!opening_.start([started] { return openDevice(started); }))
        {
            // No thread to be had: the opening runs here, however long.
            if (!openDevice(started))
                return false;
            startHeld_ = true;
            adoptOpenedDevice();
            return true;
        }
    }
    const std::optional<bool> opened = opening_.takeAnswer(deadline);
    if (!opened || !*opened)
        return false;
    startHeld_ = true;
    adoptOpenedDevice();
    return true;
}

AudioSound* SdlAudioEngine::play(const char* path, bool looped, bool startPaused, bool /*track*/,
                                 int /*streamMode*/)
{
    if (!isPlayableFile(path) || !deviceReady())
        return nullptr;
    Mix_Music* music = loadMusicByContent(path);
    if (music == nullptr)
        return nullptr;
    auto sound = std::make_unique<SdlAudioSound>(music);
    if (!sound->start(looped, startPaused))
        return nullptr;
    sounds_.push_back(std::move(sound));
    if (sounds_.size() > keptSounds)
        sounds_.pop_front();
    return sounds_.back().get();
}

AudioEngine* createAudioEngine()
{
    // Opening the device means loading SDL and its libraries, starting SDL's
    // audio and connecting to the sound server, which would take a third of
    // the window's start and a sixth of its memory, and hold a stream on the
    // server, for a user who may never play a sound. It is opened on the
    // first play() instead, after getting ready in the background from
    // prepare() on.
    return new SdlAudioEngine();
}
