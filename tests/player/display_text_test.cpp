// How the bytes of a title or file name are shown: UTF-8 where valid,
// otherwise Windows-1250, up to the first NUL byte.

#include <string>

#include <gtest/gtest.h>

#include "player/display_text.h"
#include "tests/player/system_code_page.h"

namespace
{
using namespace std::string_literals;

TEST(DisplayText, ShowsValidUtf8AsItIsAndAnythingElseAsWindows1250)
{
    struct Case
    {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"utwor", "utwor"},
        {"", ""},
        {"Utw\xC3\xB3r \xC5\x81\xC3\xB3\x64\xC5\xBA", "Utw\xC3\xB3r \xC5\x81\xC3\xB3\x64\xC5\xBA"}, // UTF-8
        {"Utw\xF3r \xA3\xF3\x64\x9F",
         "Utw\xC3\xB3r \xC5\x81\xC3\xB3\x64\xC5\xBA"}, // the same in Windows-1250
        {"\xEF\xBB\xBFutwor", "\xEF\xBB\xBFutwor"},    // a BOM is valid UTF-8
        {"ab\0cd"s, "ab"},
        {"\0cd"s, ""},
        {"\xF3\0\xC3\xB3"s, "\xC3\xB3"}, // decided on what is shown only
        // Not UTF-8: overlong, surrogate, beyond U+10FFFF, cut short, stray
        // continuation byte.
        {"\xC0\x80", "\xC5\x94\xE2\x82\xAC"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
        {"a\xC3", "a\xC4\x82"},
        {"\x80", "\xE2\x82\xAC"},
        // Bytes that Windows-1250 leaves unassigned keep their code point.
        {"\x81\x98", "\xC2\x81\xC2\x98"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayText(c.bytes), c.shown) << "bytes: " << c.bytes;
}

TEST(DisplayText, ValidUtf8IsToldFromTheRest)
{
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x8E\xB5"));  // U+1F3B5, four bytes
    EXPECT_TRUE(isValidUtf8("\xF4\x8F\xBF\xBF"));  // U+10FFFF
    EXPECT_TRUE(isValidUtf8("\xEE\x80\x80"));      // U+E000, past the surrogates
    EXPECT_FALSE(isValidUtf8("\xE0\x9F\xBF"));     // overlong three-byte form
    EXPECT_FALSE(isValidUtf8("\xF0\x8F\xBF\xBF")); // overlong four-byte form
    EXPECT_FALSE(isValidUtf8("\xF5\x80\x80\x80"));
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));
    EXPECT_FALSE(isValidUtf8("\xE2\x28\xAC"));
}

// A long list is shown through one conversion buffer: each text is whole
// and no longer than its own, whatever the buffer held before.
TEST(DisplayText, OneBufferServesTextAfterText)
{
    std::string converted;
    EXPECT_STREQ(displayTextOf("\xA3\xF3\x64\x9F \xB3\xB9ka d\xB3uga", converted),
                 "\xC5\x81\xC3\xB3\x64\xC5\xBA \xC5\x82\xC4\x85ka d\xC5\x82uga");
    EXPECT_STREQ(displayTextOf("\xF3", converted), "\xC3\xB3");
    EXPECT_STREQ(displayTextOf("abc", converted), "abc");
    EXPECT_STREQ(displayTextOf("x\0\xF3"s, converted), "x");
}

// Every assigned Windows-1250 byte decodes as the system's converter
// decodes it.
TEST(DisplayText, Windows1250TableMatchesTheSystemConverter)
{
    int compared = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte)
    {
        std::string expected;
        if (!systemWindows1250ToUtf8(static_cast<unsigned char>(byte), expected))
            continue; // unassigned in the code page
        // A lone byte of 0x80 or more is never valid UTF-8.
        const std::string shown = displayText(std::string(1, static_cast<char>(byte)));
        EXPECT_EQ(shown, expected) << std::hex << "byte 0x" << byte;
        ++compared;
    }
    // Windows maps the five unassigned bytes too, to the same code points.
    EXPECT_GE(compared, 123);
}

// What is shown of a long text is bounded, ending in "…"; the bound counts
// characters, never cutting one apart, in either encoding.
TEST(DisplayText, ALongTextShowsItsHeadAndAnEllipsis)
{
    const std::string ellipsis = "\xE2\x80\xA6";
    const std::size_t bound = maxShownCharacters;
    const auto repeat = [](const std::string& unit, std::size_t times) {
        std::string out;
        for (std::size_t i = 0; i < times; ++i)
            out += unit;
        return out;
    };
    struct Case
    {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {std::string(bound, 'a'), std::string(bound, 'a')},
        {std::string(bound + 1, 'a'), std::string(bound - 1, 'a') + ellipsis},
        {std::string(20 * 1024 * 1024, 'a'), std::string(bound - 1, 'a') + ellipsis},
        // Two bytes a character: as many bytes as twice the bound, still whole.
        {repeat("\xC3\xB3", bound), repeat("\xC3\xB3", bound)},
        {repeat("\xC3\xB3", bound + 1), repeat("\xC3\xB3", bound - 1) + ellipsis},
        // Windows-1250, one byte a character.
        {repeat("\xF3", bound + 1), repeat("\xC3\xB3", bound - 1) + ellipsis},
        {repeat("\xF3", bound), repeat("\xC3\xB3", bound)},
        // The text ends at a NUL byte before the bound counts.
        {std::string(10, 'a') + '\0' + std::string(bound * 2, 'b'), std::string(10, 'a')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayText(c.bytes), c.shown)
            << "bytes: " << c.bytes.substr(0, 20) << "... (" << c.bytes.size() << ")";
}
}
