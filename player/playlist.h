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
// entry i; null before the first load.
extern PlaylistEntry* playlist;
// How many entries `playlist` holds.
extern std::size_t playlistSize;

#endif
