/*
 * Accepts only an existing regular file with a size above zero.
 */
#include "audio/audio_file.h"

#include <sys/stat.h>

bool isPlayableFile(const char* path)
{
    struct stat info;
    return path != nullptr && ::stat(path, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}
