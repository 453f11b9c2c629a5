#ifndef MOLVIK_PLAYER_PLAYLIST_FILE_READER_H
#define MOLVIK_PLAYER_PLAYLIST_FILE_READER_H

#include <cstddef>
#include <string>
#include <vector>

// Reads a playlist file line by line the way Windows reads a file opened in
// text mode, where these playlists come from: a carriage return directly
// before a line feed is dropped (any other stays), a Ctrl-Z byte ends the
// input, and a line is everything up to the next line feed. An empty line is
// a line, and so is a last line without a line feed. A file that cannot be
// opened, or a path that is not a regular file (a device, a pipe, a
// folder), reads as empty; a read error, or a line longer than memory
// holds, ends the input like its end does.
class PlaylistFileReader
{
public:
    explicit PlaylistFileReader(const std::string& path);
    ~PlaylistFileReader();

    PlaylistFileReader(const PlaylistFileReader&) = delete;
    PlaylistFileReader& operator=(const PlaylistFileReader&) = delete;

    // Reads the next line into `line` (without its line feed); false when no
    // byte was left to read.
    bool readLine(std::string& line);
    // How many lines readLine() would still give, reading past them.
    std::size_t countRemainingLines();

private:
    bool append(std::string& line, const char* begin, const char* end);
    // Takes the next block of the text, Ctrl-Z and what follows it left out;
    // false at the end of the text.
    bool refill();

    int fd_ = -1;
    bool ended_ = false;
    std::vector<char> buffer_;
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

// The number of lines that PlaylistFileReader reads from the file.
std::size_t countPlaylistLines(const std::string& path);

#endif
