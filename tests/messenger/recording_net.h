#ifndef MOLVIK_TESTS_MESSENGER_RECORDING_NET_H
#define MOLVIK_TESTS_MESSENGER_RECORDING_NET_H

#include <string>
#include <vector>

// A `net` program put first on PATH for as long as this object lives. Each
// call records its arguments and where its standard streams lead in a
// scratch directory, which is removed afterwards together with the PATH
// change.
class RecordingNet
{
public:
    struct Call
    {
        std::vector<std::string> arguments;
        // The targets of standard input, output and error, blank-separated.
        std::string streams;
    };

    RecordingNet();
    ~RecordingNet();
    RecordingNet(const RecordingNet&) = delete;
    RecordingNet& operator=(const RecordingNet&) = delete;

    // The scratch directory (the test may create files there).
    const std::string& directory() const { return directory_; }
    // The calls that have finished recording, in no particular order.
    std::vector<Call> calls() const;
    // Waits (up to ten seconds) until at least `count` calls are recorded.
    std::vector<Call> waitForCalls(std::size_t count) const;
    void forget();
    // PATH then holds only an empty directory: no `net` can be found.
    void removeFromPath();

private:
    std::string directory_;
    std::string oldPath_;
};

// Children of this process that have ended but were never reaped.
int zombieChildren();

#endif
