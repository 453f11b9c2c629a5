#include "audio/music_file.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "audio/mpeg_check.h"
#include "audio/sdl_library.h"

std::optional<Mix_MusicType> musicTypeOfHead(const unsigned char* head, std::size_t size)
{
    const auto starts = [&](const char* magic, std::size_t at = 0) {
        const std::size_t length = std::strlen(magic);
        return size >= at + length && std::memcmp(head + at, magic, length) == 0;
    };
    if ((starts("RIFF") && starts("WAVE", 8)) || (starts("FORM") && (starts("AIFF", 8) || starts("AIFC", 8))))
        return MUS_WAV;
    if (starts("OggS"))
        return MUS_NONE;
    if (starts("fLaC"))
        return MUS_FLAC;
    if (starts("MThd"))
        return MUS_MID;
    return std::nullopt;
}

Mix_Music* loadMusicByContent(const char* path)
{
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr)
        return nullptr;

    unsigned char head[12] = {};
    std::size_t size = 0;
    {
        const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path, "rb"), &std::fclose);
        if (!file)
            return nullptr;
        size = std::fread(head, 1, sizeof head, file.get());
    }

    const auto load = [&](Mix_MusicType type) -> Mix_Music* {
        SDL_RWops* source = sdl->SDL_RWFromFile(path, "rb");
        // The source is closed by the call, whether it loads or not.
        return source != nullptr ? sdl->Mix_LoadMUSType_RW(source, type, 1) : nullptr;
    };
    const std::optional<Mix_MusicType> named = musicTypeOfHead(head, size);
    if (named) {
        if (Mix_Music* music = load(*named))
            return music;
    }
    // libmpg123 prints notes on stderr about what is not MPEG audio; it is
    // asked quietly first. It also finds MPEG audio inside a RIFF file.
    if (holdsMpegAudio(path)) {
        if (Mix_Music* music = load(MUS_MP3))
            return music;
    }
    if (!named)
        return load(MUS_MOD);
    return nullptr;
}
