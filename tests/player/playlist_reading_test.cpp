// Reading playlist files as Windows text mode reads them, naming titles, and
// building the playlist array; no window involved.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
    ::testing::Values(
        ReadCase{"three_lines.m3u", {"a.mp3", "b.mp3", "c.mp3"}},
        ReadCase{"three_lines_no_final_lf.m3u", {"a.mp3", "b.mp3", "c.mp3"}},
        ReadCase{"crlf.m3u", {"C:\\Muzyka\\a.mp3", "C:\\Muzyka\\b.mp3"}},
        // A carriage return not followed by a line feed stays, at the end too.
        ReadCase{"lone_cr.m3u", {"ab\rcd.mp3", "last.mp3\r"}},
        ReadCase{"cr_cr_lf.m3u", {"a.mp3\r", "b.mp3"}},
        ReadCase{"ctrl_z.m3u", {"a.mp3", "b.mp3"}},
        ReadCase{"utf8_bom.m3u", {"\xEF\xBB\xBFutwor.mp3", "C:\\x\\b.mp3"}},
        ReadCase{"nul_byte.m3u", {"ab\0cd.mp3"s}},
        ReadCase{"empty.m3u", {}},
        ReadCase{"empty_line.m3u", {"a.mp3", "", "b.mp3"}},
        ReadCase{"only_lf.m3u", {""}},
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

// A path that is not a regular file once links are followed reads as a file
// that cannot be opened, at once and without a byte taken from it: a pipe
// keeps its data for its reader, and /dev/zero, which never ends, is not
// read at all.
TEST_F(PlaylistLoad, APathThatIsNoRegularFileIsNotRead)
{
    const std::string dir = testing::TempDir();
    const std::string fifo = dir + "molvik_fifo.m3u";
    const std::string link = dir + "molvik_zero.m3u";
    const std::string socketPath = dir + "molvik_socket.m3u";
    std::remove(fifo.c_str());
    std::remove(link.c_str());
    std::remove(socketPath.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(symlink("/dev/zero", link.c_str()), 0);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // A writer that keeps the pipe open with lines waiting in it.
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    const int writer = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(write(writer, "a.mp3\nb.mp3\n", 12), 12);

    // Reading would never end: the test ends with an alarm instead.
    alarm(20);
    for (const std::string& path : {fifo, link, socketPath, std::string("/dev/null"), dir})
    {
        EXPECT_EQ(loadPlaylistFile(path), 0u) << path;
        EXPECT_NE(playlist, nullptr) << path;
        EXPECT_EQ(playlistSize, 0u) << path;
        releasePlaylist();
    }
    alarm(0);
    char waiting[32] = {};
    EXPECT_EQ(read(reader, waiting, sizeof waiting), 12) << "the pipe was read";

    close(writer);
    close(reader);
    close(listening);
    std::remove(fifo.c_str());
    std::remove(link.c_str());
    std::remove(socketPath.c_str());
}

#if defined(__SANITIZE_ADDRESS__)
#define MOLVIK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOLVIK_ADDRESS_SANITIZER 1
#endif
#endif

// Memory that runs out part-way through a load ends it as a read error does,
// wherever the allocation fails: the entries before stand, the rest keep
// their blanks, and the program goes on. Each limit is tried in a child
// process of its own; the limits are half a line apart, so that the failing
// allocation is a line's path in some and its title in others.
TEST(PlaylistLoadOutOfMemory, EndsTheLoadCleanly)
{
#ifdef MOLVIK_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
    const std::size_t lineBytes = 1024 * 1024;
    const int lineCount = 48;
    const std::string path = testing::TempDir() + "molvik_huge.m3u";
    {
        std::ofstream out(path, std::ios::binary);
        const std::string line = "C:\\Muzyka\\" + std::string(lineBytes, 'a') + ".mp3\n";
        for (int i = 0; i < lineCount; ++i)
            out << line;
    }

    for (int step = 0; step < 8; ++step)
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            // Room for the program as it is and about twenty lines more.
            std::FILE* status = std::fopen("/proc/self/status", "r");
            char field[256];
            long sizeKb = 0;
            while (status && std::fgets(field, sizeof field, status))
                if (std::strncmp(field, "VmSize:", 7) == 0)
                    sizeKb = std::atol(field + 7);
            if (status)
                std::fclose(status);
            const rlim_t limit = static_cast<rlim_t>(sizeKb) * 1024 + 40 * lineBytes + step * lineBytes / 2;
            const rlimit cap{limit, limit};
            if (sizeKb == 0 || setrlimit(RLIMIT_AS, &cap) != 0)
                _exit(3);
            std::size_t filled = 0;
            try
            {
                filled = loadPlaylistFile(path);
            }
            catch (...)
            {
                _exit(6); // the failure escaped the load
            }
            if (playlist == nullptr || playlistSize != static_cast<std::size_t>(lineCount) || filled >= playlistSize)
                _exit(4); // the limit did not stop the load
            for (std::size_t i = 0; i < playlistSize; ++i)
            {
                const PlaylistEntry& entry = playlist[i];
                const bool ok = i < filled
                                    ? entry.path.size() == lineBytes + 14 && entry.title.size() == lineBytes
                                    : entry.path == " " && entry.title == " ";
                if (!ok)
                    _exit(5);
            }
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the load ended the program under a limit of step " << step;
        // 4: the limit did not stop the load; 5: the entries are not as the
        // lines were; 6: the failure escaped the load.
        EXPECT_EQ(WEXITSTATUS(status), 0) << "step " << step;
    }
    std::remove(path.c_str());
}
}
