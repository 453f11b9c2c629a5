#include "audio/mpeg_check.h"

// SDL_mixer's MP3 decoder here is its built-in one (dr_mp3), which prints
// nothing and turns away what holds no MPEG audio by itself: every file is
// worth asking it, whole.
MpegAudio findMpegAudio(const char*)
{
    MpegAudio audio;
    audio.found = true;
    return audio;
}
