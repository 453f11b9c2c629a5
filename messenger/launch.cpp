#include "messenger/launch.h"

bool launchHidden(const std::string&)
{
    return false;
}
