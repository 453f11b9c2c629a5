#include "audio/sdl_library.h"

#include <dlfcn.h>

#include <initializer_list>

namespace
{

// The libraries' ABI names, as the system installs them.
const char* const libraryFiles[] = {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libmpg123.so.0",
                                    "libasound.so.2"};

bool load(SdlLibrary& library)
{
    void* handles[sizeof libraryFiles / sizeof libraryFiles[0]] = {};
    std::size_t count = 0;
    for (const char* file : libraryFiles) {
        void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return false;
        handles[count++] = handle;
    }
    auto find = [&](const char* name) -> void* {
        for (void* handle : handles) {
            if (void* function = ::dlsym(handle, name))
                return function;
        }
        return nullptr;
    };
    bool complete = true;
#define MOLVIK_SDL_LIBRARY_FIND(name)                                                              \
    library.name = reinterpret_cast<decltype(library.name)>(find(#name));                          \
    complete = complete && library.name != nullptr;
    MOLVIK_SDL_LIBRARY_FUNCTIONS(MOLVIK_SDL_LIBRARY_FIND)
#undef MOLVIK_SDL_LIBRARY_FIND
    // The libraries stay loaded for the rest of the process either way:
    // SDL's threads and handlers may still run code of theirs.
    return complete;
}

} // namespace

const SdlLibrary* sdlLibrary()
{
    static SdlLibrary library;
    static const bool loaded = load(library);
    return loaded ? &library : nullptr;
}
