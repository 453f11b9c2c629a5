// Drives the real main window for the playback figures (run.sh runs it):
//   playback_bench cpu FILE|- SECONDS   CPU of this process while FILE plays
//                                       looped (or nothing plays, "-")
//   playback_bench latency FILE TIMES [QUIET]
//                                       from a title's choice to its first
//                                       sound at the sink's monitor, chosen
//                                       after Stop, or while the silent file
//                                       QUIET plays
//   playback_bench choices FILE TIMES   resident memory over TIMES choices
#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/init.h>
#include <wx/timer.h>

#include "app/main_dialog.h"
#include "audio/audio_engine.h"
#include "player/playback_state.h"
#include "tests/support/gui_test.h"
#include "tests/support/player_setup.h"

namespace
{
using Clock = std::chrono::steady_clock;

// User plus system time of the whole process, all threads included, with the seconds and the
// microseconds summed separately.
double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long residentKiB()
{
    // Scans for the VmRSS line and parses the number after its six-character prefix; atol skips
    // the padding and stops at " kB". It gives -1 when no such line is read.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// CPU seconds so far of each thread of this process, by thread name: from
// schedstat, exact in nanoseconds, where stat counts in ticks of 10 ms.
std::map<std::string, double> threadCpuSeconds()
{
    std::map<std::string, double> byName;
    DIR* tasks = opendir("/proc/self/task");
    // If opendir fails the loop ends at once and the map comes back empty.
    while (dirent* task = tasks ? readdir(tasks) : nullptr)
    {
        if (task->d_name[0] == '.')
            continue;
        const std::string dir = std::string("/proc/self/task/") + task->d_name;
        std::string name;
        std::getline(std::ifstream(dir + "/comm"), name);
        double nanoseconds = 0;
        std::ifstream(dir + "/schedstat") >> nanoseconds;
        // Threads that share a comm name add into one entry; the first field of schedstat is the
        // thread's run time.
        byName[name] += nanoseconds / 1e9;
    }
    if (tasks)
        closedir(tasks);
    return byName;
}

wxComboBox& trackList(MainDialog& dialog)
{
    // Looks the track list up by its id each time it is called.
    return *dynamic_cast<wxComboBox*>(dialog.FindWindow(ID_CBLISTA));
}

// The window open for `seconds` in the application's own main loop.
int measureCpu(const char* file, int seconds)
{
    MainDialog* dialog = openMainDialog();
    if (std::strcmp(file, "-") != 0)
    {
        putPlaylist(trackList(*dialog), {file});
        chooseTrack(trackList(*dialog), 0);
        // currentSound is still null when the choice started no playback, so the run stops before
        // anything is timed.
        if (currentSound == nullptr)
        {
            std::fprintf(stderr, "cannot play %s\n", file);
            return 1;
        }
    }
    // Half a second of events first, so the device's opening and the start of playback fall
    // outside the measured span.
    runEventsFor(500);
    wxTimer end;
    end.Bind(wxEVT_TIMER, [](wxTimerEvent&) { wxTheApp->ExitMainLoop(); });
    const double cpuBefore = cpuSeconds();
    const auto threadsBefore = threadCpuSeconds();
    const auto wallBefore = Clock::now();
    end.StartOnce(seconds * 1000);
    // OnRun enters the application's main loop, which the one-shot timer ends, so the CPU and wall
    // readings cover the same span.
    wxTheApp->OnRun();
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    // Percent of wall time: 0.6 CPU seconds over 60 wall seconds prints 1.00, and several busy
    // threads can push it past 100.
    std::printf("cpu_percent %.2f\nwall_seconds %.1f\n", 100.0 * (cpuSeconds() - cpuBefore) / wall, wall);
    for (const auto& thread : threadCpuSeconds())
    {
        const auto before = threadsBefore.find(thread.first);
        // A thread missing from the earlier snapshot started during the run, so all of its time
        // counts.
        const double used = thread.second - (before != threadsBefore.end() ? before->second : 0.0);
        if (used > 0)
            std::printf("thread_cpu_percent %s %.2f\n", thread.first.c_str(), 100.0 * used / wall);
    }
    return 0;
}

// Reads the sink's monitor through parec and notes when the first loud frame
// after `armedAt` arrived.
class MonitorListener
{
public:
    MonitorListener()
    {
        int fds[2];
        if (pipe(fds) != 0)
            std::exit(2);
        pid_ = fork();
        if (pid_ == 0)
        {
            // In the child, the pipe's write end becomes stdout, so parec's samples reach fd_ in
            // the parent.
            dup2(fds[1], 1);
            close(fds[0]);
            close(fds[1]);
            const char* monitor = std::getenv("MOLVIK_BENCH_MONITOR");
            // Raw signed 16-bit stereo at 44100 Hz, the layout read() assumes when it turns sample
            // counts into seconds.
            execlp("parec", "parec", "--raw", "--format=s16le", "--rate=44100", "--channels=2",
                   "--latency-msec=2", "-d", monitor ? monitor : "spk.monitor", (char*)nullptr);
            // Reached only if exec fails; the parent then reads end-of-file and the reader thread
            // returns.
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
        reader_ = std::thread([this] { read(); });
    }

    ~MonitorListener()
    {
        // SIGTERM ends parec, which closes the pipe, so ::read returns 0 and the reader can be
        // joined; waitpid then reaps the child.
        kill(pid_, SIGTERM);
        reader_.join();
        close(fd_);
        waitpid(pid_, nullptr, 0);
    }

    void arm()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = true;
        // Re-arming clears heard_, so each choice waits for a new loud frame.
        heard_ = false;
    }

    bool heard(Clock::time_point& at)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // at is meaningful only when true is returned.
        at = heardAt_;
        return heard_;
    }

private:
    void read()
    {
        std::vector<std::int16_t> buffer(4096);
        for (;;)
        {
            // The byte count is twice the buffer's length, since each sample takes two bytes.
            const ssize_t got = ::read(fd_, buffer.data(), buffer.size() * 2);
            const auto arrived = Clock::now();
            if (got <= 0)
                return;
            const std::size_t samples = static_cast<std::size_t>(got) / 2;
            std::lock_guard<std::mutex> lock(mutex_);
            // Data that arrives before arm() or after the first hit is still read, so the pipe
            // keeps draining, but it is not scanned.
            if (!armed_ || heard_)
                continue;
            for (std::size_t i = 0; i < samples; ++i)
            {
                // A sample of either channel louder than 1000 in magnitude counts as sound.
                if (std::abs(buffer[i]) > 1000)
                {
                    // The loud frame is as old as the frames read after it.
                    const double after = static_cast<double>(samples - i) / 2 / 44100;
                    // samples - i counts interleaved samples, which are halved into stereo frames:
                    // 8820 samples after the hit make 4410 frames, which is 0.1 s, so heardAt_
                    // falls 100 ms before the buffer arrived.
                    heardAt_ = arrived - std::chrono::microseconds(static_cast<long>(after * 1e6));
                    heard_ = true;
                    break;
                }
            }
        }
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::thread reader_;
    std::mutex mutex_;
    bool armed_ = false;
    bool heard_ = false;
    Clock::time_point heardAt_;
};

int measureLatency(const char* file, int times, const char* quiet)
{
    MainDialog* dialog = openMainDialog();
    // Index 1 holds the quiet file when one is given, and otherwise a second copy of the file.
    putPlaylist(trackList(*dialog), {file, quiet != nullptr ? quiet : file});
    MonitorListener monitor;
    runEventsFor(1000);
    std::vector<double> delays;
    for (int i = 0; i < times; ++i)
    {
        // With QUIET, choosing index 1 keeps the device playing silence; without it, Stop leaves
        // the engine stopped before the next choice.
        if (quiet != nullptr)
            chooseTrack(trackList(*dialog), 1);
        else
            pressButton(*dialog, ID_BSTOP);
        runEventsFor(400); // silence at the sink before the next choice
        monitor.arm();
        const auto chosenAt = Clock::now();
        // chosenAt is taken before chooseTrack, so the choice's own work counts in the delay.
        // Without QUIET, the index alternates between the file's two entries.
        chooseTrack(trackList(*dialog), quiet != nullptr ? 0 : i % 2);
        Clock::time_point heardAt;
        // Events keep running while it waits up to 3000 ms for the listener to hear something.
        if (!runEventsUntil([&] { return monitor.heard(heardAt); }, 3000))
        {
            std::fprintf(stderr, "nothing heard after choice %d\n", i);
            return 1;
        }
        delays.push_back(std::chrono::duration<double, std::milli>(heardAt - chosenAt).count());
    }
    pressButton(*dialog, ID_BSTOP);
    std::sort(delays.begin(), delays.end());
    // For an even count, delays[size/2] is the upper of the two middle values: with 4 delays it is
    // the third smallest.
    std::printf("latency_ms_min %.1f\nlatency_ms_median %.1f\nlatency_ms_max %.1f\n", delays.front(),
                delays[delays.size() / 2], delays.back());
    return 0;
}

int measureChoices(const char* file, int times)
{
    MainDialog* dialog = openMainDialog();
    putPlaylist(trackList(*dialog), {file, file});
    // Stays 0 when TIMES is under 100.
    long afterHundred = 0;
    const auto start = Clock::now();
    for (int i = 1; i <= times; ++i)
    {
        chooseTrack(trackList(*dialog), i % 2);
        wxTheApp->ProcessPendingEvents();
        // Pending events are handled between choices with no fixed wait, so ms_per_choice mostly
        // measures the choices themselves.
        wxYield();
        if (currentSound == nullptr)
        {
            std::fprintf(stderr, "choice %d played nothing\n", i);
            return 1;
        }
        if (i == 100)
            afterHundred = residentKiB();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    runEventsFor(500);
    std::printf("rss_kib_after_100 %ld\nrss_kib_after_%d %ld\nms_per_choice %.2f\n", afterHundred, times,
                residentKiB(), 1000 * seconds / times);
    pressButton(*dialog, ID_BSTOP);
    return 0;
}
}

int main(int argc, char** argv)
{
    // Accepts three arguments after the program's name, or four only for latency.
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[1], "latency") == 0))
    {
        std::fprintf(stderr, "usage: %s cpu|latency|choices FILE|- N [QUIET]\n", argv[0]);
        return 2;
    }
    if (!startBareGui(argv[0]))
        return 1;
    // A null soundEngine after start-up means there is nothing to measure.
    if (soundEngine == nullptr)
    {
        std::fprintf(stderr, "no sound engine\n");
        return 1;
    }
    const std::string mode = argv[1];
    // atoi gives 0 for text that is not a number.
    const int n = std::atoi(argv[3]);
    // Stays 2 for an unknown mode.
    int result = 2;
    if (mode == "cpu")
        result = measureCpu(argv[2], n);
    else if (mode == "latency")
        result = measureLatency(argv[2], n, argc == 5 ? argv[4] : nullptr);
    else if (mode == "choices")
        result = measureChoices(argv[2], n);
    // The window and the engine go with the process.
    std::fflush(stdout);
    // _exit runs no destructors and no atexit handlers, which is why stdout is flushed before it.
    _exit(result);
}
