#ifndef MOLVIK_TESTS_RUN_PROGRAM_H
#define MOLVIK_TESTS_RUN_PROGRAM_H

#include <sys/types.h>

#include <string>
#include <vector>

// Programs run by the tests (sox, parec, xdotool, the program under test),
// always without a shell, so no argument is ever reinterpreted. A program
// is looked up on PATH.

// A started program whose standard output comes through the pipe `output`.
struct ChildProcess
{
    pid_t pid = -1; // -1 when it could not be started
    int output = -1;
};

// Where a started program's standard error goes.
enum class ChildErrors
{
    Inherited, // to this process's standard error
    Merged,    // into `output`, with its standard output
    Discarded,
};

// Starts a program with `environment` ("NAME=value" entries) in place of this
// process's when it is given. The caller reads `output`, closes it and
// reaps the process.
ChildProcess startProgram(const std::vector<std::string>& arguments, ChildErrors errors,
                          const std::vector<std::string>* environment = nullptr);

// Runs a program to its end; `output` receives what it wrote on stdout and
// stderr. Returns its wait status, or -1 when it could not be run.
int runProgram(const std::vector<std::string>& arguments, std::string& output,
               const std::vector<std::string>* environment = nullptr);

// Runs a program to its end and returns what it wrote on stdout (its stderr
// is dropped); empty when it could not be run.
std::string programOutput(const std::vector<std::string>& arguments);

#endif
