#include "player/file_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int openRegularFileForReading(const std::string& path)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    // Without blocking, so that even a named pipe put in its place cannot
    // hold the window up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string trackFilePath(const std::string& line)
{
    return line;
}
