#ifndef MOLVIK_AUDIO_SDL_LIBRARY_H
#define MOLVIK_AUDIO_SDL_LIBRARY_H

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
// Plain names: the engine passes libmpg123 no file offsets.
#define MPG123_NO_LARGENAME
#include <mpg123.h>

// Every function the engine calls of SDL2, SDL2_mixer, libmpg123 and ALSA.
#define MOLVIK_SDL_LIBRARY_FUNCTIONS(X)                                                            \
    X(SDL_SetHint)                                                                                 \
    X(SDL_InitSubSystem)                                                                           \
    X(SDL_QuitSubSystem)                                                                           \
    X(SDL_GetAudioDeviceStatus)                                                                    \
    X(SDL_LockAudioDevice)                                                                         \
    X(SDL_UnlockAudioDevice)                                                                       \
    X(Mix_OpenAudio)                                                                               \
    X(Mix_CloseAudio)                                                                              \
    X(Mix_QuerySpec)                                                                               \
    X(SDL_RWFromFile)                                                                              \
    X(SDL_AllocRW)                                                                                 \
    X(SDL_FreeRW)                                                                                  \
    X(SDL_WasInit)                                                                                 \
    X(Mix_LoadMUSType_RW)                                                                          \
    X(Mix_HookMusicFinished)                                                                       \
    X(Mix_FreeMusic)                                                                               \
    X(Mix_PlayMusic)                                                                               \
    X(Mix_HaltMusic)                                                                               \
    X(Mix_PauseMusic)                                                                              \
    X(Mix_ResumeMusic)                                                                             \
    X(Mix_PausedMusic)                                                                             \
    X(Mix_PlayingMusic)                                                                            \
    X(Mix_GetMusicPosition)                                                                        \
    X(snd_lib_error_set_handler)                                                                   \
    X(mpg123_init)                                                                                 \
    X(mpg123_new)                                                                                  \
    X(mpg123_param)                                                                                \
    X(mpg123_open)                                                                                 \
    X(mpg123_getformat)                                                                            \
    X(mpg123_length)                                                                               \
    X(mpg123_seek)                                                                                 \
    X(mpg123_framebyframe_next)                                                                    \
    X(mpg123_framepos)                                                                             \
    X(mpg123_info2)                                                                                \
    X(mpg123_close)                                                                                \
    X(mpg123_delete)

// SDL2_mixer brings some thirty libraries with it (its decoders, MIDI and
// tracker players, JACK, libsndfile and more), which take a large share of a
// start's time and memory. They are loaded at run time, the first time a
// sound is wanted, rather than with the program.
struct SdlLibrary
{
#define MOLVIK_SDL_LIBRARY_MEMBER(name) decltype(&::name) name;
    MOLVIK_SDL_LIBRARY_FUNCTIONS(MOLVIK_SDL_LIBRARY_MEMBER)
#undef MOLVIK_SDL_LIBRARY_MEMBER
};

// Loads the libraries on the first call and keeps them for the process; null
// when a library or one of its functions cannot be had. Safe from any thread.
const SdlLibrary* sdlLibrary();

#endif
