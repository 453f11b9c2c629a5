#ifndef MOLVIK_PLAYER_CHOSEN_PATH_H
#define MOLVIK_PLAYER_CHOSEN_PATH_H

#include <string>

#include <wx/string.h>

// A path chosen in the open-file dialog as the program holds file paths
// (player/file_path.h): the file system's bytes on Linux, UTF-8 on Windows.
std::string chosenPathText(const wxString& chosen);

#endif
