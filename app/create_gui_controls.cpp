/*
 * Builds every control of the main window at fixed positions and sizes: a two-page notebook with
 * its labels, fields, buttons, volume slider and track list, then a repeating timer and the
 * dialog's own title and geometry. The constructor calls CreateGUIControls once, after
 * useDesignedLook, because the controls measure their texts with the font set there. Every control
 * is a child of a page, so wxWidgets deletes it with the dialog; the timer and the file dialog are
 * not, and the destructor deletes both. GetOpenFileDialog makes the open-file dialog on its first
 * call and returns that same object afterwards.
 */
#include "app/main_dialog.h"

#include "app/fitted_static_text.h"
#include "app/designed_look.h"
#include "player/playlist_chooser.h"
#include "player/track_list.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

// The labels are FittedStaticText: each keeps fitting its text when the
// handlers change the text or the font.
void MainDialog::CreateGUIControls()
{
    // The notebook fills the dialog's top-left corner at 288 by 162; each page sits 4 pixels in
    // and 24 down, below the tabs, at 280 by 134.
    WxNoteBook1 = new wxNotebook(this, ID_WXNOTEBOOK1, wxPoint(0, 0), wxSize(288, 162), 0, wxT("notebook"));

    WxNoteBookPage1 = new wxPanel(WxNoteBook1, ID_WXNOTEBOOKPAGE1, wxPoint(4, 24), wxSize(280, 134),
                                  wxNO_BORDER | wxTAB_TRAVERSAL, wxT("panel"));
    WxNoteBook1->AddPage(WxNoteBookPage1, wxT("Posłaniec"), false, -1);

    lOdbiorca = new FittedStaticText(WxNoteBookPage1, ID_LODBIORCA, wxT("Odbiorca:"), wxPoint(5, 7),
                                     wxDefaultSize, 0, wxT("lOdbiorca"));
    eOdbiorca = new wxTextCtrl(WxNoteBookPage1, ID_EODBIORCA, wxEmptyString, wxPoint(80, 5), wxSize(188, 19),
                               wxTE_PROCESS_ENTER, wxDefaultValidator, wxT("eOdbiorca"));
    bWyslij = new wxButton(WxNoteBookPage1, ID_BWYSLIJ, wxT("Wyślij"), wxPoint(105, 100), wxSize(75, 25), 0,
                           wxDefaultValidator, wxT("bWyslij"));
    lKomunikat = new FittedStaticText(WxNoteBookPage1, ID_LKOMUNIKAT, wxT("Komunikat:"), wxPoint(5, 30),
                                      wxDefaultSize, 0, wxT("lKomunikat"));
    // Wraps at any character, so a long word without spaces still breaks inside the 264-pixel
    // width.
    eKomunikat =
        new wxTextCtrl(WxNoteBookPage1, ID_EKOMUNIKAT, wxEmptyString, wxPoint(5, 45), wxSize(264, 50),
                       wxTE_MULTILINE | wxTE_CHARWRAP, wxDefaultValidator, wxT("eKomunikat"));
    bKasuj = new wxButton(WxNoteBookPage1, ID_BKASUJ, wxT("Wyczyść"), wxPoint(195, 100), wxSize(75, 25), 0,
                          wxDefaultValidator, wxT("bKasuj"));

    WxNoteBookPage2 = new wxPanel(WxNoteBook1, ID_WXNOTEBOOKPAGE2, wxPoint(4, 24), wxSize(280, 134),
                                  wxNO_BORDER | wxTAB_TRAVERSAL, wxT("panel"));
    WxNoteBook1->AddPage(WxNoteBookPage2, wxT("Odtwarzacz muzyki"), false, -1);

    WxStaticBox1 = new wxStaticBox(WxNoteBookPage2, ID_WXSTATICBOX1, wxT("WxStaticBox1"), wxPoint(12, 13),
                                   wxSize(2, 1), 0, wxT("groupBox"));
    WxStaticText1 = new FittedStaticText(WxNoteBookPage2, ID_WXSTATICTEXT1, wxT("Tytuł:"), wxPoint(5, 33),
                                         wxDefaultSize, 0, wxT("WxStaticText1"));

    // The slider starts disabled at 0 in the range 0 to 50; wxSL_INVERSE swaps its ends, so the
    // minimum sits on the right.
    potencjometr = new wxSlider(WxNoteBookPage2, ID_POTENCJOMETR, 0, 0, 50, wxPoint(60, 55), wxSize(150, 22),
                                wxSL_HORIZONTAL | wxSL_INVERSE, wxDefaultValidator, wxT("potencjometr"));
    potencjometr->Enable(false);
    potencjometr->SetRange(0, 50);
    potencjometr->SetValue(0);
    potencjometr->SetForegroundColour(*wxBLACK);

    WxStaticText2 = new FittedStaticText(WxNoteBookPage2, ID_WXSTATICTEXT2, wxT("Głośność:"), wxPoint(5, 60),
                                         wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText3 = new FittedStaticText(WxNoteBookPage2, ID_WXSTATICTEXT3, wxT("Plik playlisty:"),
                                         wxPoint(5, 88), wxDefaultSize, 0, wxT("WxStaticText3"));
    sPlik = new FittedStaticText(WxNoteBookPage2, ID_SPLIK, wxT("Nie załadowano pliku"), wxPoint(70, 88),
                                 wxDefaultSize, 0, wxT("sPlik"));
    bPlaylista = new wxButton(WxNoteBookPage2, ID_BPLAYLISTA, wxT("Plik playlisty"), wxPoint(200, 105),
                              wxSize(75, 25), 0, wxDefaultValidator, wxT("bPlaylista"));

    wxArrayString arrayStringFor_cbLista;
    arrayStringFor_cbLista.Add(wxT("Pliki mp3"));
    // The read-only combo box starts with one entry, which is also its shown value, before
    // setUpTrackList and makeOneTabStop act on it.
    cbLista = newTrackList(WxNoteBookPage2, ID_CBLISTA, wxT("Pliki mp3"), wxPoint(60, 30), wxSize(215, 21),
                           arrayStringFor_cbLista, wxCB_READONLY | wxCB_DROPDOWN, wxDefaultValidator,
                           wxT("cbLista"));
    setUpTrackList(*cbLista);
    makeOneTabStop(*cbLista);

    lCzas = new FittedStaticText(WxNoteBookPage2, ID_LCZAS, wxT("00:00"), wxPoint(5, 5), wxDefaultSize, 0,
                                 wxT("lCzas"));
    // A 14-point bold font for the time; as a FittedStaticText the label takes its new size at
    // once instead of staying cut off.
    lCzas->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString,
                          wxFONTENCODING_DEFAULT));

    bStop = new wxButton(WxNoteBookPage2, ID_BSTOP, wxT("Stop"), wxPoint(100, 105), wxSize(75, 25), 0,
                         wxDefaultValidator, wxT("bStop"));
    bStartPauza = new wxButton(WxNoteBookPage2, ID_BSTARTPAUZA, wxT("Start"), wxPoint(5, 105), wxSize(75, 25),
                               0, wxDefaultValidator, wxT("bStartPauza"));

    // Owned by the dialog under ID_WXTIMER1, so each tick reaches WxTimer1Timer through the event
    // table; false makes it repeat every 100 ms until the destructor stops it.
    WxTimer1 = new wxTimer();
    WxTimer1->SetOwner(this, ID_WXTIMER1);
    WxTimer1->Start(100, false);

    // WxOpenFileDialog1 waits for its first use: see GetOpenFileDialog().

    SetTitle(wxT("Molvik v1.0"));
    SetIcon(wxNullIcon);
    // Outer size 296 by 196, enough to frame the 288 by 162 notebook; Center then replaces the
    // position 57,58.
    SetSize(57, 58, 296, 196);
    Center();
}

// GTK builds the whole file chooser (a GtkFileChooserDialog with its places
// sidebar and folder model) when a wxFileDialog is constructed, which would
// add about a tenth of a second and several megabytes to every start of a
// program whose user may never load a playlist. It is made on first use
// instead, and that one object then serves every later load, so it keeps
// what it remembers between loads.
wxFileDialog& MainDialog::GetOpenFileDialog()
{
    // Null only until the first call, as the member starts at nullptr; the dialog's parent is this
    // window and its destructor deletes it.
    if (!WxOpenFileDialog1)
    {
        const char* const wildcard = "*.m3u";
        WxOpenFileDialog1 =
            new wxFileDialog(this, wxT("Wybierz plik *.m3u"), wxEmptyString, wxEmptyString, wildcard,
                             wxFD_OPEN, wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
        matchPatternInAnyCase(*WxOpenFileDialog1, wildcard);
    }
    return *WxOpenFileDialog1;
}
