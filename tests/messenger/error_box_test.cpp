/*
 * Shows real error boxes through showErrorBox and acts on them through an ErrorBoxWatch, whose
 * steps return false while the box is not yet focused or mapped and true once they have acted. The
 * first test only inspects the box: caption, no parent or transient owner, exactly one OK button,
 * one icon and the text shown verbatim. The second test closes the box by mouse click, Enter,
 * Escape or a window-manager close request. In every case showErrorBox must return and leave no
 * box waiting.
 */
#include <string>

#include <gtest/gtest.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

#include "app/message_box.h"
#include "tests/support/error_box_probe.h"
#include "tests/support/gui_test.h"
#include "tests/support/running_program.h"

namespace
{
// Long enough that only a box nobody else closed is answered by the watch.
const int fallbackMilliseconds = 15000;

// Synthetic input goes to whichever window has focus, so steps send keys or clicks only once the
// box is shown and active.
bool isFocused(ErrorBox& box)
{
    return box.IsShown() && box.IsActive();
}

// Types `key` into the box once it has the keyboard focus.
std::function<bool(ErrorBox&)> typing(int key)
{
    // Captures key by value because the step runs after typing() has returned.
    return [key](ErrorBox& box) {
        if (!isFocused(box))
            return false;
        wxUIActionSimulator().Char(key);
        return true;
    };
}

// Asks for the close through the box's X window, as a title-bar close button would, so the window
// must already exist.
bool requestClose(wxWindow& window)
{
    return requestWindowClose(GDK_WINDOW_XID(gtk_widget_get_window(window.GetHandle())));
}
}

TEST(ErrorBox, ShowsCaptionTextIconAndOneOkButtonOwnedByNoWindow)
{
    int buttons = 0, okButtons = 0, icons = 0;
    wxString caption, shownText;
    // Starts non-null so the later null check passes only if the step actually ran and saw no
    // parent.
    wxWindow* parent = reinterpret_cast<wxWindow*>(1);
    GtkWindow* transientFor = nullptr;
    // With only 100 ms passed instead of the long fallback, the watch answers the box itself soon
    // after this step, which inspects and does not close.
    ErrorBoxWatch watch(100, [&](ErrorBox& box) {
        caption = box.GetTitle();
        parent = box.GetParent();
        transientFor = gtk_window_get_transient_for(GTK_WINDOW(box.GetHandle()));
        for (wxWindow* child : box.GetChildren())
        {
            if (wxButton* button = wxDynamicCast(child, wxButton))
            {
                ++buttons;
                // Adds 1 only for a button with id wxID_OK labelled exactly "OK".
                okButtons += button->GetId() == wxID_OK && button->GetLabel() == wxT("OK");
            }
            if (wxStaticBitmap* icon = wxDynamicCast(child, wxStaticBitmap))
                icons += icon->GetBitmap().IsOk();
            if (wxStaticText* label = wxDynamicCast(child, wxStaticText))
                shownText = label->GetLabelText();
        }
        return true;
    });
    // The '&' must appear as text rather than be taken as a mnemonic marker, which GetLabelText
    // would strip.
    showErrorBox(wxT("Tekst & więcej"));

    // Exactly one box was shown, with this text.
    EXPECT_EQ(watch.texts(), std::vector<wxString>{wxT("Tekst & więcej")});
    EXPECT_EQ(caption, wxT("Błąd"));
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(transientFor, nullptr);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(okButtons, 1);
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(shownText, wxT("Tekst & więcej"));
    EXPECT_TRUE(waitingErrorBoxes().empty());
}

// A named way to answer the box, and the name becomes the test's suffix.
struct Answer
{
    const char* name;
    std::function<bool(ErrorBox&)> step;
};

class ErrorBoxAnswers : public ::testing::TestWithParam<Answer>
{
};

TEST_P(ErrorBoxAnswers, CloseTheBoxAndReturn)
{
    // The long fallback means only the step's own input should close the box.
    ErrorBoxWatch watch(fallbackMilliseconds, GetParam().step);
    showErrorBox(wxT("Uzupełnij wszystkie pola!!"));
    // 0 means the box closed because of the step, not because of the watch.
    EXPECT_EQ(watch.answeredByWatch(), 0) << "the box stayed open";
    EXPECT_TRUE(waitingErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ErrorBoxAnswers,
    ::testing::Values(Answer{"OkClicked",
                             [](ErrorBox& box) {
                                 if (!isFocused(box))
                                     return false;
                                 // Clicks the centre of the OK button: its screen position plus
                                 // half its size.
                                 wxWindow* ok = box.FindWindow(wxID_OK);
                                 wxUIActionSimulator sim;
                                 sim.MouseMove(ok->GetScreenRect().GetPosition() + ok->GetSize() / 2);
                                 sim.MouseClick();
                                 return true;
                             }},
                      Answer{"Enter", typing(WXK_RETURN)}, Answer{"Escape", typing(WXK_ESCAPE)},
                      Answer{"CloseBox",
                             [](ErrorBox& box) {
                                 // Needs no focus, only a mapped window, since the close request
                                 // goes to the X window, not to keyboard focus.
                                 if (!box.IsShown() || !gtk_widget_get_mapped(box.GetHandle()))
                                     return false;
                                 EXPECT_TRUE(requestClose(box));
                                 return true;
                             }}),
    [](const ::testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });
