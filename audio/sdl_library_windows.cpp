#include "audio/sdl_library.h"

// Linked in: nothing to load, nothing that can be missing.
const SdlLibrary* sdlLibrary()
{
    static const SdlLibrary library = {
#define MOLVIK_SDL_LIBRARY_ENTRY(name) &::name,
        MOLVIK_SDL_LIBRARY_FUNCTIONS(MOLVIK_SDL_LIBRARY_ENTRY)
#undef MOLVIK_SDL_LIBRARY_ENTRY
    };
    return &library;
}

// SDL's Windows sound output and SDL_mixer's built-in decoders print nothing.
void quietSoundLibraries()
{
}
