#ifndef MOLVIK_APP_MAIN_APP_H
#define MOLVIK_APP_MAIN_APP_H

#include <wx/app.h>

// The application object: opens the main window and leaves the rest (the
// main loop, ending it when the window is gone, clean-up) to wxWidgets.
class MainApp : public wxApp
{
public:
    virtual bool Initialize(int& argc, wxChar** argv) wxOVERRIDE;
    virtual bool OnInit() wxOVERRIDE;
    virtual int OnExit() wxOVERRIDE;
};

#endif
