#include "messenger/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include <glib.h>

#include "messenger/command_line.h"

namespace
{

// The program `name` in one of the system's default folders, for when PATH
// is unset; empty when there is none. GLib would fall back on a path that
// ends in "." and so run a program of that name from whatever folder we were
// started in.
std::string findOnDefaultPath(const std::string& name)
{
    const std::size_t size = ::confstr(_CS_PATH, nullptr, 0);
    if (size == 0)
        return {};
    std::string folders(size, '\0');
    ::confstr(_CS_PATH, &folders[0], size);
    folders.resize(size - 1);

    std::size_t start = 0;
    while (start <= folders.size())
    {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = folders.substr(start, end - start);
        start = end + 1;
        // Only absolute folders: an empty or relative one names the working folder.
        if (folder.empty() || folder[0] != '/')
            continue;
        const std::string candidate = folder + "/" + name;
        struct stat info;
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

} // namespace

bool launchHidden(const std::string& commandLine)
{
    std::vector<std::string> arguments = splitCommandLine(commandLine);
    if (arguments.empty())
        return false;

    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the child itself, so
    // nothing waits for it and no zombie is left.
    int flags = G_SPAWN_STDIN_FROM_DEV_NULL | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL;
    std::string program;
    if (arguments[0].find('/') != std::string::npos || std::getenv("PATH") != nullptr)
    {
        flags |= G_SPAWN_SEARCH_PATH;
    }
    else
    {
        program = findOnDefaultPath(arguments[0]);
        if (program.empty())
            return false;
        // The program's own name stays its argv[0].
        flags |= G_SPAWN_FILE_AND_ARGV_ZERO;
    }

    std::vector<gchar*> argv;
    if (!program.empty())
        argv.push_back(&program[0]);
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    GError* error = nullptr;
    const gboolean started = g_spawn_async(nullptr, argv.data(), nullptr, static_cast<GSpawnFlags>(flags),
                                           nullptr, nullptr, nullptr, &error);
    if (error)
        g_error_free(error);
    return started;
}
