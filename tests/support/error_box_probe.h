#ifndef MOLVIK_TESTS_ERROR_BOX_PROBE_H
#define MOLVIK_TESTS_ERROR_BOX_PROBE_H

#include <functional>
#include <vector>

#include <wx/string.h>

// Runs `action`, which may open "Błąd" boxes and wait in them. Every box that
// opens meanwhile is recorded (its text, in the order the boxes opened) and
// answered with its OK button once it has been open for `dwellMilliseconds`.
// Returns the recorded texts.
std::vector<wxString> runAnsweringErrorBoxes(const std::function<void()>& action,
                                             int dwellMilliseconds = 0);

#endif
