/*
 * Converts the chosen path to UTF-8, keeping the buffer's full length.
 */
#include "player/chosen_path.h"

std::string chosenPathText(const wxString& chosen)
{
    const wxScopedCharBuffer utf8 = chosen.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
