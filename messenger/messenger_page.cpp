#include "app/main_dialog.h"

#include <string>

#include <wx/textctrl.h>

#include "app/message_box.h"
#include "messenger/command_line.h"
#include "messenger/launch.h"

namespace
{
// Programs here take their arguments as UTF-8.
std::string toCommandText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}
}

void MainDialog::bWyslijClick(wxCommandEvent& WXUNUSED(event))
{
    if (eOdbiorca->IsEmpty() || eKomunikat->IsEmpty())
    {
        showErrorBox(wxT("Uzupełnij wszystkie pola!!"));
        return;
    }
    const wxString message = eKomunikat->GetValue();
    const wxString recipient = eOdbiorca->GetValue();
    // Whether it started is not reported: delivery is the command's business.
    launchHidden(composeNetSendCommand(toCommandText(recipient), toCommandText(message)));
    eKomunikat->Clear();
}

void MainDialog::bKasujClick(wxCommandEvent& WXUNUSED(event))
{
    eKomunikat->Clear();
    eOdbiorca->Clear();
}
