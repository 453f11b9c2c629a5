#include "player/playlist.h"

PlaylistEntry::PlaylistEntry() : title(" "), path(" ") {}

PlaylistEntry* playlist = nullptr;
std::size_t playlistSize = 0;
