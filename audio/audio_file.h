#ifndef MOLVIK_AUDIO_AUDIO_FILE_H
#define MOLVIK_AUDIO_AUDIO_FILE_H

// A plain, non-empty file, asked before SDL_mixer is: a directory, a pipe or
// a device could block or never end, and an empty file holds nothing to
// play. Paths are the file system's bytes on Linux and UTF-8 on Windows, as
// SDL takes them.
bool isPlayableFile(const char* path);

#endif
