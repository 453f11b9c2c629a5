#ifndef MOLVIK_TESTS_WAIT_UNTIL_H
#define MOLVIK_TESTS_WAIT_UNTIL_H

#include <functional>

// Asks `done` again and again until it holds or `timeoutMilliseconds` have
// passed; returns `done()`. Between two asks it runs `meanwhile`, if given
// (the event loop, for a window), then sleeps `pauseMilliseconds`, so that a
// costly question (one that starts a program) is not asked at full speed.
bool waitUntil(const std::function<bool()>& done, int timeoutMilliseconds = 10000,
               const std::function<void()>& meanwhile = nullptr, int pauseMilliseconds = 5);

#endif
