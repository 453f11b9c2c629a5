#ifndef MOLVIK_TESTS_RUNNING_PROGRAM_H
#define MOLVIK_TESTS_RUNNING_PROGRAM_H

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

// The real molvik binary started as a user would, with its stderr kept.
// Killed on destruction if it is still running.
class RunningProgram
{
public:
    // `environment` overrides variables of this process; an empty value
    // removes the variable.
    explicit RunningProgram(const std::vector<std::string>& arguments = {},
                            const std::map<std::string, std::string>& environment = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    // The X id of its visible window titled "Molvik v1.0", or 0 when none
    // has appeared within the time-out.
    unsigned long waitForWindow(int timeoutMilliseconds = 60000);
    // Every visible, named top-level window of the process.
    std::vector<unsigned long> visibleWindows();
    // Waits for the process to end; returns false on time-out.
    bool waitForExit(int timeoutMilliseconds = 60000);

    // Valid after waitForExit: the exit code, or -1 if a signal ended it.
    int exitCode() const { return exitCode_; }
    std::string errorOutput() const;

private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::string errorFile_;
};

// Sends the X window `window` (of any process) `count` close requests at
// once, as a window manager's close button would; false if they could not be
// sent.
bool requestWindowClose(unsigned long window, int count = 1);

#endif
