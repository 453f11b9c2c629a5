#ifndef MOLVIK_TESTS_TOOLS_CLOSE_REQUEST_H
#define MOLVIK_TESTS_TOOLS_CLOSE_REQUEST_H

#include <X11/Xlib.h>

// Asks a top-level X window to close, as a window manager's close button
// does: a WM_DELETE_WINDOW client message, `count` times back to back.
// Without a window manager (the tests run Xvfb bare) nothing else delivers
// such a request.
inline void sendCloseRequest(Display* display, Window window, int count = 1)
{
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
}

#endif
