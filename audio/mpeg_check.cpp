#include "audio/mpeg_check.h"

#include "audio/sdl_library.h"

bool holdsMpegAudio(const char* path)
{
    const SdlLibrary* sdl = sdlLibrary();
    if (sdl == nullptr)
        return false;
    static const bool initialised = sdl->mpg123_init() == MPG123_OK;
    if (!initialised)
        return false;
    mpg123_handle* decoder = sdl->mpg123_new(nullptr, nullptr);
    if (decoder == nullptr)
        return false;
    bool found = false;
    if (sdl->mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0) == MPG123_OK &&
        sdl->mpg123_open(decoder, path) == MPG123_OK) {
        long rate = 0;
        int channels = 0;
        int encoding = 0;
        found = sdl->mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK;
        sdl->mpg123_close(decoder);
    }
    sdl->mpg123_delete(decoder);
    return found;
}
