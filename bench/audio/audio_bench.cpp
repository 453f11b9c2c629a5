// Times the engine's creation and play() calls.
//   audio_bench create FILE          creates one engine and plays FILE once:
//                                    prints the creation's time and the first
//                                    play()'s, which opens the sound device,
//                                    in ms
//   audio_bench prepared FILE        the same with prepare() asked a second
//                                    before the first play(): prints the time
//                                    of prepare() and of that play() in ms
//   audio_bench play RUNS FILE...    opens the device with a first play of
//                                    the first FILE, then plays each file RUNS
//                                    times, each play replacing the previous
//                                    sound as the program does; prints per
//                                    file the first, the median and the
//                                    largest time in ms
//   audio_bench unanswered FILE      plays FILE twice with a sound server
//                                    that does not answer: prints each
//                                    play()'s time in ms and whether it gave
//                                    a sound (1) or none (0)
//   audio_bench loop SECONDS FILE    plays FILE looped for SECONDS and prints
//                                    the process's CPU time per second of
//                                    playing in ms, and how often the
//                                    position went back to the start
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "audio/audio_engine.h"

namespace
{

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMilliseconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    const bool prepared = argc == 3 && std::strcmp(argv[1], "prepared") == 0;
    if (prepared || (argc == 3 && std::strcmp(argv[1], "create") == 0))
    {
        Clock::time_point start = Clock::now();
        AudioEngine* engine = createAudioEngine();
        double first = millisecondsSince(start);
        if (prepared)
        {
            start = Clock::now();
            engine->prepare();
            first = millisecondsSince(start);
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        start = Clock::now();
        AudioSound* sound = engine->play(argv[2], true, false, true, 0);
        const double firstPlay = millisecondsSince(start);
        if (sound == nullptr)
        {
            std::fprintf(stderr, "no sound device, or %s cannot be played\n", argv[2]);
            return 1;
        }
        sound->stop();
        std::printf("%.3f %.3f\n", first, firstPlay);
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "unanswered") == 0)
    {
        // The opening that waits on the server goes on after the process
        // has printed; it ends with the process.
        AudioEngine* engine = createAudioEngine();
        for (int time = 0; time < 2; ++time)
        {
            const Clock::time_point start = Clock::now();
            AudioSound* sound = engine->play(argv[2], true, false, true, 0);
            std::printf("%.3f %d ", millisecondsSince(start), sound != nullptr ? 1 : 0);
        }
        std::printf("\n");
        std::fflush(stdout);
        std::_Exit(0);
    }
    if (argc >= 4 && std::strcmp(argv[1], "play") == 0)
    {
        const int runs = std::atoi(argv[2]);
        AudioEngine* engine = createAudioEngine();
        AudioSound* sound = engine->play(argv[3], true, false, true, 0);
        if (sound == nullptr || runs < 1)
        {
            std::fprintf(stderr, "no sound device, or %s cannot be played\n", argv[3]);
            return 1;
        }
        for (int file = 3; file < argc; ++file)
        {
            std::vector<double> times;
            for (int run = 0; run < runs; ++run)
            {
                if (sound != nullptr)
                    sound->stop();
                const Clock::time_point start = Clock::now();
                sound = engine->play(argv[file], true, false, true, 0);
                times.push_back(millisecondsSince(start));
                if (sound == nullptr)
                {
                    std::fprintf(stderr, "%s cannot be played\n", argv[file]);
                    return 1;
                }
            }
            std::printf("%s %.3f %.3f %.3f\n", argv[file], times.front(), median(times),
                        *std::max_element(times.begin(), times.end()));
        }
        if (sound != nullptr)
            sound->stop();
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "loop") == 0)
    {
        const double seconds = std::atof(argv[2]);
        AudioEngine* engine = createAudioEngine();
        AudioSound* sound = engine->play(argv[3], true, false, true, 0);
        if (sound == nullptr || !(seconds > 0))
        {
            std::fprintf(stderr, "no sound device, or %s cannot be played\n", argv[3]);
            return 1;
        }
        // Past the device's opening and the first loop.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double cpuBefore = cpuMilliseconds();
        const Clock::time_point start = Clock::now();
        int wraps = 0;
        std::uint32_t last = sound->playPosition();
        while (millisecondsSince(start) < seconds * 1000)
        {
            // As often as the window's timer asks.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const std::uint32_t position = sound->playPosition();
            if (position < last)
                ++wraps;
            last = position;
        }
        std::printf("%.2f %d\n", (cpuMilliseconds() - cpuBefore) / seconds, wraps);
        sound->stop();
        return 0;
    }
    std::fprintf(stderr,
                 "usage: audio_bench create|prepared|unanswered FILE | audio_bench play RUNS FILE... | "
                 "audio_bench loop SECONDS FILE\n");
    return 2;
}
