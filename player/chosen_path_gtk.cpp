/*
 * Converts the chosen path with fn_str, giving the file-name encoding's bytes.
 */
#include "player/chosen_path.h"

std::string chosenPathText(const wxString& chosen)
{
    const wxCharBuffer bytes = chosen.fn_str();
    return std::string(bytes.data(), bytes.length());
}
