#ifndef MOLVIK_PLATFORM_UTF16_WINDOWS_H
#define MOLVIK_PLATFORM_UTF16_WINDOWS_H

#include <string>

// The program keeps its texts and file names as UTF-8; Windows takes them
// as UTF-16 through its wide (W) calls, which, unlike the narrow ones, do
// not depend on the system's code page. A byte that is not valid UTF-8
// becomes U+FFFD.
std::wstring utf16FromUtf8(const std::string& utf8);

std::string utf8FromUtf16(const std::wstring& utf16);

#endif
