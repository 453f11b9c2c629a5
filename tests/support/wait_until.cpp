/*
 * Polls a condition against a steady-clock deadline, running the optional callback and pausing
 * between polls.
 */
#include "tests/support/wait_until.h"

#include <chrono>
#include <thread>

bool waitUntil(const std::function<bool()>& done, int timeoutMilliseconds,
               const std::function<void()>& meanwhile, int pauseMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    while (!done())
    {
        // Past the deadline it asks once more, so a condition that became true during the last
        // pause still counts.
        if (std::chrono::steady_clock::now() > end)
            return done();
        if (meanwhile)
            meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
    return true;
}
