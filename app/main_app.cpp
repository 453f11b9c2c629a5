#include "app/main_app.h"

#include "app/font_preload.h"
#include "app/main_dialog.h"

IMPLEMENT_APP(MainApp)

bool MainApp::Initialize(int& argc, wxChar** argv)
{
    // The program takes no options, but GTK acts on its own ones (another
    // display, fatal warnings, another window class) while it starts: it
    // gets to see the program's name alone, so arguments change nothing.
    int programNameOnly = argc > 0 ? 1 : 0;
    preloadFonts();
    return wxApp::Initialize(programNameOnly, argv);
}

bool MainApp::OnInit()
{
    // wxApp::OnInit is not called: the program takes no command-line options.
    MainDialog* dialog = new MainDialog(NULL, ID_MAINDIALOG, wxT("Molvik"), wxDefaultPosition, wxDefaultSize,
                                        MainDialog_STYLE);
    SetTopWindow(dialog);
    dialog->Show(true);
    return true;
}

int MainApp::OnExit()
{
    return 0;
}
