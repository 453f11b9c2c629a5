#ifndef MOLVIK_AUDIO_MPEG_CHECK_H
#define MOLVIK_AUDIO_MPEG_CHECK_H

// SDL_mixer hands a file whose name ends in .mp3, .mpg, .mpeg or .mad
// (any case) to libmpg123, which prints notes on stderr when the file holds
// no MPEG audio. These let the engine turn such a file away quietly first.

bool isNamedAsMpegAudio(const char* path);

// Whether libmpg123 finds a playable MPEG audio stream in the file; it is
// asked with its printouts off.
bool holdsMpegAudio(const char* path);

#endif
