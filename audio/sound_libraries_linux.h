#ifndef MOLVIK_AUDIO_SOUND_LIBRARIES_LINUX_H
#define MOLVIK_AUDIO_SOUND_LIBRARIES_LINUX_H

// A function of the libraries that sdlLibrary() loads (SDL2, SDL2_mixer,
// libmpg123, ALSA) by name; null when they cannot be had.
void* soundLibrarySymbol(const char* name);

// Sets `function` to the named function of those libraries; false when it
// cannot be had.
template <typename Function>
bool findSoundLibraryFunction(Function& function, const char* name)
{
    function = reinterpret_cast<Function>(soundLibrarySymbol(name));
    return function != nullptr;
}

#endif
