#ifndef MOLVIK_PLAYER_DISPLAY_TEXT_H
#define MOLVIK_PLAYER_DISPLAY_TEXT_H

#include <cstddef>
#include <string>

// At most this many characters of a text are shown. GTK measures and draws
// the whole of a label's or a row's text, which takes minutes for a line of
// megabytes; a title keeps every byte, only what is shown of it is cut.
const std::size_t maxShownCharacters = 256;

// The bytes of a playlist text (a title, a file name) as UTF-8 for the
// screen: shown up to the first NUL byte; taken as UTF-8 where that is valid
// UTF-8, and otherwise as Windows-1250, the code page in which such
// playlists were written on Polish Windows. A text of more than
// maxShownCharacters characters shows the characters before the last of
// them followed by "…".
std::string displayText(const std::string& bytes);

// The same as a NUL-terminated text that stays valid while `bytes` and
// `converted` are unchanged: the bytes' own storage when they are shown as
// they are, otherwise `converted`, which is overwritten. Spares a copy per
// text when many are shown one after another.
const char* displayTextOf(const std::string& bytes, std::string& converted);

// The whole of the bytes read by the same rule, as UTF-8: as they are where
// they are valid UTF-8, otherwise as Windows-1250. Nothing is cut; a NUL
// byte stays.
std::string utf8FromPlaylistBytes(const std::string& bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool isValidUtf8(const char* bytes, std::size_t size);
inline bool isValidUtf8(const std::string& bytes)
{
    return isValidUtf8(bytes.data(), bytes.size());
}

#endif
