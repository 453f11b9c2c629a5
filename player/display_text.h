#ifndef MOLVIK_PLAYER_DISPLAY_TEXT_H
#define MOLVIK_PLAYER_DISPLAY_TEXT_H

#include <cstddef>
#include <string>

// The bytes of a playlist text (a title, a file name) as UTF-8 for the
// screen: shown up to the first NUL byte; taken as UTF-8 where that is valid
// UTF-8, and otherwise as Windows-1250, the code page in which such
// playlists were written on Polish Windows.
std::string displayText(const std::string& bytes);

// The same as a NUL-terminated text that stays valid while `bytes` and
// `converted` are unchanged: the bytes' own storage when they are shown as
// they are, otherwise `converted`, which is overwritten. Spares a copy per
// title when a long list is filled.
const char* displayTextOf(const std::string& bytes, std::string& converted);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(const char* bytes, std::size_t size);
inline bool isValidUtf8(const std::string& bytes)
{
    return isValidUtf8(bytes.data(), bytes.size());
}

#endif
