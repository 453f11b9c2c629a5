#ifndef MOLVIK_PLAYER_PLAYLIST_CHOOSER_H
#define MOLVIK_PLAYER_PLAYLIST_CHOOSER_H

#include <string>

class wxFileDialog;
class wxString;

// Shows the open-file dialog modally; after OK it gives the chosen path and
// returns true. Tests put their own answer here instead of the modal dialog.
extern bool (*askForPlaylistPath)(wxFileDialog& dialog, wxString& path);

// The path of the playlist to load after the user answered `dialog`: the one
// chosen now, or after a Cancel the one chosen last with OK in this dialog
// (empty before the first OK), as bytes for the file system.
std::string choosePlaylistPath(wxFileDialog& dialog);

// Makes the dialog's file filters offer the names that its wildcard pattern
// `pattern` matches in any case of their letters (LISTA.M3U and Lista.M3u
// for "*.m3u"), as the dialog of Windows, where these playlists come from,
// does; GTK compares letters as they are. The filters keep their labels.
void matchPatternInAnyCase(wxFileDialog& dialog, const std::string& pattern);

// `pattern` with every ASCII letter made a bracket of its two cases: the
// glob pattern that matches what `pattern` matches in any case.
std::string anyCasePattern(const std::string& pattern);

#endif
