#include "messenger/launch.h"

#include <vector>

#include <glib.h>

#include "messenger/command_line.h"

bool launchHidden(const std::string& commandLine)
{
    std::vector<std::string> arguments = splitCommandLine(commandLine);
    if (arguments.empty())
        return false;

    std::vector<gchar*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);

    // Without G_SPAWN_DO_NOT_REAP_CHILD GLib reaps the child itself, so
    // nothing waits for it and no zombie is left.
    const GSpawnFlags flags = static_cast<GSpawnFlags>(
        G_SPAWN_SEARCH_PATH | G_SPAWN_STDIN_FROM_DEV_NULL | G_SPAWN_STDOUT_TO_DEV_NULL |
        G_SPAWN_STDERR_TO_DEV_NULL);
    GError* error = nullptr;
    const gboolean started =
        g_spawn_async(nullptr, argv.data(), nullptr, flags, nullptr, nullptr, nullptr, &error);
    if (error)
        g_error_free(error);
    return started;
}
