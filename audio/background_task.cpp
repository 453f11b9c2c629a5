#include "audio/background_task.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

struct BackgroundTask::State
{
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    bool answer = false;
};

bool BackgroundTask::start(std::function<bool()> work)
{
    if (state_ != nullptr)
        return false;
    auto state = std::make_shared<State>();
    // The engine's own thread, so that the GUI thread never waits on the
    // sound server; every call the program makes still comes from the GUI
    // thread. std::thread reports a missing thread only by throwing, which
    // is caught here so that the engine goes without sound instead of the
    // program ending.
    try
    {
        // The thread holds the state as long as it runs: the task may be
        // gone by then.
        std::thread([state, work = std::move(work)] {
            const bool answer = work();
            std::lock_guard<std::mutex> lock(state->mutex);
            state->answer = answer;
            state->done = true;
            state->ended.notify_all();
        }).detach();
    }
    catch (const std::system_error&)
    {
        return false;
    }
    state_ = std::move(state);
    return true;
}

std::optional<bool> BackgroundTask::takeAnswer(std::chrono::steady_clock::time_point deadline)
{
    if (state_ == nullptr)
        return std::nullopt;
    bool answer = false;
    {
        std::unique_lock<std::mutex> lock(state_->mutex);
        if (!state_->ended.wait_until(lock, deadline, [this] { return state_->done; }))
            return std::nullopt;
        answer = state_->answer;
    }
    state_.reset();
    return answer;
}
