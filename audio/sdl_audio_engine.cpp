#include "audio/sdl_audio_engine.h"

#include <sys/stat.h>

#include <algorithm>
#include <future>
#include <system_error>
#include <vector>

#include "audio/mpeg_check.h"
#include "audio/sdl_library.h"

namespace
{

// Set by the first engine that opens the device; every sound comes from an
// engine, so a sound always finds it set.
const SdlLibrary* sdl = nullptr;

// The sound that holds SDL_mixer's one music channel, whichever engine
// started it; null when none does.
SdlAudioSound* channelHolder = nullptr;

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

// A plain, non-empty file: a directory, a pipe or a device could block or
// never end, and an empty file holds nothing to play.
bool isPlayableFile(const char* path)
{
    struct stat info;
    return path != nullptr && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// Without a sound server SDL falls back to ALSA, whose library would then
// print its failures on stderr; the program runs on silently instead.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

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
        if (sdl->Mix_PlayMusic(music_, looped ? -1 : 1) != 0)
            return false;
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
        if (channelHolder == this) {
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
    // Otherwise SDL catches SIGINT and SIGTERM, and the program would no
    // longer end on them.
    library->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    library->snd_lib_error_set_handler(ignoreAlsaError);
    // SDL counts its starts: every start is matched by one SDL_QuitSubSystem,
    // or kept for the process.
    return library->SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

SdlAudioEngine* SdlAudioEngine::open()
{
    if (!startAudio())
        return nullptr;
    sdl = sdlLibrary();
    const bool firstOpening = mixerDevice == 0;
    const std::vector<SDL_AudioDeviceID> openBefore = openDevices();
    // The size of the device's buffer sets how soon a sound that takes over
    // from one that plays is heard, and how often the device's thread wakes
    // to talk to the sound server, which is most of what playing costs.
    // Measured on PulseAudio: 1280 frames (29 ms at 44.1 kHz) are heard
    // 31 ms after play() with 3 wake-ups per buffer; 1024 frames, 36 ms and
    // a third more wake-ups; 1536 frames, 48 ms.
    if (sdl->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1280) != 0) {
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // SDL_mixer does not say which device it opened: the one that is new.
    if (firstOpening) {
        for (SDL_AudioDeviceID id : openDevices())
            if (std::find(openBefore.begin(), openBefore.end(), id) == openBefore.end())
                mixerDevice = id;
    }
    restDeviceWhileSilent();
    return new SdlAudioEngine();
}

SdlAudioEngine::~SdlAudioEngine()
{
    sounds_.clear();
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
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSound* SdlAudioEngine::play(const char* path, bool looped, bool startPaused, bool /*track*/,
                                 int /*streamMode*/)
{
    if (!isPlayableFile(path))
        return nullptr;
    if (isNamedAsMpegAudio(path) && !holdsMpegAudio(path))
        return nullptr;
    Mix_Music* music = sdl->Mix_LoadMUS(path);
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

namespace
{

// The engine the program creates before its window. Opening the device means
// loading SDL and its libraries, starting SDL's audio and connecting to the
// sound server, which would take a third of the window's start and a sixth of
// its memory, and hold a stream on the server, for a user who may never play
// a sound. It is opened on the first play() instead, after getting ready in
// the background from prepare() on; the outcome holds for the rest of the
// process, as for a device opened at start.
class OnDemandAudioEngine final : public AudioEngine
{
public:
    void prepare() override
    {
        if (openTried_ || started_.valid())
            return;
        try {
            started_ = std::async(std::launch::async, &SdlAudioEngine::startAudio);
        } catch (const std::system_error&) {
            // No thread to be had: the first play() starts SDL itself.
        }
    }

    AudioSound* play(const char* path, bool looped, bool startPaused, bool track, int streamMode) override
    {
        if (!openTried_) {
            openTried_ = true;
            // The rest of the opening runs here: the device's lock, which
            // keeps it at rest, belongs to this thread. The start that
            // prepare() began stays counted for the process.
            const bool started = !started_.valid() || started_.get();
            if (started)
                device_.reset(SdlAudioEngine::open());
        }
        return device_ ? device_->play(path, looped, startPaused, track, streamMode) : nullptr;
    }

private:
    bool openTried_ = false;
    // The start that prepare() began; destroying it waits for its end.
    std::future<bool> started_;
    std::unique_ptr<SdlAudioEngine> device_;
};

} // namespace

AudioEngine* createAudioEngine()
{
    return new OnDemandAudioEngine();
}
