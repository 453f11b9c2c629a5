#include "app/main_dialog.h"

#include <string>

#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/stattext.h>

#include "audio/audio_engine.h"
#include "player/display_text.h"
#include "player/playback_state.h"
#include "player/playlist.h"
#include "player/playlist_chooser.h"
#include "player/playlist_names.h"
#include "player/track_list.h"

void MainDialog::bPlaylistaClick(wxCommandEvent& WXUNUSED(event))
{
    forgetTrackListEntries(*cbLista);
    releasePlaylist();
    // A play can follow only a load: the sound device gets ready while the
    // user chooses, and the first track then starts at once.
    if (soundEngine != nullptr)
        soundEngine->prepare();

    const std::string path = choosePlaylistPath(GetOpenFileDialog());

    const std::string name = displayText(fileNamePart(path));
    sPlik->SetLabel(wxString::FromUTF8(name.data(), name.size()));
    clearTrackList(*cbLista);

    // A load replaces only the list: whatever plays goes on playing.
    const std::size_t filled = loadPlaylistFile(path);
    fillTrackList(*cbLista, playlist, filled);
}
