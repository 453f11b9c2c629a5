#include "audio/mpeg_check.h"

#include <cstdio>

#include "audio/sdl_library.h"
#include "audio/sound_libraries_linux.h"

// Plain names: the engine passes libmpg123 no file offsets.
#define MPG123_NO_LARGENAME
#include <mpg123.h>

namespace
{
// The functions of libmpg123 that the check calls, from the libraries that
// sdlLibrary() loaded.
struct Mpg123
{
// clang-format off
#define MOLVIK_MPG123_FUNCTIONS(X) \
    X(mpg123_init) \
    X(mpg123_new) \
    X(mpg123_param) \
    X(mpg123_open) \
    X(mpg123_getformat) \
    X(mpg123_length) \
    X(mpg123_seek) \
    X(mpg123_framebyframe_next) \
    X(mpg123_framepos) \
    X(mpg123_info2) \
    X(mpg123_close) \
    X(mpg123_delete)
// clang-format on
#define MOLVIK_MPG123_MEMBER(name) decltype(&::name) name;
    MOLVIK_MPG123_FUNCTIONS(MOLVIK_MPG123_MEMBER)
#undef MOLVIK_MPG123_MEMBER
};

const Mpg123* mpg123()
{
    static Mpg123 library;
    static const bool loaded = [] {
        if (sdlLibrary() == nullptr)
            return false;
        bool complete = true;
#define MOLVIK_MPG123_FIND(name) complete = findSoundLibraryFunction(library.name, #name) && complete;
        MOLVIK_MPG123_FUNCTIONS(MOLVIK_MPG123_FIND)
#undef MOLVIK_MPG123_FIND
        return complete;
    }();
    return loaded ? &library : nullptr;
}
} // namespace

namespace
{

// Parses frames from the sample `from` on until the stream ends or
// libmpg123 gives up on it; `end` receives where the last parsed frame ends
// in the file (0 when none was). Returns MPG123_DONE for a stream that runs
// to the file's end.
int lastFrameEnd(const Mpg123& sdl, mpg123_handle* decoder, off_t from, std::int64_t& end)
{
    end = 0;
    if (sdl.mpg123_seek(decoder, from, SEEK_SET) < 0)
        return MPG123_ERR;
    for (;;)
    {
        const int result = sdl.mpg123_framebyframe_next(decoder);
        if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
            return result == MPG123_DONE ? MPG123_DONE : MPG123_ERR;
        mpg123_frameinfo2 frame{};
        if (sdl.mpg123_info2(decoder, &frame) == MPG123_OK)
            end = sdl.mpg123_framepos(decoder) + frame.framesize;
    }
}

} // namespace

MpegAudio findMpegAudio(const char* path)
{
    MpegAudio audio;
    const Mpg123* sdl = mpg123();
    if (sdl == nullptr)
        return audio;
    static const bool initialised = sdl->mpg123_init() == MPG123_OK;
    if (!initialised)
        return audio;
    mpg123_handle* decoder = sdl->mpg123_new(nullptr, nullptr);
    if (decoder == nullptr)
        return audio;
    if (sdl->mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_FUZZY, 0.0) == MPG123_OK &&
        sdl->mpg123_open(decoder, path) == MPG123_OK)
    {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        audio.found = sdl->mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK;
        // Where the stream ends shows near the file's end: the frames are
        // parsed from a few before it on, found from the stream's length
        // without reading what comes before (parsing all would take 50 ms
        // for a three-minute track). When that lands in junk, the file is
        // parsed from its start.
        if (audio.found)
        {
            const off_t length = sdl->mpg123_length(decoder);
            const off_t nearEnd = length > 20 * 1152 ? length - 20 * 1152 : 0;
            std::int64_t end = 0;
            const int result = lastFrameEnd(*sdl, decoder, nearEnd, end);
            if (result != MPG123_DONE && end == 0 && nearEnd > 0)
                lastFrameEnd(*sdl, decoder, 0, end);
            if (result != MPG123_DONE)
                audio.playableBytes = end;
        }
        sdl->mpg123_close(decoder);
    }
    sdl->mpg123_delete(decoder);
    return audio;
}
