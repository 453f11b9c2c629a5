/*
 * Takes the text after the last slash or backslash. Track titles also lose their last four bytes.
 */
#include "player/playlist_names.h"

namespace
{
const std::size_t cutFromName = 4;

// Where the file name part starts: right after the last separator.
std::size_t nameStart(const std::string& path)
{
    for (std::size_t i = path.size(); i > 0; --i)
        if (path[i - 1] == '/' || path[i - 1] == '\\')
            return i;
    return 0;
}
}

std::string fileNamePart(const std::string& path)
{
    return path.substr(nameStart(path));
}

std::string trackTitle(const std::string& line)
{
    const std::size_t start = nameStart(line);
    std::size_t length = line.size() - start;
    // Example: "C:\Muzyka\song.mp3" starts after the last backslash, giving "song.mp3" of 8 bytes
    // and the title "song"; "ab" stays "ab".
    if (length >= cutFromName)
        length -= cutFromName;
    return std::string(line, start, length);
}
