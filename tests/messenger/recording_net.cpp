/*
 * Puts a shell script named `net` into a scratch bin folder placed first on PATH; the destructor
 * restores PATH and deletes the folder. Each run of the script records where its standard streams
 * lead and then its arguments, in files named after its own process id. calls() reads those record
 * pairs back, forget() clears them, and removeFromPath() leaves PATH pointing only at an empty
 * folder. zombieChildren scans /proc for ended children of this process that were never reaped.
 */
#include "tests/messenger/recording_net.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "tests/support/scratch_folder.h"
#include "tests/support/wait_until.h"

namespace fs = std::filesystem;

namespace
{
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}

RecordingNet::RecordingNet()
{
    directory_ = makeScratchFolder("molvik-net");
    fs::create_directories(directory_ + "/bin");
    fs::create_directories(directory_ + "/calls");
    fs::create_directories(directory_ + "/empty");

    // $$ is the script's own process id, so each call gets its own file names. The .streams file
    // is written before .args appears, so calls() always finds both.
    const std::string script = directory_ + "/bin/net";
    {
        std::ofstream out(script);
        // The arguments go NUL-separated into a temporary file that is
        // renamed last, so a call is seen only once fully recorded.
        out << "#!/bin/sh\n"
               "f='"
            << directory_
            << "/calls/'$$\n"
               "echo \"$(readlink /proc/$$/fd/0) $(readlink /proc/$$/fd/1) $(readlink /proc/$$/fd/2)\""
               " > \"$f.streams\"\n"
               "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$f.tmp\"\n"
               "mv \"$f.tmp\" \"$f.args\"\n";
    }
    // Without the execute bit, a PATH search would pass over the script.
    fs::permissions(script, fs::perms::owner_all);

    const char* path = getenv("PATH");
    // With PATH unset, a minimal default stands in as the old value.
    oldPath_ = path ? path : "/usr/bin:/bin";
    setenv("PATH", (directory_ + "/bin:" + oldPath_).c_str(), 1);
}

RecordingNet::~RecordingNet()
{
    setenv("PATH", oldPath_.c_str(), 1);
    std::error_code ignored;
    fs::remove_all(directory_, ignored);
}

std::vector<RecordingNet::Call> RecordingNet::calls() const
{
    std::vector<Call> calls;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_ + "/calls"))
    {
        if (entry.path().extension() != ".args")
            continue;
        Call call;
        std::istringstream args(readFile(entry.path()));
        // Arguments are split at NUL bytes: "send\0PC1\0Hello\0" gives three, and an empty
        // argument stays as an empty string.
        for (std::string argument; std::getline(args, argument, '\0');)
            call.arguments.push_back(argument);
        fs::path streams = entry.path();
        streams.replace_extension(".streams");
        call.streams = readFile(streams);
        // This drops the newline that echo adds.
        if (!call.streams.empty() && call.streams.back() == '\n')
            call.streams.pop_back();
        calls.push_back(call);
    }
    return calls;
}

std::vector<RecordingNet::Call> RecordingNet::waitForCalls(std::size_t count) const
{
    waitUntil([&] { return calls().size() >= count; });
    return calls();
}

void RecordingNet::forget()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(directory_ + "/calls"))
        fs::remove(entry.path());
}

void RecordingNet::removeFromPath()
{
    setenv("PATH", (directory_ + "/empty").c_str(), 1);
}

int zombieChildren()
{
    const pid_t self = getpid();
    int zombies = 0;
    // Processes come and go while /proc is listed: one that is gone by the
    // time it is read is no zombie of ours.
    std::error_code error;
    // Listing stops at the first error, and the count found so far is returned.
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error))
    {
        const fs::directory_entry& entry = *it;
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const std::string stat = readFile(entry.path() / "stat");
        // pid (name) state ppid ...; the name may hold blanks and parentheses.
        const std::string::size_type close = stat.rfind(')');
        if (close == std::string::npos)
            continue;
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        long parent = 0;
        if (rest >> state >> parent && parent == self && state == 'Z')
            ++zombies;
    }
    return zombies;
}
