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

        playlist = new (std::nothrow) PlaylistEntry[lines];
        if (!playlist)
        {
            // No room for that many entries: the load lists nothing.
            playlist = new PlaylistEntry[0];
            playlistSize = 0;
            return 0;
        }
        playlistSize = lines;

        // Each line goes straight into its entry; an entry that the filling
        // pass does not reach keeps its blanks.
        std::string spare;
        while (filled < lines)
        {
            PlaylistEntry& entry = playlist[filled];
            if (!filling.readLine(spare))
                break;
            entry.path.swap(spare);
            try
            {
                entry.title = trackTitle(entry.path);
            }
            catch (const std::bad_alloc&)
            {
                // The entry keeps its blanks, as one the pass never reached.
                entry = PlaylistEntry();
                throw;
            }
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
