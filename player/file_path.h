#ifndef MOLVIK_PLAYER_FILE_PATH_H
#define MOLVIK_PLAYER_FILE_PATH_H

#include <string>

// File paths as the program holds them in narrow strings: the file system's
// own bytes on Linux; UTF-8 on Windows, whose wide calls take them as UTF-16
// whatever the system's code page.

// Opens a regular file for reading, from the start, as a descriptor that
// read() and close() take; -1 when it cannot be opened or is no regular
// file. A device, a pipe, a socket or a folder is turned away before
// anything is read from it (/dev/zero never ends, and a pipe's data would be
// drained by the counting pass): looked at before opening, as opening a
// device can act on it, and again on what was opened, in case the path
// changed in between. Opening never blocks.
int openRegularFileForReading(const std::string& path);

// The path of the audio file that a playlist line names. On Linux the
// line's bytes as they are. On Windows the whole line read by the rule of
// the titles (UTF-8 where valid, otherwise Windows-1250), so that a
// playlist written on Polish Windows names the same files on a system with
// any code page.
std::string trackFilePath(const std::string& line);

#endif
