#include "app/main_dialog.h"

#include "app/message_box.h"

void MainDialog::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Every close request closes the window, and Destroy() queues it only
    // once. A handler of this window may still wait in a "Błąd" box, so the
    // boxes close first and the window goes once the last has returned.
    destroyWhenNoErrorBoxWaits(*this);
}
