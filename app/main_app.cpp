#include "app/main_app.h"

#include "app/main_dialog.h"

IMPLEMENT_APP(MainApp)

bool MainApp::OnInit()
{
    // wxApp::OnInit is not called: the program takes no command-line options.
    MainDialog* dialog = new MainDialog(NULL, ID_MAINDIALOG, wxT("Molvik"), wxDefaultPosition,
                                        wxDefaultSize, MainDialog_STYLE);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int MainApp::OnExit()
{
    return 0;
}
