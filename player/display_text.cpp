/*
 * Turns playlist bytes into UTF-8 for display. Text that passes the UTF-8 check is used as it is,
 * and any other text is recoded byte by byte from Windows-1250 through the table and the UTF-8
 * encoder. displayTextOf also cuts long texts to the shown bound and writes into the caller's
 * buffer only when it must recode or cut. displayText and utf8FromPlaylistBytes wrap the same
 * steps.
 */
#include "player/display_text.h"

#include <cstdint>
#include <cstring>

namespace
{
// Windows-1250 bytes 0x80 to 0xFF. The five bytes that the code page leaves
// unassigned (0x81, 0x83, 0x88, 0x90, 0x98) map to the same code point, as
// Windows itself maps them.
const std::uint16_t windows1250High[128] = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // F8
};

// Writes one to three bytes, which is enough for any value below 0x10000, the most a 16-bit table
// entry holds. Example: 0x100 gives 0xC4 0x80.
void appendUtf8(std::string& out, std::uint32_t codePoint)
{
    if (codePoint < 0x80)
    {
        out.push_back(static_cast<char>(codePoint));
    }
    else if (codePoint < 0x800)
    {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
    else
    {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

void appendFromWindows1250(std::string& out, const char* bytes, std::size_t size)
{
    // Two bytes are reserved per input byte, and three-byte characters grow the string further as
    // needed.
    out.reserve(out.size() + size * 2);
    for (std::size_t i = 0; i < size; ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0x80)
            out.push_back(static_cast<char>(byte));
        else
            appendUtf8(out, windows1250High[byte - 0x80]);
    }
}

// Whether none of the eight bytes at `bytes` has its high bit set.
bool eightAsciiBytes(const char* bytes)
{
    std::uint64_t word;
    // memcpy reads the word without any alignment requirement. The mask tests each byte's high bit
    // whatever the byte order.
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080ull) == 0;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}
}

bool isValidUtf8(const char* bytes, std::size_t size)
{
    std::size_t i = 0;
    while (i < size)
    {
        // Most titles are plain ASCII: skip it a word at a time.
        while (size - i >= 8 && eightAsciiBytes(bytes + i))
            i += 8;
        if (i == size)
            break;
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t length;
        std::uint32_t codePoint;
        std::uint32_t smallest;
        // 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 only values
        // past U+10FFFF. These leads fall to the refusal, together with stray continuation bytes.
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            length = 2;
            codePoint = lead & 0x1F;
            smallest = 0x80;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            codePoint = lead & 0x0F;
            smallest = 0x800;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            codePoint = lead & 0x07;
            smallest = 0x10000;
        }
        else
        {
            return false;
        }
        // A sequence cut off by the end of the text is refused.
        if (size - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if (!isContinuation(next))
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Example: E0 80 80 decodes to 0, which is below 0x800, so it is refused as overlong. ED
        // A0 80 decodes to 0xD800, a surrogate, and is refused too.
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

const char* displayTextOf(const std::string& bytes, std::string& converted)
{
    static const char ellipsis[] = "\xE2\x80\xA6"; // U+2026
    // 255 leaves room for the ellipsis, so a cut text still has 256 characters.
    const std::size_t kept = maxShownCharacters - 1;

    // What is shown ends at the first NUL byte, as a C string does.
    const char* const text = bytes.c_str();
    const std::size_t shown = std::strlen(text);
    if (isValidUtf8(text, shown))
    {
        // Fewer bytes than the bound are fewer characters too.
        if (shown <= maxShownCharacters)
            return text;
        std::size_t characters = 0;
        std::size_t end = 0; // where the kept characters end
        // Only lead bytes are counted. end records the start of character 256, where the cut goes.
        // The loop stops at character 257, since that already proves the text too long.
        for (std::size_t i = 0; i < shown; ++i)
        {
            if (isContinuation(static_cast<unsigned char>(text[i])))
                continue;
            if (characters == kept)
                end = i;
            if (++characters > maxShownCharacters)
                break;
        }
        // A text with more bytes than the bound but at most 256 characters, as with multi-byte
        // letters, is shown whole.
        if (characters <= maxShownCharacters)
            return text;
        // Example: 300 ASCII bytes set end to 255 and break at i = 256, so the result is 255
        // characters and the ellipsis.
        converted.assign(text, end);
        converted.append(ellipsis);
        return converted.c_str();
    }
    // One byte is one character in Windows-1250.
    converted.clear();
    if (shown <= maxShownCharacters)
    {
        appendFromWindows1250(converted, text, shown);
    }
    else
    {
        // Here each byte is one character, so the first 255 bytes are kept before the ellipsis.
        appendFromWindows1250(converted, text, kept);
        converted.append(ellipsis);
    }
    return converted.c_str();
}

std::string utf8FromPlaylistBytes(const std::string& bytes)
{
    // The whole string is checked, NUL bytes included. A NUL is valid ASCII, so it stays.
    if (isValidUtf8(bytes))
        return bytes;
    std::string converted;
    appendFromWindows1250(converted, bytes.data(), bytes.size());
    return converted;
}

std::string displayText(const std::string& bytes)
{
    std::string converted;
    // The returned pointer, into bytes or into converted, is copied into the result before
    // converted goes out of scope.
    return displayTextOf(bytes, converted);
}
