#ifndef MOLVIK_AUDIO_MPEG_CHECK_H
#define MOLVIK_AUDIO_MPEG_CHECK_H

// Whether libmpg123 finds a playable MPEG audio stream in the file; it is
// asked with its printouts off, which SDL_mixer would leave on.
bool holdsMpegAudio(const char* path);

#endif
