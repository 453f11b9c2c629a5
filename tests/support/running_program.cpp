/*
 * Runs the molvik binary in a forked child with stdin and stdout on /dev/null and stderr in a
 * temporary file. It is then watched from outside: xdotool finds its windows by pid, a separate
 * helper sends close requests, and waitpid with WNOHANG polls for its end. pid_ becomes -1 once
 * the process is reaped, which tells the later calls and the destructor there is nothing left to
 * wait for or kill. The stderr file stays until destruction, so errorOutput still works after
 * exit.
 */
#include "tests/support/running_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/run_program.h"
#include "tests/support/wait_until.h"

RunningProgram::RunningProgram(const std::vector<std::string>& arguments,
                               const std::map<std::string, std::string>& environment)
{
    // mkstemp rewrites the XXXXXX in place, so the array holds the real name afterwards.
    char errorFile[] = "/tmp/molvik-stderr.XXXXXX";
    const int errorFd = mkstemp(errorFile);
    errorFile_ = errorFile;

    std::vector<std::string> argv{MOLVIK_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());

    pid_ = fork();
    if (pid_ == 0)
    {
        // Applied only in the child after fork, so the test process's own environment is
        // untouched.
        for (const auto& [name, value] : environment)
        {
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        const int nullFd = open("/dev/null", O_RDWR);
        dup2(nullFd, 0);
        dup2(nullFd, 1);
        dup2(errorFd, 2);
        std::vector<char*> pointers;
        for (std::string& argument : argv)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // execv does not search PATH, so MOLVIK_BINARY must be a usable path.
        execv(pointers[0], pointers.data());
        // _exit skips the atexit handlers and stdio buffers the child inherited from the test
        // process.
        _exit(127);
    }
    // The child writes through its own copy; the parent needs none.
    close(errorFd);
}

RunningProgram::~RunningProgram()
{
    if (pid_ > 0)
    {
        // SIGKILL cannot be caught, and waitpid then reaps the child so no zombie is left.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    std::remove(errorFile_.c_str());
}

std::vector<unsigned long> RunningProgram::visibleWindows()
{
    // --maxdepth 1 keeps to top-level windows, and the pattern "." matches any non-empty name.
    std::istringstream ids(programOutput({"xdotool", "search", "--maxdepth", "1", "--onlyvisible", "--pid",
                                          std::to_string(pid_), "--name", "."}));
    std::vector<unsigned long> windows;
    unsigned long id = 0;
    // Reads whitespace-separated decimal ids until the first non-number or the end.
    while (ids >> id)
        windows.push_back(id);
    return windows;
}

unsigned long RunningProgram::waitForWindow(int timeoutMilliseconds)
{
    unsigned long window = 0;
    // Each look starts xdotool: not at full speed.
    waitUntil(
        [&] {
            // A process already reaped has no window, so the wait stops at once and 0 is returned.
            if (pid_ <= 0)
                return true;
            const std::string id = programOutput({"xdotool", "search", "--onlyvisible", "--pid",
                                                  std::to_string(pid_), "--name", "^Molvik v1\\.0$"});
            // Only the first id is read; empty output gives 0, so the wait goes on.
            window = std::strtoul(id.c_str(), nullptr, 10);
            return window != 0;
        },
        timeoutMilliseconds, nullptr, 20);
    return window;
}

bool requestWindowClose(unsigned long window, int count)
{
    std::string output;
    // A non-zero exit, a signal or a failed start all give false.
    return runProgram({MOLVIK_SEND_CLOSE, std::to_string(window), std::to_string(count)}, output) == 0;
}

bool RunningProgram::waitForExit(int timeoutMilliseconds)
{
    if (pid_ <= 0)
        return true;
    int status = 0;
    const bool ended =
        waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, timeoutMilliseconds, nullptr, 20);
    if (!ended)
        return false;
    // Cleared so the destructor never signals a pid that may have been reused.
    pid_ = -1;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

std::string RunningProgram::errorOutput() const
{
    // Reads the whole file as it stands; while the program still runs, this can be partial.
    std::ifstream file(errorFile_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
