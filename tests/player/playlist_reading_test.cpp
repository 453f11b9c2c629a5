// Reading playlist files as Windows text mode reads them, naming titles, and
// building the playlist array; no window involved. What only a POSIX system
// has (pipes, devices, memory limits) is in playlist_reading_posix_test.cpp.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "player/playlist.h"
#include "player/playlist_file_reader.h"
#include "player/playlist_names.h"
#include "tests/support/playlist_contents.h"
#include "tests/support/test_data.h"

using ::testing::ElementsAreArray;

namespace
{
std::vector<std::string> linesOf(const std::string& path)
{
    PlaylistFileReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line))
        lines.push_back(line);
    return lines;
}

struct ReadCase
{
    const char* file;
    std::vector<std::string> lines;
};

class PlaylistFileReading : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(PlaylistFileReading, GivesTheLinesTextModeGives)
{
    const ReadCase& c = GetParam();
    EXPECT_THAT(linesOf(dataFile(c.file)), ElementsAreArray(c.lines));
    EXPECT_EQ(countPlaylistLines(dataFile(c.file)), c.lines.size()) << "the counting pass disagrees";
}

using namespace std::string_literals;

INSTANTIATE_TEST_SUITE_P(
    Fixtures, PlaylistFileReading,
    ::testing::Values(ReadCase{"three_lines.m3u", {"a.mp3", "b.mp3", "c.mp3"}},
                      ReadCase{"three_lines_no_final_lf.m3u", {"a.mp3", "b.mp3", "c.mp3"}},
                      ReadCase{"crlf.m3u", {"C:\\Muzyka\\a.mp3", "C:\\Muzyka\\b.mp3"}},
                      // A carriage return not followed by a line feed stays, at the end too.
                      ReadCase{"lone_cr.m3u", {"ab\rcd.mp3", "last.mp3\r"}},
                      ReadCase{"cr_cr_lf.m3u", {"a.mp3\r", "b.mp3"}},
                      ReadCase{"ctrl_z.m3u", {"a.mp3", "b.mp3"}},
                      ReadCase{"utf8_bom.m3u", {"\xEF\xBB\xBFutwor.mp3", "C:\\x\\b.mp3"}},
                      ReadCase{"nul_byte.m3u", {"ab\0cd.mp3"s}}, ReadCase{"empty.m3u", {}},
                      ReadCase{"empty_line.m3u", {"a.mp3", "", "b.mp3"}}, ReadCase{"only_lf.m3u", {""}},
                      ReadCase{"no_such_file.m3u", {}},
                      // A folder opens but cannot be read.
                      ReadCase{".", {}}));

// A scratch file that is removed afterwards.
class ScratchFile
{
public:
    explicit ScratchFile(const std::string& bytes) : path_(testing::TempDir() + "molvik_playlist_scratch.m3u")
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ScratchFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(PlaylistFileReadingLarge, CarriageReturnAndLineFeedSplitAcrossReadsMakeOneLineEnd)
{
    // The reader takes the file in blocks; a pair falling on both sides of a
    // block boundary still ends the line, and a lone one there stays.
    for (std::size_t crAt : {65535u, 65536u, 131071u})
    {
        const std::string first(crAt, 'x');
        ScratchFile file(first + "\r\n" + "y\rz\n");
        EXPECT_THAT(linesOf(file.path()), ElementsAreArray({first, "y\rz"s})) << "CR at " << crAt;
    }
    const std::string lone(65535, 'x');
    ScratchFile file(lone + "\ry\n");
    EXPECT_THAT(linesOf(file.path()), ElementsAreArray({lone + "\ry"}));
}

TEST(PlaylistFileReadingLarge, CtrlZInALaterBlockEndsTheTextThere)
{
    // Ctrl-Z as the first byte of the second block: the open line before it
    // is a line, and nothing after it counts.
    const std::string open(65536, 'x');
    ScratchFile atBoundary(open + "\x1A" + "y\nz\n");
    EXPECT_THAT(linesOf(atBoundary.path()), ElementsAreArray({open}));
    EXPECT_EQ(countPlaylistLines(atBoundary.path()), 1u);

    // Right after a line feed, deep in the second block: no further line.
    const std::string closed(70000, 'x');
    ScratchFile inside(closed + "\n" + "\x1A" + "y\n");
    EXPECT_THAT(linesOf(inside.path()), ElementsAreArray({closed}));
    EXPECT_EQ(countPlaylistLines(inside.path()), 1u);
}

TEST(PlaylistFileReadingLarge, LongLinesAndManyLinesReadWhole)
{
    const std::string longLine(300000, 'q');
    std::string many;
    for (int i = 0; i < 20000; ++i)
        many += std::to_string(i) + "\n";
    ScratchFile file(longLine + "\n" + many);
    const std::vector<std::string> lines = linesOf(file.path());
    ASSERT_EQ(lines.size(), 20001u);
    EXPECT_EQ(lines.front(), longLine);
    EXPECT_EQ(lines.back(), "19999");
}

struct TitleCase
{
    std::string line;
    std::string title;
};

TEST(TrackTitle, CutsFourBytesFromTheNameAfterTheLastSeparator)
{
    const TitleCase cases[] = {
        {"C:\\Muzyka\\Utw\xC3\xB3r 1.mp3", "Utw\xC3\xB3r 1"},
        {"C:\\Muzyka\\abcde", "a"},
        {"C:\\Muzyka\\abcd", ""},
        {"C:\\Muzyka\\abc", "abc"},
        {"C:\\Muzyka\\", ""},
        {"utwor.mp3", "utwor"},
        {"mp3", "mp3"},
        {"", ""},
        // Slashes separate here too.
        {"C:/Muzyka/utwor.mp3", "utwor"},
        {"/home/u/Muzyka/utwor.ogg", "utwor"},
        {"C:\\Muzyka/sub\\utwor.mp3", "utwor"},
        {"D:\\Muzyka\\utwor.flac", "utwor."},
        {"  C:\\x\\a.mp3  ", "a.m"},
        // Bytes are counted, not characters: a two-byte letter can be split.
        {"C:\\x\\ab\xC3\xB3.mp", "ab\xC3"},
        {"C:\\x\\a.mp3\r", "a."},
        {"\xEF\xBB\xBFutwor.mp3", "\xEF\xBB\xBFutwor"},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(trackTitle(c.line), c.title) << "line: " << c.line;
}

TEST(FileNamePart, KeepsTheExtensionAndTakesEitherSeparator)
{
    EXPECT_EQ(fileNamePart("/home/u/Muzyka/lista.m3u"), "lista.m3u");
    EXPECT_EQ(fileNamePart("C:\\Muzyka\\lista.m3u"), "lista.m3u");
    EXPECT_EQ(fileNamePart("lista.m3u"), "lista.m3u");
    EXPECT_EQ(fileNamePart("/home/u/"), "");
    EXPECT_EQ(fileNamePart(""), "");
}

class PlaylistLoad : public ::testing::Test
{
protected:
    void TearDown() override { releasePlaylist(); }
};

TEST_F(PlaylistLoad, FillsOneEntryPerLineWithTheWholeLineAndItsTitle)
{
    EXPECT_EQ(loadPlaylistFile(dataFile("crlf.m3u")), 2u);
    ASSERT_NE(playlist, nullptr);
    EXPECT_EQ(playlistSize, 2u);
    EXPECT_THAT(playlistPaths(), ElementsAreArray({"C:\\Muzyka\\a.mp3", "C:\\Muzyka\\b.mp3"}));
    EXPECT_THAT(playlistTitles(), ElementsAreArray({"a", "b"}));
}

TEST_F(PlaylistLoad, AnEmptyOrUnreadableFileGivesAnArrayOfNoEntries)
{
    for (const char* name : {"empty.m3u", "no_such_file.m3u", "."})
    {
        EXPECT_EQ(loadPlaylistFile(dataFile(name)), 0u) << name;
        EXPECT_NE(playlist, nullptr) << name;
        EXPECT_EQ(playlistSize, 0u) << name;
        releasePlaylist();
        EXPECT_EQ(playlist, nullptr);
    }
    EXPECT_EQ(loadPlaylistFile(""), 0u);
    EXPECT_NE(playlist, nullptr);
}

TEST_F(PlaylistLoad, EmptyLinesAndNulBytesBecomeEntriesOfTheirOwn)
{
    loadPlaylistFile(dataFile("empty_line.m3u"));
    EXPECT_THAT(playlistPaths(), ElementsAreArray({"a.mp3", "", "b.mp3"}));
    EXPECT_THAT(playlistTitles(), ElementsAreArray({"a", "", "b"}));
    releasePlaylist();

    loadPlaylistFile(dataFile("nul_byte.m3u"));
    EXPECT_THAT(playlistPaths(), ElementsAreArray({"ab\0cd.mp3"s}));
    EXPECT_THAT(playlistTitles(), ElementsAreArray({"ab\0cd"s}));
}

}
