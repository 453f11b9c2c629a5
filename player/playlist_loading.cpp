#include "app/main_dialog.h"

void MainDialog::bPlaylistaClick(wxCommandEvent& WXUNUSED(event))
{
}
