#include "player/playlist_file_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <unistd.h>

namespace
{
const int kLineFeed = '\n';
const int kCarriageReturn = '\r';
const int kEndOfText = 0x1A; // Ctrl-Z
const std::size_t kBufferSize = 64 * 1024;
}

PlaylistFileReader::PlaylistFileReader(const std::string& path) : buffer_(kBufferSize)
{
    // Opened without blocking so that a named pipe without a writer reads as
    // empty instead of hanging the window; reads block again afterwards.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0)
    {
        ended_ = true;
        return;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags != -1)
        ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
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
        // The end of the file, or an error (a folder, a device that went
        // away): the lines read so far stand.
        ended_ = true;
        return false;
    }
    position_ = 0;
    filled_ = static_cast<std::size_t>(got);
    return true;
}

int PlaylistFileReader::nextRawByte()
{
    if (position_ == filled_ && !refill())
        return -1;
    return static_cast<unsigned char>(buffer_[position_++]);
}

int PlaylistFileReader::nextByte()
{
    if (ended_ && position_ == filled_)
        return -1;
    const int byte = nextRawByte();
    if (byte == kEndOfText)
    {
        ended_ = true;
        position_ = filled_;
        return -1;
    }
    if (byte != kCarriageReturn)
        return byte;
    // A carriage return counts only when no line feed follows it.
    const int following = nextRawByte();
    if (following == kLineFeed)
        return kLineFeed;
    if (following != -1)
        --position_;
    return kCarriageReturn;
}

bool PlaylistFileReader::readLineInto(std::string* line)
{
    if (line)
        line->clear();
    bool tookAny = false;
    for (;;)
    {
        // Runs of ordinary bytes go in at once; the bytes that text mode
        // treats apart go through nextByte().
        const char* const start = buffer_.data() + position_;
        const char* const end = buffer_.data() + filled_;
        const char* run = start;
        while (run != end && *run != '\n' && *run != '\r' && *run != static_cast<char>(kEndOfText))
            ++run;
        if (run != start)
        {
            tookAny = true;
            position_ += static_cast<std::size_t>(run - start);
            if (line && !append(*line, start, run))
                return false;
            continue;
        }

        const int byte = nextByte();
        if (byte == -1)
            return tookAny;
        tookAny = true;
        if (byte == kLineFeed)
            return true;
        const char c = static_cast<char>(byte);
        if (line && !append(*line, &c, &c + 1))
            return false;
    }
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

bool PlaylistFileReader::readLine(std::string& line)
{
    return readLineInto(&line);
}

bool PlaylistFileReader::skipLine()
{
    return readLineInto(nullptr);
}

std::size_t countPlaylistLines(const std::string& path)
{
    PlaylistFileReader reader(path);
    std::size_t count = 0;
    while (reader.skipLine())
        ++count;
    return count;
}
