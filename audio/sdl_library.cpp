#include "audio/sdl_library.h"
#include "audio/sound_libraries_linux.h"

#include <dlfcn.h>

#include <alsa/asoundlib.h>

namespace
{

// The libraries' ABI names, as the system installs them.
const char* const libraryFiles[] = {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libmpg123.so.0",
                                    "libasound.so.2"};
const std::size_t libraryCount = sizeof libraryFiles / sizeof libraryFiles[0];

// Loaded on the first call and kept for the process either way: SDL's
// threads and handlers may still run code of theirs. Null when any is
// missing.
void* const* handles()
{
    static void* loaded[libraryCount] = {};
    static const bool complete = [] {
        for (std::size_t i = 0; i < libraryCount; ++i)
        {
            loaded[i] = ::dlopen(libraryFiles[i], RTLD_NOW | RTLD_LOCAL);
            if (loaded[i] == nullptr)
                return false;
        }
        return true;
    }();
    return complete ? loaded : nullptr;
}

bool load(SdlLibrary& library)
{
    bool complete = true;
#define MOLVIK_SDL_LIBRARY_FIND(name) complete = findSoundLibraryFunction(library.name, #name) && complete;
    MOLVIK_SDL_LIBRARY_FUNCTIONS(MOLVIK_SDL_LIBRARY_FIND)
#undef MOLVIK_SDL_LIBRARY_FIND
    return complete;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...)
{
}

} // namespace

void* soundLibrarySymbol(const char* name)
{
    void* const* loaded = handles();
    if (loaded == nullptr)
        return nullptr;
    for (std::size_t i = 0; i < libraryCount; ++i)
    {
        if (void* function = ::dlsym(loaded[i], name))
            return function;
    }
    return nullptr;
}

const SdlLibrary* sdlLibrary()
{
    static SdlLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}

void quietSoundLibraries()
{
    // Without a sound server SDL falls back to ALSA, whose library would
    // then print its failures.
    decltype(&::snd_lib_error_set_handler) setHandler;
    if (findSoundLibraryFunction(setHandler, "snd_lib_error_set_handler"))
        setHandler(ignoreAlsaError);
}
