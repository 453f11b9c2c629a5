#include "app/font_preload.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <thread>

void preloadFonts()
{
    static std::once_flag started;
    // Besides the audio layer's, the program's only thread of its own: it
    // calls nothing of wxWidgets or GTK and nobody waits for it, so the GUI
    // thread's work stays as it would be without it, only sooner. fontconfig
    // is thread-safe: whoever asks first while the reading goes on reads for
    // itself, and one reading is kept. The thread ends with the reading.
    std::call_once(started, [] { std::thread([] { FcInit(); }).detach(); });
}
