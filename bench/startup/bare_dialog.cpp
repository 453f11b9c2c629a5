// The toolkit's floor: a wxWidgets program that shows one empty dialog of the
// main window's size and ends when it is closed.
//   --with-file-dialog  also creates at start the open-file dialog that molvik
//                       makes only on the first playlist load, to show what
//                       that dialog would cost every start
//   --with-controls     also fills the dialog with the controls of molvik's
//                       window (the same kinds, texts, positions, sizes and
//                       styles, on a two-page notebook, and a running timer),
//                       made with plain wxWidgets: the toolkit's floor for
//                       that window, without molvik's own code
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/font.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace
{
void addControls(wxDialog* dialog)
{
    wxNotebook* notebook = new wxNotebook(dialog, wxID_ANY, wxPoint(0, 0), wxSize(288, 162));
    wxPanel* messenger = new wxPanel(notebook, wxID_ANY, wxPoint(4, 24), wxSize(280, 134), wxNO_BORDER);
    notebook->AddPage(messenger, wxT("Posłaniec"));
    new wxStaticText(messenger, wxID_ANY, wxT("Odbiorca:"), wxPoint(5, 7));
    new wxTextCtrl(messenger, wxID_ANY, wxEmptyString, wxPoint(80, 5), wxSize(188, 19), wxTE_PROCESS_ENTER);
    new wxButton(messenger, wxID_ANY, wxT("Wyślij"), wxPoint(105, 100), wxSize(75, 25));
    new wxStaticText(messenger, wxID_ANY, wxT("Komunikat:"), wxPoint(5, 30));
    new wxTextCtrl(messenger, wxID_ANY, wxEmptyString, wxPoint(5, 45), wxSize(264, 50),
                   wxTE_MULTILINE | wxTE_CHARWRAP);
    new wxButton(messenger, wxID_ANY, wxT("Wyczyść"), wxPoint(195, 100), wxSize(75, 25));

    wxPanel* player = new wxPanel(notebook, wxID_ANY, wxPoint(4, 24), wxSize(280, 134), wxNO_BORDER);
    notebook->AddPage(player, wxT("Odtwarzacz muzyki"));
    new wxStaticBox(player, wxID_ANY, wxT("WxStaticBox1"), wxPoint(12, 13), wxSize(2, 1));
    new wxStaticText(player, wxID_ANY, wxT("Tytuł:"), wxPoint(5, 33));
    wxSlider* slider = new wxSlider(player, wxID_ANY, 0, 0, 50, wxPoint(60, 55), wxSize(150, 22),
                                    wxSL_HORIZONTAL | wxSL_INVERSE);
    slider->Enable(false);
    slider->SetForegroundColour(*wxBLACK);
    new wxStaticText(player, wxID_ANY, wxT("Głośność:"), wxPoint(5, 60));
    new wxStaticText(player, wxID_ANY, wxT("Plik playlisty:"), wxPoint(5, 88));
    new wxStaticText(player, wxID_ANY, wxT("Nie załadowano pliku"), wxPoint(70, 88));
    new wxButton(player, wxID_ANY, wxT("Plik playlisty"), wxPoint(200, 105), wxSize(75, 25));
    wxArrayString choices;
    choices.Add(wxT("Pliki mp3"));
    new wxComboBox(player, wxID_ANY, wxT("Pliki mp3"), wxPoint(60, 30), wxSize(215, 21), choices,
                   wxCB_READONLY | wxCB_DROPDOWN);
    wxStaticText* time = new wxStaticText(player, wxID_ANY, wxT("00:00"), wxPoint(5, 5));
    time->SetFont(wxFont(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    new wxButton(player, wxID_ANY, wxT("Stop"), wxPoint(100, 105), wxSize(75, 25));
    new wxButton(player, wxID_ANY, wxT("Start"), wxPoint(5, 105), wxSize(75, 25));

    wxTimer* timer = new wxTimer(dialog);
    timer->Start(100);
    dialog->Bind(wxEVT_DESTROY, [timer](wxWindowDestroyEvent&) { delete timer; });
}

class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, wxT("bare"), wxDefaultPosition, wxSize(296, 196));
        const wxString option = argc > 1 ? argv[1] : wxString();
        wxFileDialog* files = nullptr;
        if (option == wxT("--with-file-dialog"))
            files = new wxFileDialog(dialog, wxT("Wybierz plik *.m3u"), wxEmptyString, wxEmptyString,
                                     wxT("*.m3u"), wxFD_OPEN);
        if (option == wxT("--with-controls"))
            addControls(dialog);
        dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog, files](wxCloseEvent&) {
            delete files;
            dialog->Destroy();
        });
        SetTopWindow(dialog);
        dialog->Show(true);
        return true;
    }
};
}

wxIMPLEMENT_APP(BareApp);
