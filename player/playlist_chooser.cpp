/*
 * Picks the playlist path through an open-file dialog and builds glob patterns that ignore letter
 * case. choosePlaylistPath asks through the replaceable askForPlaylistPath hook. It keeps each OK
 * answer in client data hung on that dialog, so a later Cancel in the same dialog returns the
 * earlier answer.
 */
#include "player/playlist_chooser.h"

#include <wx/clntdata.h>
#include <wx/filedlg.h>

#include "player/playlist_dialog.h"

namespace
{
bool showOpenFileDialog(wxFileDialog& dialog, wxString& path)
{
    if (dialog.ShowModal() != wxID_OK)
        return false;
    path = dialog.GetPath();
    return true;
}

// GTK's dialog forgets the path chosen with OK once it is cancelled, so the
// dialog object carries it itself and frees it along with itself.
class LastChosenPath : public wxClientData
{
public:
    std::string path;
};

LastChosenPath& lastChosenPathOf(wxFileDialog& dialog)
{
    LastChosenPath* last = static_cast<LastChosenPath*>(dialog.GetClientObject());
    // First call for this dialog: its empty path is what a Cancel before any OK returns.
    if (!last)
    {
        last = new LastChosenPath;
        dialog.SetClientObject(last);
    }
    return *last;
}
}

bool (*askForPlaylistPath)(wxFileDialog& dialog, wxString& path) = showOpenFileDialog;

std::string choosePlaylistPath(wxFileDialog& dialog)
{
    LastChosenPath& last = lastChosenPathOf(dialog);
    wxString chosen;
    if (askForPlaylistPath(dialog, chosen))
    {
        last.path = chosenPathText(chosen);
    }
    return last.path;
}

std::string anyCasePattern(const std::string& pattern)
{
    std::string anyCase;
    for (const char c : pattern)
    {
        const bool lower = c >= 'a' && c <= 'z';
        const bool upper = c >= 'A' && c <= 'Z';
        if (!lower && !upper)
        {
            anyCase.push_back(c);
            continue;
        }
        // Example: 'm' becomes "[mM]" and 'M' becomes "[Mm]", so "*.m3u" turns into "*.[mM]3[uU]".
        const char other = static_cast<char>(lower ? c - 'a' + 'A' : c - 'A' + 'a');
        anyCase += {'[', c, other, ']'};
    }
    return anyCase;
}
