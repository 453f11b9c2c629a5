#ifndef MOLVIK_TESTS_GUI_TEST_H
#define MOLVIK_TESTS_GUI_TEST_H

#include <functional>

#include "app/main_dialog.h"

class wxButton;
class wxComboBox;
class wxFileDialog;
class wxStaticText;
class wxTextCtrl;
class wxTimer;

// Reaches the members that are no windows (timer, file dialog); the windows
// themselves are found by identifier, as a user's tools would.
class MainDialogTestAccess
{
public:
    static wxTimer* timer(MainDialog& dialog) { return dialog.WxTimer1; }
    static wxFileDialog* fileDialog(MainDialog& dialog) { return dialog.WxOpenFileDialog1; }
};

// Builds the main window exactly as the application does and shows it.
MainDialog* openMainDialog();

// Lets the event loop run for the given time.
void runEventsFor(int milliseconds);
// Runs the event loop until `done` holds or the time runs out; returns `done()`.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000);

// The control with that identifier inside `dialog`, cast to its class.
template <class T> T* control(MainDialog& dialog, int id)
{
    return dynamic_cast<T*>(dialog.FindWindow(id));
}

#endif
