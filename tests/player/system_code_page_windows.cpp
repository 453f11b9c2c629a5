#include "tests/player/system_code_page.h"

#include <windows.h>

#include "platform/utf16_windows.h"

bool systemWindows1250ToUtf8(unsigned char byte, std::string& utf8)
{
    const char in = static_cast<char>(byte);
    wchar_t out[2] = {};
    // Strict: an unassigned byte is an error rather than a guess.
    const int length = ::MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, &in, 1, out, 2);
    if (length != 1)
        return false;
    utf8 = utf8FromUtf16(std::wstring(out, 1));
    return true;
}
