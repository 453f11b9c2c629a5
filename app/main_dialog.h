#ifndef MOLVIK_APP_MAIN_DIALOG_H
#define MOLVIK_APP_MAIN_DIALOG_H

#include <wx/dialog.h>

class wxButton;
class wxComboBox;
class wxFileDialog;
class wxNotebook;
class wxPanel;
class wxSlider;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
class wxTimer;
class wxTimerEvent;

// Identifiers shared by the window builder and the event table.
enum
{
    ID_MAINDIALOG = 1,

    ID_WXNOTEBOOK1 = 1131,
    ID_WXNOTEBOOKPAGE1 = 1132,
    ID_WXNOTEBOOKPAGE2 = 1133,
    ID_WXSTATICBOX1 = 1134,

    ID_LODBIORCA = 1176,
    ID_EODBIORCA = 1177,
    ID_BWYSLIJ = 1178,
    ID_LKOMUNIKAT = 1179,
    ID_EKOMUNIKAT = 1180,
    ID_BKASUJ = 1181,

    ID_WXSTATICTEXT1 = 1184,
    ID_POTENCJOMETR = 1186,
    ID_WXSTATICTEXT2 = 1187,
    ID_WXSTATICTEXT3 = 1188,
    ID_SPLIK = 1189,
    ID_BPLAYLISTA = 1193,
    ID_CBLISTA = 1194,
    ID_LCZAS = 1195,
    ID_WXTIMER1 = 1196,
    ID_BSTOP = 1197,
    ID_BSTARTPAUZA = 1199
};

// wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT:
// no resizable border and no maximize box.
#define MainDialog_STYLE (wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT)

// The program's one window: a modeless dialog holding the two-page notebook
// ("Posłaniec" and "Odtwarzacz muzyki"), the position timer and the
// open-file dialog. The messenger and player handlers are its members and
// live beside their subsystems (messenger/, player/).
class MainDialog : public wxDialog
{
public:
    MainDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
               long style);
    virtual ~MainDialog();

private:
    friend class MainDialogTestAccess;

    void CreateGUIControls();
    // The playlist's open-file dialog, created on the first call.
    wxFileDialog& GetOpenFileDialog();

    void OnClose(wxCloseEvent& event);
    void WxTimer1Timer(wxTimerEvent& event);
    void bStartPauzaClick(wxCommandEvent& event);
    void bStopClick(wxCommandEvent& event);
    void cbListaSelected(wxCommandEvent& event);
    void bPlaylistaClick(wxCommandEvent& event);
    void bKasujClick(wxCommandEvent& event);
    void bWyslijClick(wxCommandEvent& event);

    wxFileDialog* WxOpenFileDialog1 = nullptr;
    wxTimer* WxTimer1;
    wxButton* bStartPauza;
    wxButton* bStop;
    wxStaticText* lCzas;
    wxComboBox* cbLista;
    wxButton* bPlaylista;
    wxStaticText* sPlik;
    wxStaticText* WxStaticText3;
    wxStaticText* WxStaticText2;
    wxSlider* potencjometr;
    wxStaticText* WxStaticText1;
    wxStaticBox* WxStaticBox1;
    wxPanel* WxNoteBookPage2;
    wxButton* bKasuj;
    wxTextCtrl* eKomunikat;
    wxStaticText* lKomunikat;
    wxButton* bWyslij;
    wxTextCtrl* eOdbiorca;
    wxStaticText* lOdbiorca;
    wxPanel* WxNoteBookPage1;
    wxNotebook* WxNoteBook1;

    DECLARE_EVENT_TABLE()
};

#endif
