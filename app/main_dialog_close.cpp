#include "app/main_dialog.h"

void MainDialog::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Every close request closes the window; Destroy() queues it only once.
    Destroy();
}
