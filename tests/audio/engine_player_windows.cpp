// Plays a file through the program's engine on Windows, for a test that
// listens at the sound server's sink from outside Wine.
//   engine_player FILE SECONDS   plays FILE looped for SECONDS; prints
//                                "playing" once its position moves and
//                                exits 0, or exits 1 when the engine
//                                refuses the file, 2 when it never moves
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "audio/audio_engine.h"
#include "platform/utf16_windows.h"

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 3;
    // The file name as the program passes one: UTF-8.
    const std::string path = utf8FromUtf16(argv[1]);
    const int milliseconds = static_cast<int>(std::wcstod(argv[2], nullptr) * 1000);

    AudioEngine* engine = createAudioEngine();
    AudioSound* sound = engine->play(path.c_str(), true, false, true, 0);
    if (sound == nullptr)
        return 1;
    int waited = 0;
    while (sound->playPosition() == 0 && waited < 3000)
    {
        ::Sleep(10);
        waited += 10;
    }
    if (sound->playPosition() == 0)
        return 2;
    std::puts("playing");
    std::fflush(stdout);
    ::Sleep(static_cast<DWORD>(milliseconds > waited ? milliseconds - waited : 0));
    sound->stop();
    return 0;
}
