/*
 * Starts programs through posix_spawnp with stdout, and optionally stderr, sent into a pipe.
 * startProgram only spawns; runProgram and programOutput pair it with finish, which drains the
 * pipe to end-of-file before reaping, so the child never blocks on a full pipe while this side
 * waits. A failure at any step leaves pid -1 and no open descriptor.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// The current environment, passed on when the caller supplies none.
extern char** environ;

namespace
{
// Reads the program's output to its end and reaps it; its wait status, or -1.
int finish(ChildProcess child, std::string& output)
{
    char buffer[4096];
    ssize_t count;
    // The loop goes on through data and interrupted reads and stops at end-of-file or a real
    // error. End-of-file comes only once every write end is closed, which is why startProgram
    // closes its own copy.
    while ((count = ::read(child.output, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
    {
        if (count > 0)
            output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(child.output);
    int status = 0;
    while (::waitpid(child.pid, &status, 0) < 0)
    {
        if (errno != EINTR)
            return -1;
    }
    // The raw wait status; callers decode it with WIFEXITED and WEXITSTATUS.
    return status;
}
}

ChildProcess startProgram(const std::vector<std::string>& arguments, ChildErrors errors,
                          const std::vector<std::string>* environment)
{
    ChildProcess child;
    int pipeEnds[2];
    // An empty argument list returns pid -1 without spawning. O_CLOEXEC keeps both ends out of the
    // child except the end that dup2 copies onto stdout or stderr.
    if (arguments.empty() || ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return child;
    // posix_spawn takes non-const pointers; the strings outlive the call.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (environment != nullptr)
    {
        for (const std::string& entry : *environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // ChildErrors::Inherited adds no action, so stderr stays this process's own.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (errors == ChildErrors::Merged)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    else if (errors == ChildErrors::Discarded)
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // posix_spawnp searches PATH for argv[0].
    if (posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(),
                     environment != nullptr ? envp.data() : environ) != 0)
        child.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (child.pid < 0)
        ::close(pipeEnds[0]);
    else
        child.output = pipeEnds[0];
    return child;
}

int runProgram(const std::vector<std::string>& arguments, std::string& output,
               const std::vector<std::string>* environment)
{
    const ChildProcess child = startProgram(arguments, ChildErrors::Merged, environment);
    return child.pid < 0 ? -1 : finish(child, output);
}

std::string programOutput(const std::vector<std::string>& arguments)
{
    std::string output;
    // stderr goes to /dev/null and the wait status is ignored, so a failing program yields
    // whatever it printed before failing.
    const ChildProcess child = startProgram(arguments, ChildErrors::Discarded);
    if (child.pid >= 0)
        finish(child, output);
    return output;
}
