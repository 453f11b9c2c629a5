#include "app/message_box.h"

#include <wx/msgdlg.h>

void showErrorBox(const wxString& text)
{
    wxMessageDialog box(NULL, text, wxT("Błąd"), wxOK | wxICON_INFORMATION);
    box.ShowModal();
}
