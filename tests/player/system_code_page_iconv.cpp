/*
 * Converts one Windows-1250 byte to UTF-8 with iconv, reusing a single converter opened on the
 * first call.
 */
#include "tests/player/system_code_page.h"

#include <iconv.h>

bool systemWindows1250ToUtf8(unsigned char byte, std::string& utf8)
{
    static const iconv_t converter = iconv_open("UTF-8", "CP1250");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    char in[1] = {static_cast<char>(byte)};
    char out[8];
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 1;
    std::size_t outLeft = sizeof out;
    // Resets the shared converter's state before each byte, so nothing left from an earlier call
    // affects this one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
        return false;
    utf8.assign(out, outPointer);
    return true;
}
