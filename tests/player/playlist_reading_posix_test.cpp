// Loading playlists from what only a POSIX system has: pipes, sockets,
// devices, and memory that runs out under a limit. Part of
// playlist_reading_test on Linux.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "player/playlist.h"

namespace
{
class PlaylistLoadOfSpecialFiles : public ::testing::Test
{
protected:
    void TearDown() override { releasePlaylist(); }
};

// A path that is not a regular file once links are followed reads as a file
// that cannot be opened, at once and without a byte taken from it: a pipe
// keeps its data for its reader, and /dev/zero, which never ends, is not
// read at all.
TEST_F(PlaylistLoadOfSpecialFiles, APathThatIsNoRegularFileIsNotRead)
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
            if (playlist == nullptr || playlistSize != static_cast<std::size_t>(lineCount) ||
                filled >= playlistSize)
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
