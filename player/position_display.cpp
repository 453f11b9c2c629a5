#include "app/main_dialog.h"

#include <wx/timer.h>

void MainDialog::WxTimer1Timer(wxTimerEvent& WXUNUSED(event))
{
}
