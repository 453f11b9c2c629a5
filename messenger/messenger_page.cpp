#include "app/main_dialog.h"

void MainDialog::bWyslijClick(wxCommandEvent& WXUNUSED(event))
{
}

void MainDialog::bKasujClick(wxCommandEvent& WXUNUSED(event))
{
}
