/*
 * Reads playlist text through one 64 KiB buffer over a file descriptor. refill loads the next
 * block, cuts it at the first Ctrl-Z and sets ended_ so that no later read is made. readLine and
 * countRemainingLines both consume the bytes from position_ to filled_ and call refill when these
 * run out. ended_ also marks a failed open or a failed buffer allocation, so every later call
 * finds the input empty.
 */
#include "player/playlist_file_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

#include "player/file_path.h"

namespace
{
const char endOfText = 0x1A; // Ctrl-Z
const std::size_t bufferSize = 64 * 1024;
}

PlaylistFileReader::PlaylistFileReader(const std::string& path)
{
    fd_ = openRegularFileForReading(path);
    if (fd_ < 0)
    {
        ended_ = true;
        return;
    }
    try
    {
        buffer_.resize(bufferSize);
    }
    catch (const std::bad_alloc&)
    {
        // With ended_ set, refill returns before it reads into the zero-size buffer.
        ended_ = true;
    }
}

PlaylistFileReader::~PlaylistFileReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool PlaylistFileReader::refill()
{
    if (ended_)
        return false;
    ssize_t got;
    do
    {
        got = ::read(fd_, buffer_.data(), buffer_.size());
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
    {
        // The end of the file, or a read error: the lines read so far
        // stand.
        ended_ = true;
        return false;
    }
    position_ = 0;
    filled_ = static_cast<std::size_t>(got);
    if (const void* stop = std::memchr(buffer_.data(), endOfText, filled_))
    {
        filled_ = static_cast<std::size_t>(static_cast<const char*>(stop) - buffer_.data());
        ended_ = true;
    }
    // A block that starts with Ctrl-Z gives no text: the result is false, and ended_ is already
    // set.
    return filled_ != 0;
}

bool PlaylistFileReader::readLine(std::string& line)
{
    line.clear();
    bool tookAny = false;
    for (;;)
    {
        if (position_ == filled_ && !refill())
            return tookAny;
        // Set once any byte is taken, so a last line without a line feed still returns true. Only
        // an end with nothing left returns false.
        tookAny = true;
        const char* const start = buffer_.data() + position_;
        const std::size_t available = filled_ - position_;
        const char* const lineFeed = static_cast<const char*>(std::memchr(start, '\n', available));
        const char* const stop = lineFeed ? lineFeed : start + available;
        position_ += static_cast<std::size_t>(stop - start) + (lineFeed ? 1 : 0);
        if (!append(line, start, stop))
            return false;
        if (lineFeed)
        {
            // The carriage return right before the line feed, though it may
            // have come in the block before.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
    }
}

std::size_t PlaylistFileReader::countRemainingLines()
{
    std::size_t lineFeeds = 0;
    bool lastLineOpen = false;
    while (position_ != filled_ || refill())
    {
        const char* const start = buffer_.data() + position_;
        const char* const end = buffer_.data() + filled_;
        lineFeeds += static_cast<std::size_t>(std::count(start, end, '\n'));
        // Only the last block decides: "a\nb" counts one line feed plus the open line, which makes
        // 2; "a\n" makes 1.
        lastLineOpen = end[-1] != '\n';
        position_ = filled_;
    }
    return lineFeeds + (lastLineOpen ? 1 : 0);
}

bool PlaylistFileReader::append(std::string& line, const char* begin, const char* end)
{
    try
    {
        line.append(begin, end);
        return true;
    }
    catch (const std::bad_alloc&)
    {
        // A line longer than memory holds ends the input here, as a read
        // error would; the lines before it stand.
        ended_ = true;
        position_ = filled_;
        line.clear();
        return false;
    }
}

std::size_t countPlaylistLines(const std::string& path)
{
    return PlaylistFileReader(path).countRemainingLines();
}
