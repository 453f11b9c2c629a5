#ifndef MOLVIK_TESTS_PLAYER_SYSTEM_CODE_PAGE_H
#define MOLVIK_TESTS_PLAYER_SYSTEM_CODE_PAGE_H

#include <string>

// The system's own reading of one Windows-1250 byte, as UTF-8 (the C
// library's iconv on Linux, MultiByteToWideChar on Windows); false for a
// byte that the code page leaves unassigned.
bool systemWindows1250ToUtf8(unsigned char byte, std::string& utf8);

#endif
