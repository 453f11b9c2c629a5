#ifndef MOLVIK_AUDIO_MPEG_CHECK_H
#define MOLVIK_AUDIO_MPEG_CHECK_H

#include <cstdint>

// What libmpg123 finds in a file, asked with its printouts off, which
// SDL_mixer would leave on.
struct MpegAudio
{
    // The file holds a playable MPEG audio stream.
    bool found = false;
    // Where the stream ends when libmpg123 would give up on it before the
    // file's end (junk after the last frame, a damaged frame): the end of
    // the last frame it can play, in bytes; 0 when it plays to the file's end.
    std::int64_t playableBytes = 0;
};

MpegAudio findMpegAudio(const char* path);

#endif
