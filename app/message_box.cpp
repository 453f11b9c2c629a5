#include "app/message_box.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace
{
std::vector<ErrorBox*> waitingBoxes;
std::vector<std::function<void()>> afterLastBox;
std::vector<wxWeakRef<wxWindow>> closingWindows;
unsigned long nextSerial = 1;

bool anyWindowClosing()
{
    closingWindows.erase(std::remove_if(closingWindows.begin(), closingWindows.end(),
                                        [](const wxWeakRef<wxWindow>& window) { return !window; }),
                         closingWindows.end());
    return !closingWindows.empty();
}

void runWhenNoErrorBoxWaits(std::function<void()> action)
{
    if (waitingBoxes.empty())
        action();
    else
        afterLastBox.push_back(std::move(action));
}

// Dispatches events until the box is answered. A loop of its own, ended by
// the answer rather than by Exit(): boxes may be answered in any order, and
// each loop only ever finishes once the boxes opened inside it have returned.
void waitUntilAnswered(const ErrorBox& box)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    while (!box.answered())
        loop.DispatchTimeout(100);
}
}

wxBEGIN_EVENT_TABLE(ErrorBox, wxDialog)
    EVT_BUTTON(wxID_OK, ErrorBox::onOk)
    EVT_CLOSE(ErrorBox::onClose)
wxEND_EVENT_TABLE()

ErrorBox::ErrorBox(const wxString& text)
    : wxDialog(nullptr, wxID_ANY, wxT("Błąd"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxDIALOG_NO_PARENT, wxT("errorBox")),
      text_(text), serial_(nextSerial++)
{
    wxStaticBitmap* icon =
        new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX));
    // Shown as given: an '&' in the text is no mnemonic.
    wxStaticText* message = new wxStaticText(this, wxID_ANY, wxControl::EscapeMnemonics(text));
    wxButton* ok = new wxButton(this, wxID_OK, wxT("OK"));
    ok->SetDefault();

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(icon, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
    row->Add(message, 1, wxALIGN_CENTER_VERTICAL);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 0, wxEXPAND | wxALL, 12);
    column->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(column);
    CentreOnScreen();
    ok->SetFocus();
}

void ErrorBox::answer()
{
    answered_ = true;
    Hide();
}

void ErrorBox::onOk(wxCommandEvent& WXUNUSED(event))
{
    answer();
}

void ErrorBox::onClose(wxCloseEvent& WXUNUSED(event))
{
    answer();
}

void showErrorBox(const wxString& text)
{
    // A click handled after its window was asked to close: waiting in a box
    // would let that window be deleted under the handler.
    if (anyWindowClosing())
        return;

    ErrorBox* box = new ErrorBox(text);
    waitingBoxes.push_back(box);
    box->Show();
    box->Raise();
    waitUntilAnswered(*box);
    waitingBoxes.erase(std::find(waitingBoxes.begin(), waitingBoxes.end(), box));
    box->Destroy();

    if (waitingBoxes.empty())
    {
        std::vector<std::function<void()>> actions;
        actions.swap(afterLastBox);
        for (const std::function<void()>& action : actions)
            action();
    }
}

const std::vector<ErrorBox*>& waitingErrorBoxes()
{
    return waitingBoxes;
}

void destroyWhenNoErrorBoxWaits(wxWindow& window)
{
    const wxWeakRef<wxWindow> closing(&window);
    closingWindows.push_back(closing);
    for (ErrorBox* box : waitingBoxes)
        box->answer();
    runWhenNoErrorBoxWaits([closing] {
        if (closing)
            closing->Destroy();
    });
}
