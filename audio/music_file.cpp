#include "audio/music_file.h"

#include <algorithm>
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

namespace
{

// The first bytes of a file, as far as a decoder may see.
struct FilePart
{
    SDL_RWops* file;
    Sint64 size;
    Sint64 at;
};

FilePart& partOf(SDL_RWops* source)
{
    return *static_cast<FilePart*>(source->hidden.unknown.data1);
}

Sint64 SDLCALL partSize(SDL_RWops* source)
{
    return partOf(source).size;
}

Sint64 SDLCALL partSeek(SDL_RWops* source, Sint64 offset, int whence)
{
    FilePart& part = partOf(source);
    const Sint64 base = whence == RW_SEEK_CUR ? part.at : whence == RW_SEEK_END ? part.size : 0;
    if (offset < -base || part.file->seek(part.file, base + offset, RW_SEEK_SET) < 0)
        return -1;
    part.at = base + offset;
    return part.at;
}

size_t SDLCALL partRead(SDL_RWops* source, void* buffer, size_t size, size_t count)
{
    FilePart& part = partOf(source);
    if (size == 0 || part.at >= part.size)
        return 0;
    count = std::min(count, static_cast<size_t>(part.size - part.at) / size);
    const size_t read = part.file->read(part.file, buffer, size, count);
    part.at += static_cast<Sint64>(read * size);
    return read;
}

size_t SDLCALL partWrite(SDL_RWops*, const void*, size_t, size_t)
{
    return 0;
}

int SDLCALL partClose(SDL_RWops* source)
{
    FilePart* part = &partOf(source);
    part->file->close(part->file);
    delete part;
    sdlLibrary()->SDL_FreeRW(source);
    return 0;
}

// The first `size` bytes of the file, or null.
SDL_RWops* openFilePart(const SdlLibrary& sdl, const char* path, Sint64 size)
{
    SDL_RWops* file = sdl.SDL_RWFromFile(path, "rb");
    if (file == nullptr)
        return nullptr;
    SDL_RWops* part = sdl.SDL_AllocRW();
    if (part == nullptr)
    {
        file->close(file);
        return nullptr;
    }
    part->type = SDL_RWOPS_UNKNOWN;
    part->size = partSize;
    part->seek = partSeek;
    part->read = partRead;
    part->write = partWrite;
    part->close = partClose;
    part->hidden.unknown.data1 = new FilePart{file, size, 0};
    return part;
}

} // namespace

Mix_Music* loadMusicByContent(const char* path)
{
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr)
        return nullptr;

    unsigned char head[12] = {};
    std::size_t size = 0;
    {
        // Through SDL, which opens the path as it will for the decoder (on
        // Windows a UTF-8 path, through the wide calls).
        SDL_RWops* file = sdl->SDL_RWFromFile(path, "rb");
        if (file == nullptr)
            return nullptr;
        size = file->read(file, head, 1, sizeof head);
        file->close(file);
    }

    const auto load = [&](Mix_MusicType type, Sint64 part = 0) -> Mix_Music* {
        SDL_RWops* source = part > 0 ? openFilePart(*sdl, path, part) : sdl->SDL_RWFromFile(path, "rb");
        // The source is closed by the call, whether it loads or not.
        return source != nullptr ? sdl->Mix_LoadMUSType_RW(source, type, 1) : nullptr;
    };
    const std::optional<Mix_MusicType> named = musicTypeOfHead(head, size);
    if (named)
    {
        if (Mix_Music* music = load(*named))
            return music;
    }
    // libmpg123 prints notes on stderr about what is not MPEG audio; it is
    // asked quietly first. It also finds MPEG audio inside a RIFF file. What
    // follows the last frame it can play is kept from it: it would print its
    // notes at every loop, and loop with a gap.
    const MpegAudio mpeg = findMpegAudio(path);
    if (mpeg.found)
    {
        if (Mix_Music* music = load(MUS_MP3, mpeg.playableBytes))
            return music;
    }
    if (!named)
        return load(MUS_MOD);
    return nullptr;
}
