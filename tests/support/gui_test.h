#ifndef MOLVIK_TESTS_GUI_TEST_H
#define MOLVIK_TESTS_GUI_TEST_H

#include <functional>

#include <wx/event.h>
#include <wx/timer.h>

#include "app/main_dialog.h"

class wxButton;
class wxComboBox;
class wxFileDialog;
class wxStaticText;
class wxTextCtrl;

// Reaches the members that are no windows (timer, file dialog); the windows
// themselves are found by identifier, as a user's tools would.
class MainDialogTestAccess
{
public:
    static wxTimer* timer(MainDialog& dialog) { return dialog.WxTimer1; }
    // Null until "Plik playlisty" is first pressed.
    static wxFileDialog* fileDialog(MainDialog& dialog) { return dialog.WxOpenFileDialog1; }

    // The rows of the window's static event table, up to the end marker.
    static const wxEventTableEntry* eventTableRows() { return MainDialog::sm_eventTableEntries; }
    // The handlers, in the form the event table stores them.
    static wxObjectEventFunction onClose() { return wxCloseEventHandler(MainDialog::OnClose); }
    static wxObjectEventFunction onTimer() { return wxTimerEventHandler(MainDialog::WxTimer1Timer); }
    static wxObjectEventFunction onStartPauza()
    {
        return wxCommandEventHandler(MainDialog::bStartPauzaClick);
    }
    static wxObjectEventFunction onStop() { return wxCommandEventHandler(MainDialog::bStopClick); }
    static wxObjectEventFunction onLista() { return wxCommandEventHandler(MainDialog::cbListaSelected); }
    static wxObjectEventFunction onPlaylista() { return wxCommandEventHandler(MainDialog::bPlaylistaClick); }
    static wxObjectEventFunction onKasuj() { return wxCommandEventHandler(MainDialog::bKasujClick); }
    static wxObjectEventFunction onWyslij() { return wxCommandEventHandler(MainDialog::bWyslijClick); }
};

// Starts wxWidgets on $DISPLAY with a bare application object and none of
// the command line, as the tests and benchmarks drive the window themselves.
// Returns false when the GUI cannot start.
bool startBareGui(const char* programName);

// Builds the main window exactly as the application does and shows it.
MainDialog* openMainDialog();

// Lets the event loop run for the given time.
void runEventsFor(int milliseconds);
// Runs the event loop until `done` holds or the time runs out; returns `done()`.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMilliseconds = 5000);

// A click of `button` as GTK reports one: its "clicked" signal, which wx
// turns into the wxEVT_BUTTON that the window's event table dispatches.
// Returns once the handler has returned.
void pressButton(wxButton& button);
// The same for the button `id` of `dialog`.
void pressButton(MainDialog& dialog, int id);
// The same click, made once the event loop runs again: for use where the
// caller must not wait for the handler (inside a box's own loop).
void pressButtonLater(wxButton& button);

// Gives `window` the keyboard focus as a user's click would, also without a
// window manager: its top-level window gets the X input focus first, so that
// simulated keys (wxUIActionSimulator) reach it. Returns whether it has it.
bool giveKeyboardFocus(wxWindow* window);

// The control with that identifier inside `dialog`, cast to its class.
template <class T>
T* control(MainDialog& dialog, int id)
{
    return dynamic_cast<T*>(dialog.FindWindow(id));
}

#endif
