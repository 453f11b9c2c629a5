// Starts programs under X and measures, for each run, the time from just
// before the process is created to the mapping of its top-level window, and
// the process's peak memory (max RSS) once it has been closed.
//
//   startup_bench RUNS NAME=PROGRAM [NAME=PROGRAM ...]
//
// Programs are started in turn (one of each per round) so that they share the
// machine's state; prints one line per run: NAME MILLISECONDS MAXRSS_KB.
// A run whose window does not appear within 30 s prints NAME timeout.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/tools/close_request.h"

namespace
{
using Clock = std::chrono::steady_clock;

long windowPid(Display* display, Window window)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                           &data) == Success &&
        data)
    {
        if (items == 1 && format == 32)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// Waits for the next top-level window of `pid` to be mapped.
Window waitForMap(Display* display, pid_t pid, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(display);
    while (Clock::now() < deadline)
    {
        while (XPending(display))
        {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect &&
                windowPid(display, event.xmap.window) == pid)
                return event.xmap.window;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval wait{0, 20000};
        select(fd + 1, &readable, nullptr, nullptr, &wait);
    }
    return None;
}

// Ends the process, asking first; returns its max RSS in kB.
long reap(pid_t pid, Clock::time_point deadline)
{
    rusage usage{};
    int status = 0;
    while (wait4(pid, &status, WNOHANG, &usage) == 0)
    {
        if (Clock::now() > deadline)
        {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            return -1;
        }
        usleep(5000);
    }
    return usage.ru_maxrss;
}

void runOnce(Display* display, const std::string& name, const std::string& program)
{
    XSync(display, False);
    while (XPending(display))
    {
        XEvent event;
        XNextEvent(display, &event);
    }

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0)
    {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, 0);
        dup2(quiet, 1);
        dup2(quiet, 2);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const Window window = waitForMap(display, pid, start + std::chrono::seconds(30));
    const Clock::time_point mapped = Clock::now();
    if (window == None)
    {
        kill(pid, SIGKILL);
        reap(pid, Clock::now() + std::chrono::seconds(5));
        std::printf("%s timeout\n", name.c_str());
        return;
    }
    sendCloseRequest(display, window);
    const long maxRss = reap(pid, Clock::now() + std::chrono::seconds(30));
    const double milliseconds = std::chrono::duration<double, std::milli>(mapped - start).count();
    std::printf("%s %.1f %ld\n", name.c_str(), milliseconds, maxRss);
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int runs = std::atoi(argv[1]);
    std::vector<std::pair<std::string, std::string>> programs;
    for (int i = 2; i < argc; ++i)
    {
        const char* equals = std::strchr(argv[i], '=');
        if (!equals)
            return 2;
        programs.emplace_back(std::string(argv[i], static_cast<std::size_t>(equals - argv[i])), equals + 1);
    }
    for (int round = 0; round < runs; ++round)
        for (const auto& [name, program] : programs)
            runOnce(display, name, program);
    XCloseDisplay(display);
    return 0;
}
