#include "app/main_dialog.h"

void MainDialog::bStartPauzaClick(wxCommandEvent& WXUNUSED(event))
{
}

void MainDialog::bStopClick(wxCommandEvent& WXUNUSED(event))
{
}

void MainDialog::cbListaSelected(wxCommandEvent& WXUNUSED(event))
{
}
