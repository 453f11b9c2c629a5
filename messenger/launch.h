#ifndef MOLVIK_MESSENGER_LAUNCH_H
#define MOLVIK_MESSENGER_LAUNCH_H

#include <string>

// On Windows the system gets the line whole, as WinExec hands it over, and
// starts the command with its window hidden; what follows is Linux's way.
// Starts a command line without a shell and without waiting for it: split
// as the Windows C runtime would (splitCommandLine), the program looked up on
// PATH (when PATH is unset, on the system's default path, never in the
// working folder), standard input, output and error on /dev/null. No finished child is
// left behind. Returns whether the program could be started.
bool launchHidden(const std::string& commandLine);

#endif
