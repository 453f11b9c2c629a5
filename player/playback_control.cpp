#include "app/main_dialog.h"

#include <cstddef>
#include <string>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/timer.h>

#include "app/message_box.h"
#include "audio/audio_engine.h"
#include "player/file_path.h"
#include "player/playback_state.h"
#include "player/playlist.h"

namespace
{
const int positionTickMilliseconds = 100;

void showNoListBox()
{
    showErrorBox(wxT("Lista nie została załadowana"));
}

// The entry that the track list's selection names, or null when it names none
// (no selection, or an index past the playlist or past the list's items).
const PlaylistEntry* chosenEntry(const wxComboBox& trackList)
{
    const int index = trackList.GetSelection();
    if (playlist == nullptr || index < 0)
        return nullptr;
    const std::size_t i = static_cast<std::size_t>(index);
    if (i >= playlistSize || i >= trackList.GetCount())
        return nullptr;
    return &playlist[i];
}

// Starts `path` as a new looped sound. The timer is restarted so the first
// tick of the new sound comes a full period later. Without an engine the play
// counts as a refused file: no sound, and the ticks leave the label alone.
void startTrack(wxTimer& timer, wxButton& startPause, const std::string& path)
{
    timer.Start(positionTickMilliseconds, wxTIMER_CONTINUOUS);
    playbackStopped = false;
    startPause.SetLabel(wxT("Pauza"));
    currentSound = soundEngine != nullptr
                       ? soundEngine->play(trackFilePath(path).c_str(), true, false, true, 0)
                       : nullptr;
}
}

void MainDialog::bStartPauzaClick(wxCommandEvent& WXUNUSED(event))
{
    if (currentSound == nullptr)
    {
        // The box runs a nested loop; nothing may follow it here, since other
        // handlers may have changed the state meanwhile.
        showNoListBox();
        return;
    }
    if (playbackStopped)
    {
        const PlaylistEntry* entry = chosenEntry(*cbLista);
        if (entry == nullptr)
            return;
        // The engine reads the path only during the call; a copy keeps it
        // independent of the playlist's storage.
        const std::string path = entry->path;
        startTrack(*WxTimer1, *bStartPauza, path);
        return;
    }
    if (currentSound->isPaused())
    {
        currentSound->setPaused(false);
        bStartPauza->SetLabel(wxT("Pauza"));
        WxTimer1->Start(positionTickMilliseconds, wxTIMER_CONTINUOUS);
    }
    else
    {
        currentSound->setPaused(true);
        WxTimer1->Stop();
        bStartPauza->SetLabel(wxT("Start"));
    }
}

void MainDialog::bStopClick(wxCommandEvent& WXUNUSED(event))
{
    WxTimer1->Stop();
    // The stopped sound stays current: it is never resumed, the next Start
    // plays the chosen title anew.
    if (currentSound != nullptr)
        currentSound->stop();
    bStartPauza->SetLabel(wxT("Start"));
    lCzas->SetLabel(wxT("00:00"));
    playbackStopped = true;
}

void MainDialog::cbListaSelected(wxCommandEvent& WXUNUSED(event))
{
    if (playlist == nullptr)
    {
        showNoListBox();
        return;
    }
    const PlaylistEntry* entry = chosenEntry(*cbLista);
    if (entry == nullptr)
        return;
    const std::string path = entry->path;
    // Every choice plays its title anew, also the one that plays already.
    if (currentSound != nullptr)
        currentSound->stop();
    startTrack(*WxTimer1, *bStartPauza, path);
}
