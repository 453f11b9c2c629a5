#include "app/main_dialog.h"

#include "app/designed_look.h"

#include <wx/filedlg.h>
#include <wx/timer.h>

#include "audio/audio_engine.h"
#include "player/playback_state.h"

// Created before the entry point, so the engine exists before any window.
// Without a sound device every play() yields no sound and the player stays
// silent.
AudioEngine* soundEngine = createAudioEngine();

BEGIN_EVENT_TABLE(MainDialog, wxDialog)
    EVT_CLOSE(MainDialog::OnClose)
    EVT_TIMER(ID_WXTIMER1, MainDialog::WxTimer1Timer)
    EVT_BUTTON(ID_BSTARTPAUZA, MainDialog::bStartPauzaClick)
    EVT_BUTTON(ID_BSTOP, MainDialog::bStopClick)
    EVT_COMBOBOX(ID_CBLISTA, MainDialog::cbListaSelected)
    EVT_BUTTON(ID_BPLAYLISTA, MainDialog::bPlaylistaClick)
    EVT_BUTTON(ID_BKASUJ, MainDialog::bKasujClick)
    EVT_BUTTON(ID_BWYSLIJ, MainDialog::bWyslijClick)
END_EVENT_TABLE()

MainDialog::MainDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style, wxT("dialog"));
    // Before any control is made: the controls measure themselves with it.
    useDesignedLook(*this);
    CreateGUIControls();
}

MainDialog::~MainDialog()
{
    // No tick may reach a dialog that is being taken down.
    WxTimer1->Stop();
    delete WxTimer1;
    delete WxOpenFileDialog1;
}
