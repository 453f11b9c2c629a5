#ifndef MOLVIK_MESSENGER_LAUNCH_H
#define MOLVIK_MESSENGER_LAUNCH_H

#include <string>

// Starts a command line without a shell and without waiting for it.
// Returns whether the program could be started.
bool launchHidden(const std::string& commandLine);

#endif
