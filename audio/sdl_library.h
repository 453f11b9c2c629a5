#ifndef MOLVIK_AUDIO_SDL_LIBRARY_H
#define MOLVIK_AUDIO_SDL_LIBRARY_H

#include <SDL.h>
#include <SDL_mixer.h>

// Every function the engine calls of SDL2 and SDL2_mixer.
#define MOLVIK_SDL_LIBRARY_FUNCTIONS(X)                                                                      \
    X(SDL_SetHint)                                                                                           \
    X(SDL_InitSubSystem)                                                                                     \
    X(SDL_QuitSubSystem)                                                                                     \
    X(SDL_GetAudioDeviceStatus)                                                                              \
    X(SDL_LockAudioDevice)                                                                                   \
    X(SDL_UnlockAudioDevice)                                                                                 \
    X(Mix_OpenAudio)                                                                                         \
    X(Mix_CloseAudio)                                                                                        \
    X(Mix_QuerySpec)                                                                                         \
    X(SDL_RWFromFile)                                                                                        \
    X(SDL_AllocRW)                                                                                           \
    X(SDL_FreeRW)                                                                                            \
    X(SDL_WasInit)                                                                                           \
    X(Mix_LoadMUSType_RW)                                                                                    \
    X(Mix_HookMusicFinished)                                                                                 \
    X(Mix_FreeMusic)                                                                                         \
    X(Mix_PlayMusic)                                                                                         \
    X(Mix_HaltMusic)                                                                                         \
    X(Mix_PauseMusic)                                                                                        \
    X(Mix_ResumeMusic)                                                                                       \
    X(Mix_PausedMusic)                                                                                       \
    X(Mix_PlayingMusic)                                                                                      \
    X(Mix_GetMusicPosition)

// On Linux SDL2_mixer brings some thirty libraries with it (its decoders,
// MIDI and tracker players, JACK, libsndfile and more), which take a large
// share of a start's time and memory: they are loaded at run time, the first
// time a sound is wanted, rather than with the program. On Windows SDL2 and
// SDL2_mixer, with its built-in decoders only, are linked in.
struct SdlLibrary
{
#define MOLVIK_SDL_LIBRARY_MEMBER(name) decltype(&::name) name;
    MOLVIK_SDL_LIBRARY_FUNCTIONS(MOLVIK_SDL_LIBRARY_MEMBER)
#undef MOLVIK_SDL_LIBRARY_MEMBER
};

// Loads the libraries on the first call and keeps them for the process; null
// when a library or one of its functions cannot be had. Safe from any thread.
const SdlLibrary* sdlLibrary();

// Keeps the libraries under SDL from printing their failures on stderr: the
// program runs on silently without sound instead.
void quietSoundLibraries();

#endif
