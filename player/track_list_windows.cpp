#include "player/track_list.h"

#include <string>

#include <wx/arrstr.h>

#include "player/display_text.h"
#include "player/playlist.h"

// The system's combo box needs none of GTK's workarounds: its drop-down is a
// list already, and it reports every choice. It holds copies of the titles,
// so nothing in it refers to the entries.

wxComboBox* newTrackList(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, const wxArrayString& choices, long style,
                         const wxValidator& validator, const wxString& name)
{
    return new wxComboBox(parent, id, value, pos, size, choices, style, validator, name);
}

void setUpTrackList(wxComboBox& WXUNUSED(list))
{
}

void clearTrackList(wxComboBox& list)
{
    list.Clear();
}

void forgetTrackListEntries(wxComboBox& WXUNUSED(list))
{
}

void fillTrackList(wxComboBox& list, const PlaylistEntry* entries, std::size_t count)
{
    wxArrayString titles;
    titles.reserve(count);
    std::string converted;
    for (std::size_t i = 0; i < count; ++i)
        titles.push_back(wxString::FromUTF8(displayTextOf(entries[i].title, converted)));
    list.Clear();
    // One call for all the rows; Append raises no selection event.
    list.Append(titles);
}

GtkTreeView* dropDownListOf(wxComboBox& WXUNUSED(list))
{
    return nullptr;
}
