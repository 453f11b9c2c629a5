#ifndef MOLVIK_PLAYER_PLAYLIST_H
#define MOLVIK_PLAYER_PLAYLIST_H

#include <cstddef>
#include <string>

// One line of a playlist file: the title shown in the track list and the
// audio file's path, both as the file's bytes.
struct PlaylistEntry
{
    PlaylistEntry();

    std::string title;
    std::string path;
};

// The entries of the playlist loaded last, item i of the track list being
// entry i; null before the first load, and an array of no entries after a
// load that read no line.
extern PlaylistEntry* playlist;
// How many entries `playlist` holds.
extern std::size_t playlistSize;

// Releases the array of the last load, if any; `playlist` is null afterwards.
void releasePlaylist();

// Builds `playlist` from the file at `path` in two passes: one counts the
// lines, then an array of exactly that many entries is allocated in one
// piece and a second pass fills it, one entry per line in file order, with
// the whole line as the path and its title. A file that cannot be read gives
// an array of no entries. Returns how many entries were filled: fewer than
// `playlistSize` only when the file shrank between the passes, the others
// then keeping their blank title and path. Expects `playlist` to be null.
std::size_t loadPlaylistFile(const std::string& path);

#endif
