#ifndef MOLVIK_AUDIO_MUSIC_FILE_H
#define MOLVIK_AUDIO_MUSIC_FILE_H

#include <cstddef>
#include <optional>

#include <SDL_mixer.h>

// The decoder that a file's first bytes name: MUS_WAV (RIFF WAVE, AIFF),
// MUS_NONE for an Ogg stream (SDL_mixer tells Vorbis, Opus and FLAC apart
// itself), MUS_FLAC or MUS_MID; nothing when they name none of these.
std::optional<Mix_MusicType> musicTypeOfHead(const unsigned char* head, std::size_t size);

// Loads a plain file as music by what it holds, whatever its name: the
// decoder its first bytes name, then MPEG audio when libmpg123 finds a
// stream in it, then the tracker decoder, which knows its formats by content
// alone. SDL_mixer itself would go by the name's extension, so that a WAV
// named .mp3 reached libmpg123 and was refused. Null when no decoder can
// play the file; nothing is printed on stderr.
Mix_Music* loadMusicByContent(const char* path);

#endif
