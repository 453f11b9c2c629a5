#include "app/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

void preloadFonts()
{
    static std::once_flag started;
    // fontconfig is thread-safe: whoever asks first while the reading goes on
    // reads for itself, and one reading is kept. The thread ends with it.
    std::call_once(started, [] { std::thread([] { FcInit(); }).detach(); });
}
