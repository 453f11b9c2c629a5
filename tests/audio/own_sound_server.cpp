/*
 * Runs a private PulseAudio daemon whose socket, log and runtime folder all sit in one scratch
 * folder, so a test can crash, stop or restart it without touching the shared server. The
 * constructor picks the folder and the socket address. start() launches the daemon with an
 * environment pointing PULSE_SERVER and XDG_RUNTIME_DIR at that folder, polls `pactl info` until
 * it answers, then starts a pacat stream of silence into the null sink and polls the sink latency
 * until it is under 100 ms. kill() and the destructor signal and reap both children, while pause()
 * and resume() only signal the daemon.
 */
#include "tests/audio/own_sound_server.h"

#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <vector>

#include "tests/support/run_program.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/wait_until.h"

// Declared by hand, since the POSIX headers included here need not declare it.
extern char** environ;

namespace
{

// This process's environment with the server's folders and address in place
// of the shared server's.
std::vector<std::string> serverEnvironment(const std::string& directory, const std::string& address)
{
    std::vector<std::string> environment;
    // Copies every entry except the two replaced below, so the child sees exactly one of each. The
    // prefix lengths include the '=': 13 is "PULSE_SERVER=" and 16 is "XDG_RUNTIME_DIR=", so a
    // longer name that merely starts with either is kept.
    for (char** entry = environ; *entry != nullptr; ++entry)
    {
        if (std::strncmp(*entry, "PULSE_SERVER=", 13) != 0 &&
            std::strncmp(*entry, "XDG_RUNTIME_DIR=", 16) != 0)
            environment.emplace_back(*entry);
    }
    environment.push_back("PULSE_SERVER=" + address);
    environment.push_back("XDG_RUNTIME_DIR=" + directory);
    return environment;
}

// Starts a program in the background. It writes nothing on its standard
// output, whose pipe stays open until it has ended.
ChildProcess startQuiet(const std::vector<std::string>& arguments,
                        const std::vector<std::string>& environment)
{
    return startProgram(arguments, ChildErrors::Discarded, &environment);
}

// Sends SIGCONT first so a child stopped by pause() can act on a signal such as SIGTERM, then
// reaps it, retrying waitpid when a signal interrupts it.
void end(ChildProcess& child, int signal)
{
    if (child.pid > 0)
    {
        ::kill(child.pid, SIGCONT);
        ::kill(child.pid, signal);
        int status = 0;
        while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }
    // Closing the output pipe lets no descriptor outlive the child.
    if (child.output >= 0)
        ::close(child.output);
    child = ChildProcess();
}

// The sink's latency in microseconds, as pactl lists it; -1 when unknown.
long sinkLatency(const std::vector<std::string>& environment)
{
    // LC_ALL=C keeps pactl's field names in English so "Latency: " matches. Only the first such
    // line counts, and an empty listing gives -1. Example: "Latency: 12345 usec" yields strtol
    // from 9 characters after the match, so 12345.
    std::vector<std::string> english = environment;
    english.push_back("LC_ALL=C");
    std::string listing;
    runProgram({"pactl", "list", "sinks"}, listing, &english);
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);)
    {
        const std::size_t at = line.find("Latency: ");
        if (at != std::string::npos)
            return std::strtol(line.c_str() + at + 9, nullptr, 10);
    }
    return -1;
}

} // namespace

OwnSoundServer::OwnSoundServer()
{
    // An empty folder makes start() refuse to run.
    directory_ = makeScratchFolder("molvik-pulse");
    address_ = "unix:" + directory_ + "/pa.sock";
}

OwnSoundServer::~OwnSoundServer()
{
    kill();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
}

bool OwnSoundServer::start()
{
    if (directory_.empty())
        return false;
    // Ends any earlier daemon and stream, so start() also restarts after kill() without leaving
    // two running.
    kill();
    const std::vector<std::string> environment = serverEnvironment(directory_, address_);
    server_ =
        startQuiet({"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                    "--disable-shm=yes", "--use-pid-file=no", "--system=no",
                    "--load=module-native-protocol-unix socket=" + directory_ + "/pa.sock auth-anonymous=1",
                    "--load=module-null-sink sink_name=spk rate=44100 channels=2",
                    "--log-target=file:" + directory_ + "/pulse.log"},
                   environment);
    if (server_.pid < 0)
        return false;
    // Ready once `pactl info` exits 0 against this server.
    const auto answering = [&] {
        std::string output;
        return runProgram({"pactl", "info"}, output, &environment) == 0;
    };
    if (!waitUntil(answering, 10000, nullptr, 50))
        return false;
    // Plays /dev/zero forever, so the sink always has a stream, as on the shared server.
    keepAlive_ = startQuiet({"pacat", "--playback", "--device=spk", "--rate=44100", "--channels=2",
                             "--format=s16le", "--latency-msec=20", "/dev/zero"},
                            environment);
    const auto drained = [&] {
        const long latency = sinkLatency(environment);
        return latency >= 0 && latency < 100000;
    };
    // A failure here leaves the daemon running until kill() or the destructor.
    return keepAlive_.pid > 0 && waitUntil(drained, 10000, nullptr, 50);
}

void OwnSoundServer::kill()
{
    // The daemon gets SIGKILL to look like a crash, while the stream gets SIGTERM.
    end(server_, SIGKILL);
    end(keepAlive_, SIGTERM);
}

void OwnSoundServer::pause()
{
    if (server_.pid > 0)
        ::kill(server_.pid, SIGSTOP);
}

void OwnSoundServer::resume()
{
    if (server_.pid > 0)
        ::kill(server_.pid, SIGCONT);
}
