#ifndef MOLVIK_PLAYER_PLAYLIST_NAMES_H
#define MOLVIK_PLAYER_PLAYLIST_NAMES_H

#include <string>

// The names taken from a path, byte for byte. Playlists made on Windows
// separate folders with backslashes and paths here use slashes, so both
// count as separators.

// The text after the last separator, or the whole text without one; the
// label beside "Plik playlisty:" shows this of the playlist's path.
std::string fileNamePart(const std::string& path);

// A track's title: the file name part of the playlist line without its last
// four bytes, or the whole name part when it is shorter than four bytes.
// Nothing looks for a dot: the last four bytes go whatever they are.
std::string trackTitle(const std::string& line);

#endif
