// Asks a top-level X window to close, as a window manager's close button
// does (see close_request.h).
//
//   send_close_request WINDOW_ID [COUNT]
//
// WINDOW_ID is decimal or 0x-hex (as xdotool prints it); COUNT requests are
// sent back to back (default 1). Exits 1 when the display cannot be opened.
#include <cstdio>
#include <cstdlib>

#include "close_request.h"

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s WINDOW_ID [COUNT]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1;
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int count = argc > 2 ? std::atoi(argv[2]) : 1;
    sendCloseRequest(display, window, count);
    XCloseDisplay(display);
    return 0;
}
