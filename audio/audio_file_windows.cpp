/*
 * Accepts only an existing regular file above zero bytes, stating the UTF-8 path as UTF-16 through
 * _wstat64; null fails first.
 */
#include "audio/audio_file.h"

#include <sys/stat.h>
#include <sys/types.h>

#include "platform/utf16_windows.h"

bool isPlayableFile(const char* path)
{
    if (path == nullptr)
        return false;
    struct _stat64 info;
    return ::_wstat64(utf16FromUtf8(path).c_str(), &info) == 0 && (info.st_mode & _S_IFMT) == _S_IFREG &&
           info.st_size > 0;
}
