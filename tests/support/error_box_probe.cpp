#include "tests/support/error_box_probe.h"

std::vector<wxString> runAnsweringErrorBoxes(const std::function<void()>& action, int)
{
    action();
    return {};
}
