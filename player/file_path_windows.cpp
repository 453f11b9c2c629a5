/*
 * Opens playlist-named files on Windows. The UTF-8 path is converted to UTF-16 once, then checked
 * as a regular file by _wstat64 before _wopen and by _fstat64 after it. Track paths are read as
 * UTF-8 or Windows-1250.
 */
#include "player/file_path.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "platform/utf16_windows.h"
#include "player/display_text.h"

namespace
{
bool isRegular(const struct _stat64& status)
{
    return (status.st_mode & _S_IFMT) == _S_IFREG;
}
}

int openRegularFileForReading(const std::string& path)
{
    const std::wstring name = utf16FromUtf8(path);
    struct _stat64 status;
    if (::_wstat64(name.c_str(), &status) != 0 || !isRegular(status))
        return -1;
    // Binary: the reader applies the text-mode rules itself.
    const int fd = ::_wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0)
        return -1;
    if (::_fstat64(fd, &status) != 0 || !isRegular(status))
    {
        ::_close(fd);
        return -1;
    }
    return fd;
}

std::string trackFilePath(const std::string& line)
{
    return utf8FromPlaylistBytes(line);
}
