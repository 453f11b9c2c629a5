#ifndef MOLVIK_PLAYER_PLAYLIST_DIALOG_H
#define MOLVIK_PLAYER_PLAYLIST_DIALOG_H

#include <string>

#include <wx/string.h>

// Where the open-file dialogs of GTK and of Windows differ; the rest of the
// dialog's use is in playlist_chooser.h, where matchPatternInAnyCase() is
// declared too.

// A path chosen in the open-file dialog as the program holds file paths
// (player/file_path.h): the file system's bytes on Linux, UTF-8 on Windows.
std::string chosenPathText(const wxString& chosen);

#endif
