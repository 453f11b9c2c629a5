#include "player/playlist_dialog.h"

#include "player/playlist_chooser.h"

std::string chosenPathText(const wxString& chosen)
{
    const wxScopedCharBuffer utf8 = chosen.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

// Windows' dialog matches file names in any case of their letters already.
void matchPatternInAnyCase(wxFileDialog&, const std::string&)
{
}
