#ifndef MOLVIK_TESTS_RECORDING_ENGINE_H
#define MOLVIK_TESTS_RECORDING_ENGINE_H

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/audio_engine.h"

// An engine that plays nothing and writes down every call made to it and to
// its sounds, in order, with the arguments, e.g.
//   "play(a.mp3, looped=1, paused=0, track=1, 0) -> s1"
//   "s1.stop()"  "s1.isPaused() -> 0"  "s1.setPaused(1)"
// Position reads are counted per sound, not logged (ticks read them ten times
// a second). Paths in `refused` are treated as files that cannot be played.
class RecordingEngine : public AudioEngine
{
public:
    class Sound : public AudioSound
    {
    public:
        Sound(RecordingEngine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

        void setPaused(bool p) override
        {
            engine_.log(name_ + ".setPaused(" + std::to_string(p) + ")");
            paused = p;
        }
        bool isPaused() override
        {
            engine_.log(name_ + ".isPaused() -> " + std::to_string(paused));
            return paused;
        }
        void stop() override
        {
            engine_.log(name_ + ".stop()");
            stopped = true;
        }
        std::uint32_t playPosition() override
        {
            ++positionReads;
            if (!positions.empty())
            {
                position = positions.front();
                positions.pop_front();
            }
            return position;
        }

        bool paused = false;
        bool stopped = false;
        // What the next reads report: the queued values one by one, then
        // the last one (or `position`) for good.
        std::uint32_t position = 0;
        std::deque<std::uint32_t> positions;
        int positionReads = 0;

    private:
        RecordingEngine& engine_;
        std::string name_;
    };

    // Counted, not logged: it asks nothing of a sound.
    void prepare() override { ++prepareCalls; }

    AudioSound* play(const char* path, bool looped, bool startPaused, bool track, int streamMode) override
    {
        std::string entry = "play(" + std::string(path) + ", looped=" + std::to_string(looped) +
                            ", paused=" + std::to_string(startPaused) + ", track=" + std::to_string(track) +
                            ", " + std::to_string(streamMode) + ") -> ";
        if (refused.count(path) != 0)
        {
            log(entry + "null");
            return nullptr;
        }
        sounds.push_back(std::make_unique<Sound>(*this, "s" + std::to_string(sounds.size() + 1)));
        log(entry + "s" + std::to_string(sounds.size()));
        return sounds.back().get();
    }

    // The sound that play() returned the n-th time it did not refuse (from 1).
    Sound& sound(std::size_t n) { return *sounds.at(n - 1); }
    Sound* lastSound() { return sounds.empty() ? nullptr : sounds.back().get(); }

    std::vector<std::string> calls;
    int prepareCalls = 0;
    std::set<std::string> refused;
    // When set, its text is added to each logged call as " [text]": a view of
    // the program's own state at the moment of the call.
    std::function<std::string()> context;
    std::vector<std::unique_ptr<Sound>> sounds;

private:
    void log(std::string entry)
    {
        if (context)
            entry += " [" + context() + "]";
        calls.push_back(std::move(entry));
    }
};

#endif
