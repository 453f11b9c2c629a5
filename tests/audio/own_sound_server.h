#ifndef MOLVIK_TESTS_AUDIO_OWN_SOUND_SERVER_H
#define MOLVIK_TESTS_AUDIO_OWN_SOUND_SERVER_H

#include <string>

#include "tests/support/run_program.h"

// A PulseAudio server with a null sink that belongs to one test, which may
// kill, restart or stop it; the server that the test command shares among
// all tests is left alone. Set up as that one is: a stream that always plays
// into the sink, and ready once what the sink rendered ahead has drained, so
// that a new sound is heard at once.
class OwnSoundServer
{
public:
    OwnSoundServer();
    ~OwnSoundServer();
    OwnSoundServer(const OwnSoundServer&) = delete;
    OwnSoundServer& operator=(const OwnSoundServer&) = delete;

    // The value for PULSE_SERVER.
    const std::string& address() const { return address_; }

    // Starts the server and waits until it is ready; false when it is not
    // within ten seconds.
    bool start();
    // Ends it at once (SIGKILL), as a crash would, and waits for its end.
    void kill();
    // Stops it (SIGSTOP): it no longer answers, and resumes with resume().
    void pause();
    void resume();

private:
    std::string directory_;
    std::string address_;
    ChildProcess server_;
    ChildProcess keepAlive_;
};

#endif
