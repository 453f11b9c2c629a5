#ifndef MOLVIK_TESTS_PLAYLIST_CONTENTS_H
#define MOLVIK_TESTS_PLAYLIST_CONTENTS_H

#include <string>
#include <vector>

#include "player/playlist.h"

// The paths of the entries of `playlist`, in order (none while it is null).
inline std::vector<std::string> playlistPaths()
{
    std::vector<std::string> paths;
    for (std::size_t i = 0; playlist != nullptr && i < playlistSize; ++i)
        paths.push_back(playlist[i].path);
    return paths;
}

// The titles of the entries of `playlist`, in order (none while it is null).
inline std::vector<std::string> playlistTitles()
{
    std::vector<std::string> titles;
    for (std::size_t i = 0; playlist != nullptr && i < playlistSize; ++i)
        titles.push_back(playlist[i].title);
    return titles;
}

#endif
