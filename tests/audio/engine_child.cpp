// Runs the program's engine in a process of its own, for what a test cannot
// see or undo in its own process (which libraries are loaded, no sound
// server, a signal).
//   engine_child play FILE      creates the engine and plays FILE twice,
//                               printing a line at each step (see below);
//                               exits 0
//   engine_child prepare FILE   the same, with prepare() asked first and its
//                               loading waited for
//   engine_child sigterm FILE   creates the engine, plays FILE and raises
//                               SIGTERM; exits 3 without a sound, 4 if the
//                               signal did not end it
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <unistd.h>

#include "audio/audio_engine.h"

namespace
{

bool mixerLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
    {
        if (line.find("libSDL2_mixer") != std::string::npos)
            return true;
    }
    return false;
}

void printLoaded()
{
    std::puts(mixerLoaded() ? "loaded" : "not loaded");
}

// "playing" once the sound's position moves within three seconds.
void printPlaying(AudioSound* sound)
{
    for (int wait = 0; wait < 300; ++wait)
    {
        if (sound->playPosition() > 0)
        {
            std::puts("playing");
            return;
        }
        ::usleep(10000);
    }
    std::puts("silent");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const char* file = argv[2];
    AudioEngine* engine = createAudioEngine();
    if (engine == nullptr)
        return 5;
    const bool prepare = std::strcmp(argv[1], "prepare") == 0;
    if (prepare || std::strcmp(argv[1], "play") == 0)
    {
        printLoaded();
        if (prepare)
        {
            engine->prepare();
            for (int wait = 0; wait < 1000 && !mixerLoaded(); ++wait)
                ::usleep(10000);
            printLoaded();
        }
        for (int time = 0; time < 2; ++time)
        {
            AudioSound* sound = engine->play(file, true, false, true, 0);
            std::puts(sound != nullptr ? "sound" : "none");
            printLoaded();
            if (sound != nullptr)
            {
                printPlaying(sound);
                sound->stop();
            }
        }
        return 0;
    }
    if (std::strcmp(argv[1], "sigterm") == 0)
    {
        if (engine->play(file, true, false, true, 0) == nullptr)
            return 3;
        std::raise(SIGTERM);
        ::sleep(2);
        return 4;
    }
    return 2;
}
