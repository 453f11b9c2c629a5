#ifndef MOLVIK_PLAYER_TRACK_LIST_H
#define MOLVIK_PLAYER_TRACK_LIST_H

#include <cstddef>

#include <wx/combobox.h>

struct PlaylistEntry;
typedef struct _GtkTreeView GtkTreeView;

// Makes the read-only combo box that lists the tracks: on GTK a
// TrackListBox, which lists a playlist without copying its titles; on
// Windows the system's combo box.
wxComboBox* newTrackList(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, const wxArrayString& choices, long style,
                         const wxValidator& validator, const wxString& name);

// Readies the read-only combo box that lists the tracks, once, right after
// it is made: its drop-down becomes a scrolling list (GTK's default menu
// builds one menu item per row, which takes minutes for a long playlist),
// and a user's choice of the item that is already selected raises the
// selection event like any other choice (GTK raises none for it).
void setUpTrackList(wxComboBox& list);

// `list` below is the combo box that newTrackList() made.

// Empties the list: no item, no text, nothing selected, no event.
void clearTrackList(wxComboBox& list);

// Lets go of the entries that the list shows before they are released:
// the list has no item then, but its text stays as the user sees it. Their
// rows are taken down here, so a load that replaces a long list after the
// dialog takes no longer than one into an empty list.
void forgetTrackListEntries(wxComboBox& list);

// Replaces the items with the titles of `count` entries of `playlist`, in
// order, shown as displayText() gives them; nothing is selected and no event
// is raised. The titles are read where they lie, when the list shows them
// (see TrackListBox).
void fillTrackList(wxComboBox& list, const PlaylistEntry* entries, std::size_t count);

// The list that the combo box drops down; null while its drop-down is a menu.
GtkTreeView* dropDownListOf(wxComboBox& list);

#endif
