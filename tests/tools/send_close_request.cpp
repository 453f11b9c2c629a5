// Asks a top-level X window to close, as a window manager's close button
// does: a WM_DELETE_WINDOW client message. Without a window manager (the
// tests run Xvfb bare) nothing else delivers such a request.
//
//   send_close_request WINDOW_ID [COUNT]
//
// WINDOW_ID is decimal or 0x-hex (as xdotool prints it); COUNT requests are
// sent back to back (default 1). Exits 1 when the display cannot be opened.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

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

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    for (int i = 0; i < count; ++i)
        XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
