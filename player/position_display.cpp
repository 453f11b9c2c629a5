#include "app/main_dialog.h"

#include <wx/stattext.h>
#include <wx/timer.h>

#include "audio/audio_engine.h"
#include "player/playback_state.h"
#include "player/position_text.h"

void MainDialog::WxTimer1Timer(wxTimerEvent& WXUNUSED(event))
{
    if (currentSound == nullptr)
        return;
    // Set on every tick, also when the text is unchanged.
    lCzas->SetLabel(wxString::FromAscii(playPositionText(currentSound->playPosition()).c_str()));
}
