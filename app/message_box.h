#ifndef MOLVIK_APP_MESSAGE_BOX_H
#define MOLVIK_APP_MESSAGE_BOX_H

#include <vector>

#include <wx/dialog.h>
#include <wx/window.h>
#include <wx/string.h>

// The program's "Błąd" box: the given text, an information icon and one OK
// button, owned by no window. Returns once the user has closed it; the main
// window stays usable (its timer and buttons keep working) meanwhile, so a
// second box may open over the first. The boxes return in reverse order.
void showErrorBox(const wxString& text);

// One "Błąd" box while its caller waits in showErrorBox(). OK, Enter, Esc and
// its close box all answer it.
class ErrorBox : public wxDialog
{
public:
    explicit ErrorBox(const wxString& text);

    const wxString& text() const { return text_; }
    // Answered boxes are hidden at once; the caller of an outer box still
    // waits until every box opened over it has returned.
    bool answered() const { return answered_; }
    void answer();
    // Tells boxes apart over a run (a closed box's address may be reused).
    unsigned long serial() const { return serial_; }

private:
    void onOk(wxCommandEvent& event);
    void onClose(wxCloseEvent& event);

    wxString text_;
    bool answered_ = false;
    unsigned long serial_;

    wxDECLARE_EVENT_TABLE();
};

// The boxes whose callers are waiting, in the order they opened.
const std::vector<ErrorBox*>& waitingErrorBoxes();

// Closes `window` without pulling it from under a handler of it that still
// waits in a box further up the stack: answers every open box, shows no new
// box while the window is still there, and destroys the window as soon as
// no caller waits in a box any more (at once when none does).
void destroyWhenNoErrorBoxWaits(wxWindow& window);

#endif
