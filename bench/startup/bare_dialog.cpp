// The toolkit's floor: a wxWidgets program that shows one empty dialog of the
// main window's size and ends when it is closed. With --with-file-dialog it
// also creates at start the open-file dialog that molvik makes only on the
// first playlist load, to show what that dialog would cost every start.
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>

namespace
{
class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, wxT("bare"), wxDefaultPosition, wxSize(296, 196));
        wxFileDialog* files = nullptr;
        if (argc > 1 && argv[1] == wxString(wxT("--with-file-dialog")))
            files = new wxFileDialog(dialog, wxT("Wybierz plik *.m3u"), wxEmptyString, wxEmptyString,
                                     wxT("*.m3u"), wxFD_OPEN);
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
