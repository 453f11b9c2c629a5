#ifndef MOLVIK_PLAYER_DISPLAY_TEXT_H
#define MOLVIK_PLAYER_DISPLAY_TEXT_H

#include <string>

// The bytes of a playlist text (a title, a file name) as UTF-8 for the
// screen: shown up to the first NUL byte; taken as UTF-8 where that is valid
// UTF-8, and otherwise as Windows-1250, the code page in which such
// playlists were written on Polish Windows.
std::string displayText(const std::string& bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(const std::string& bytes);

#endif
