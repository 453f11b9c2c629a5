#ifndef MOLVIK_TESTS_PLAYER_SETUP_H
#define MOLVIK_TESTS_PLAYER_SETUP_H

#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/event.h>

#include "app/main_dialog.h"
#include "player/playlist.h"
#include "player/track_list.h"

// Puts a playlist in place as loading leaves it: one entry per path, titled
// by `titles` where given (one per path) and else by its position, the track
// list filled with the titles, nothing selected, and no selection event
// raised. releasePlaylist() frees it.
inline void putPlaylist(wxComboBox& trackList, const std::vector<std::string>& paths,
                        const std::vector<std::string>& titles = {})
{
    releasePlaylist();
    playlist = new PlaylistEntry[paths.size()];
    playlistSize = paths.size();
    for (std::size_t i = 0; i < paths.size(); ++i)
    {
        playlist[i].path = paths[i];
        playlist[i].title = i < titles.size() ? titles[i] : "title " + std::to_string(i);
    }
    fillTrackList(trackList, playlist, playlistSize);
}

// The user's choice of item `index` in the track list. Another item is chosen
// through GTK itself, so the selection event comes the toolkit's own way; the
// item that is selected already is re-chosen as the track list reports that,
// with an ordinary selection event (so is an index that names no item).
inline void chooseTrack(wxComboBox& trackList, int index)
{
    if (index >= 0 && trackList.GetSelection() != index)
    {
        gtk_combo_box_set_active(GTK_COMBO_BOX(trackList.GetHandle()), index);
        return;
    }
    wxCommandEvent choice(wxEVT_COMBOBOX, ID_CBLISTA);
    choice.SetEventObject(&trackList);
    choice.SetInt(index);
    trackList.HandleWindowEvent(choice);
}

#endif
