#include "player/playlist.h"

#include <new>

#include "player/playlist_file_reader.h"
#include "player/playlist_names.h"

PlaylistEntry::PlaylistEntry() : title(" "), path(" ")
{
}

PlaylistEntry* playlist = nullptr;
std::size_t playlistSize = 0;

void releasePlaylist()
{
    delete[] playlist;
    playlist = nullptr;
    playlistSize = 0;
}

std::size_t loadPlaylistFile(const std::string& path)
{
    // Memory that runs out anywhere in a load ends it as a read error does:
    // the entries filled so far stand, and the program goes on.
    std::size_t filled = 0;
    try
    {
        // The filling stream is opened before the counting one, so both see
        // the file as it was when the load began wherever the system allows.
        PlaylistFileReader filling(path);
        const std::size_t lines = countPlaylistLines(path);

        playlist = new PlaylistEntry[lines];
        playlistSize = lines;

        // Each line goes straight into its entry; an entry that the filling
        // pass does not reach, or whose title finds no memory, keeps its
        // blanks.
        std::string spare;
        while (filled < lines && filling.readLine(spare))
        {
            std::string title = trackTitle(spare);
            PlaylistEntry& entry = playlist[filled];
            entry.path.swap(spare);
            entry.title.swap(title);
            ++filled;
        }
    }
    catch (const std::bad_alloc&)
    {
        // A playlist may be larger than memory: the load, the one place where
        // a user's file sets how much is allocated, ends with what it read
        // instead of taking the program down. Nothing else in the window's
        // handlers catches exceptions.
        if (!playlist)
        {
            // An array of no entries takes no room beyond its bookkeeping.
            playlist = new (std::nothrow) PlaylistEntry[0];
            playlistSize = 0;
        }
    }
    return filled;
}
