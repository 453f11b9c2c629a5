#ifndef MOLVIK_AUDIO_BACKGROUND_TASK_H
#define MOLVIK_AUDIO_BACKGROUND_TASK_H

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Runs one piece of work that answers yes or no on a thread of its own, for
// work that may wait on something outside the process (the sound server)
// for as long as that pleases. The caller waits for the answer only as long
// as it chooses; the thread then finishes on its own and nothing ever waits
// for it, neither this object's destruction nor the end of the process.
class BackgroundTask
{
public:
    BackgroundTask() = default;
    BackgroundTask(const BackgroundTask&) = delete;
    BackgroundTask& operator=(const BackgroundTask&) = delete;

    // Starts `work` unless a piece of work is under way or its answer not yet
    // taken; false when no thread can be had (nothing runs then).
    bool start(std::function<bool()> work);

    // Whether a piece of work was started and its answer is not yet taken.
    bool pending() const { return state_ != nullptr; }

    // Waits until `deadline` at most; the answer once the work has ended, and
    // the task is free for a new piece of work. Nothing while it still runs,
    // and nothing when none was started.
    std::optional<bool> takeAnswer(std::chrono::steady_clock::time_point deadline);

private:
    struct State;
    std::shared_ptr<State> state_;
};

#endif
