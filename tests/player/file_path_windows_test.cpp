// File paths on Windows: held as UTF-8, opened through the wide calls, so
// Polish names work whatever the system's code page; a playlist line names
// its file as its title is read.
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "player/file_path.h"
#include "player/playlist.h"
#include "platform/utf16_windows.h"

namespace fs = std::filesystem;

TEST(WindowsFilePath, PlaylistLineIsReadAsItsTitleIs)
{
    const struct
    {
        std::string line;
        std::string path;
    } cases[] = {
        // Windows-1250, as playlists were written on Polish Windows.
        {"C:\\Muzyka\\Pie\x9C\xF1.mp3", "C:\\Muzyka\\Pie\xC5\x9B\xC5\x84.mp3"},
        {"\xAF\xF3\xB3w.ogg", "\xC5\xBB\xC3\xB3\xC5\x82w.ogg"},
        // Valid UTF-8 stays as it is.
        {"C:\\Muzyka\\Zaż\xC3\xB3\xC5\x82\xC4\x87.mp3", "C:\\Muzyka\\Zaż\xC3\xB3\xC5\x82\xC4\x87.mp3"},
        {"plain.wav", "plain.wav"},
        // Whole, however long: only what is shown of a title is cut.
        {"C:\\" + std::string(300, 'a') + "\xB3.mp3", "C:\\" + std::string(300, 'a') + "\xC5\x82.mp3"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trackFilePath(c.line), c.path) << c.line;
}

TEST(WindowsFilePath, PolishNamedPlaylistIsOpenedAndRead)
{
    const fs::path folder = fs::temp_directory_path() / L"molvik-\u015Bcie\u017Cka";
    fs::create_directories(folder);
    const fs::path file = folder / L"Zażółć gęślą.m3u";
    {
        FILE* out = ::_wfopen(file.wstring().c_str(), L"wb");
        ASSERT_NE(out, nullptr);
        std::fputs("a.mp3\r\nb.mp3\n", out);
        std::fclose(out);
    }
    const std::string path = utf8FromUtf16(file.wstring());

    const int fd = openRegularFileForReading(path);
    EXPECT_GE(fd, 0);
    if (fd >= 0)
        ::_close(fd);
    EXPECT_LT(openRegularFileForReading(path + ".missing"), 0);

    releasePlaylist();
    ASSERT_EQ(loadPlaylistFile(path), 2u);
    EXPECT_EQ(playlist[0].path, "a.mp3");
    EXPECT_EQ(playlist[1].title, "b");
    releasePlaylist();
    fs::remove_all(folder);
}
