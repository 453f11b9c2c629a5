// Runs the engine's creation in a process of its own, for what a test cannot
// undo in its own process (no sound server, a signal).
//   engine_child create    prints "engine" or "none", exits 0
//   engine_child sigterm   creates the engine and raises SIGTERM; exits 3
//                          without an engine, 4 if the signal did not end it
#include <csignal>
#include <cstdio>
#include <cstring>

#include <unistd.h>

#include "audio/audio_engine.h"

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    AudioEngine* engine = createAudioEngine();
    if (std::strcmp(argv[1], "create") == 0) {
        std::puts(engine != nullptr ? "engine" : "none");
        return 0;
    }
    if (std::strcmp(argv[1], "sigterm") == 0) {
        if (engine == nullptr)
            return 3;
        std::raise(SIGTERM);
        ::sleep(2);
        return 4;
    }
    return 2;
}
