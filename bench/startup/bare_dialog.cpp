// The toolkit's floor: a wxWidgets program that shows one empty dialog of the
// main window's size and ends when it is closed.
#include <wx/app.h>
#include <wx/dialog.h>

namespace
{
class BareApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxDialog* dialog = new wxDialog(nullptr, wxID_ANY, wxT("bare"), wxDefaultPosition, wxSize(296, 196));
        dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) { dialog->Destroy(); });
        SetTopWindow(dialog);
        dialog->Show(true);
        return true;
    }
};
}

wxIMPLEMENT_APP(BareApp);
