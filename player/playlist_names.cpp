#include "player/playlist_names.h"

namespace
{
const std::size_t kCutFromName = 4;
}

std::string fileNamePart(const std::string& path)
{
    const std::string::size_type separator = path.find_last_of("/\\");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string trackTitle(const std::string& line)
{
    std::string name = fileNamePart(line);
    if (name.size() >= kCutFromName)
        name.resize(name.size() - kCutFromName);
    return name;
}
