// The main window as it opens: its frame, every control of both pages, the
// timer, the file dialog, the event table, keyboard behaviour and how it
// looks on GTK (texts whole, nothing overlapping).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

#include "player/playlist_chooser.h"
#include "tests/support/event_recorder.h"
#include "tests/support/gui_test.h"

namespace
{
// Each test gets a freshly opened main dialog from openMainDialog and destroys it afterwards.
class MainWindow : public ::testing::Test
{
protected:
    void SetUp() override { dialog = openMainDialog(); }
    void TearDown() override
    {
        dialog->Destroy();
        // Destroy on a top-level window schedules its deletion; waiting until no top-level window
        // remains keeps one test's dialog from outliving it into the next.
        runEventsUntil([] { return wxTopLevelWindows.empty(); });
    }

    wxWindow* byId(int id) { return dialog->FindWindow(id); }

    // Selects the page and waits until GTK has laid it out and mapped it.
    void showPage(int page)
    {
        wxNotebook* notebook = control<wxNotebook>(*dialog, ID_WXNOTEBOOK1);
        notebook->SetSelection(page);
        GtkWidget* shown = notebook->GetPage(page)->GetHandle();
        // Measurements of an unmapped page would read sizes GTK has not yet applied, so the test
        // waits for the mapping and then runs events briefly more so layout settles.
        runEventsUntil([shown] { return gtk_widget_get_mapped(shown); }, 20000);
        runEventsFor(50);
    }

    MainDialog* dialog = nullptr;
};

TEST_F(MainWindow, OpensCentredAtItsDesignedSizeWithoutResizeOrMaximize)
{
    EXPECT_EQ(dialog->GetTitle(), wxT("Molvik v1.0"));
    EXPECT_EQ(dialog->GetId(), ID_MAINDIALOG);
    EXPECT_EQ(dialog->GetName(), wxT("dialog"));
    EXPECT_EQ(dialog->GetParent(), nullptr);
    EXPECT_EQ(dialog->GetSize(), wxSize(296, 196));

    const wxRect area = wxDisplay(dialog).GetClientArea();
    const wxRect rect = dialog->GetScreenRect();
    // Compares midpoints within one pixel. For a 296-wide window on a client area starting at x 0
    // and 1920 wide, rect.x must be 812 give or take one, since 812 + 148 = 960.
    EXPECT_NEAR(rect.x + rect.width / 2, area.x + area.width / 2, 1);
    EXPECT_NEAR(rect.y + rect.height / 2, area.y + area.height / 2, 1);

    const long style = dialog->GetWindowStyleFlag();
    const long wanted = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxDIALOG_NO_PARENT;
    EXPECT_EQ(style & wanted, wanted);
    EXPECT_EQ(style & (wxRESIZE_BORDER | wxMAXIMIZE_BOX), 0);
    // Checks GTK's own resizable flag as well, since wx style bits alone do not show what GTK was
    // told.
    EXPECT_FALSE(gtk_window_get_resizable(GTK_WINDOW(dialog->GetHandle())));
}

TEST_F(MainWindow, NotebookFillsTheWindowWithBothPagesAndShowsTheMessengerFirst)
{
    wxNotebook* notebook = control<wxNotebook>(*dialog, ID_WXNOTEBOOK1);
    ASSERT_NE(notebook, nullptr);
    EXPECT_EQ(notebook->GetName(), wxT("notebook"));
    // The notebook is the dialog's only child, so filling the client size means it fills the
    // window.
    EXPECT_EQ(dialog->GetChildren().GetCount(), 1u);
    EXPECT_EQ(notebook->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(notebook->GetSize(), dialog->GetClientSize());

    ASSERT_EQ(notebook->GetPageCount(), 2u);
    const int pageIds[] = {ID_WXNOTEBOOKPAGE1, ID_WXNOTEBOOKPAGE2};
    const wxString titles[] = {wxT("Posłaniec"), wxT("Odtwarzacz muzyki")};
    for (size_t i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        wxWindow* page = notebook->GetPage(i);
        EXPECT_TRUE(page->IsKindOf(wxCLASSINFO(wxPanel)));
        EXPECT_EQ(page->GetId(), pageIds[i]);
        EXPECT_EQ(page->GetName(), wxT("panel"));
        EXPECT_EQ(notebook->GetPageText(i), titles[i]);
        // Masking compares only these two flags, so other style bits on a page do not fail the
        // test.
        EXPECT_EQ(page->GetWindowStyleFlag() & (wxNO_BORDER | wxTAB_TRAVERSAL),
                  wxNO_BORDER | wxTAB_TRAVERSAL);
    }
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_TRUE(notebook->GetPage(0)->IsShownOnScreen());
}

// Every control: class, parent, name, text, position, size and style. A
// size of wxDefaultSize means the control takes its text's size.
TEST_F(MainWindow, EveryControlIsBuiltAsDesigned)
{
    // One control's designed properties; a null text skips the text check, as for the slider,
    // which has none.
    struct Row
    {
        int id;
        wxClassInfo* kind;
        int parent;
        const wxChar* name;
        const wxChar* text;
        wxPoint pos;
        wxSize size;
        long style;
    };
    const Row rows[] = {
        {ID_LODBIORCA,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE1,
         wxT("lOdbiorca"),
         wxT("Odbiorca:"),
         {5, 7},
         wxDefaultSize,
         0},
        {ID_EODBIORCA,
         wxCLASSINFO(wxTextCtrl),
         ID_WXNOTEBOOKPAGE1,
         wxT("eOdbiorca"),
         wxT(""),
         {80, 5},
         {188, 19},
         wxTE_PROCESS_ENTER},
        {ID_BWYSLIJ,
         wxCLASSINFO(wxButton),
         ID_WXNOTEBOOKPAGE1,
         wxT("bWyslij"),
         wxT("Wyślij"),
         {105, 100},
         {75, 25},
         0},
        {ID_LKOMUNIKAT,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE1,
         wxT("lKomunikat"),
         wxT("Komunikat:"),
         {5, 30},
         wxDefaultSize,
         0},
        {ID_EKOMUNIKAT,
         wxCLASSINFO(wxTextCtrl),
         ID_WXNOTEBOOKPAGE1,
         wxT("eKomunikat"),
         wxT(""),
         {5, 45},
         {264, 50},
         wxTE_MULTILINE | wxTE_CHARWRAP},
        {ID_BKASUJ,
         wxCLASSINFO(wxButton),
         ID_WXNOTEBOOKPAGE1,
         wxT("bKasuj"),
         wxT("Wyczyść"),
         {195, 100},
         {75, 25},
         0},
        {ID_WXSTATICBOX1,
         wxCLASSINFO(wxStaticBox),
         ID_WXNOTEBOOKPAGE2,
         wxT("groupBox"),
         wxT("WxStaticBox1"),
         {12, 13},
         {2, 1},
         0},
        {ID_WXSTATICTEXT1,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE2,
         wxT("WxStaticText1"),
         wxT("Tytuł:"),
         {5, 33},
         wxDefaultSize,
         0},
        {ID_POTENCJOMETR,
         wxCLASSINFO(wxSlider),
         ID_WXNOTEBOOKPAGE2,
         wxT("potencjometr"),
         nullptr,
         {60, 55},
         {150, 22},
         wxSL_HORIZONTAL | wxSL_INVERSE},
        {ID_WXSTATICTEXT2,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE2,
         wxT("WxStaticText2"),
         wxT("Głośność:"),
         {5, 60},
         wxDefaultSize,
         0},
        {ID_WXSTATICTEXT3,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE2,
         wxT("WxStaticText3"),
         wxT("Plik playlisty:"),
         {5, 88},
         wxDefaultSize,
         0},
        {ID_SPLIK,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE2,
         wxT("sPlik"),
         wxT("Nie załadowano pliku"),
         {70, 88},
         wxDefaultSize,
         0},
        {ID_BPLAYLISTA,
         wxCLASSINFO(wxButton),
         ID_WXNOTEBOOKPAGE2,
         wxT("bPlaylista"),
         wxT("Plik playlisty"),
         {200, 105},
         {75, 25},
         0},
        {ID_CBLISTA,
         wxCLASSINFO(wxComboBox),
         ID_WXNOTEBOOKPAGE2,
         wxT("cbLista"),
         wxT("Pliki mp3"),
         {60, 30},
         {215, 21},
         wxCB_READONLY | wxCB_DROPDOWN},
        {ID_LCZAS,
         wxCLASSINFO(wxStaticText),
         ID_WXNOTEBOOKPAGE2,
         wxT("lCzas"),
         wxT("00:00"),
         {5, 5},
         wxDefaultSize,
         0},
        {ID_BSTOP,
         wxCLASSINFO(wxButton),
         ID_WXNOTEBOOKPAGE2,
         wxT("bStop"),
         wxT("Stop"),
         {100, 105},
         {75, 25},
         0},
        {ID_BSTARTPAUZA,
         wxCLASSINFO(wxButton),
         ID_WXNOTEBOOKPAGE2,
         wxT("bStartPauza"),
         wxT("Start"),
         {5, 105},
         {75, 25},
         0},
    };

    std::vector<int> creationOrder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        wxWindow* window = byId(row.id);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsKindOf(row.kind));
        ASSERT_NE(window->GetParent(), nullptr);
        EXPECT_EQ(window->GetParent()->GetId(), row.parent);
        EXPECT_EQ(window->GetName(), row.name);
        if (row.text)
        {
            // Text controls and the combo box are wxTextEntry, whose text is GetValue; every other
            // control's text is its label.
            if (wxTextEntry* entry = dynamic_cast<wxTextEntry*>(window))
                EXPECT_EQ(entry->GetValue(), row.text);
            else
                EXPECT_EQ(window->GetLabel(), row.text);
        }
        EXPECT_EQ(window->GetPosition(), row.pos);
        if (row.size == wxDefaultSize)
            EXPECT_EQ(window->GetSize(), window->GetBestSize());
        else
            EXPECT_EQ(window->GetSize(), row.size);
        // Only the designed style bits must be present; extra bits set by wx or the platform are
        // allowed.
        EXPECT_EQ(window->GetWindowStyleFlag() & row.style, row.style);
    }

    // Within each page the children stand in creation order, which is the
    // order above.
    const wxWindowList& first = byId(ID_WXNOTEBOOKPAGE1)->GetChildren();
    const wxWindowList& second = byId(ID_WXNOTEBOOKPAGE2)->GetChildren();
    // The total must equal the number of rows, so an extra or missing child on either page fails
    // here before the order loops index past an array.
    ASSERT_EQ(first.GetCount() + second.GetCount(), sizeof rows / sizeof rows[0]);
    size_t i = 0;
    // The first page's controls are the first six rows, so the index into rows starts at 0 and
    // walks them in order.
    for (wxWindow* child : first)
        EXPECT_EQ(child->GetId(), rows[i++].id);
    // The same order as the second page's rows above, written out so the loop need not know where
    // they start.
    const int secondOrder[] = {ID_WXSTATICBOX1,  ID_WXSTATICTEXT1, ID_POTENCJOMETR, ID_WXSTATICTEXT2,
                               ID_WXSTATICTEXT3, ID_SPLIK,         ID_BPLAYLISTA,   ID_CBLISTA,
                               ID_LCZAS,         ID_BSTOP,         ID_BSTARTPAUZA};
    i = 0;
    for (wxWindow* child : second)
        EXPECT_EQ(child->GetId(), secondOrder[i++]);
}

TEST_F(MainWindow, MessengerFieldsAreEmptySingleAndMultiLine)
{
    wxTextCtrl* recipient = control<wxTextCtrl>(*dialog, ID_EODBIORCA);
    wxTextCtrl* message = control<wxTextCtrl>(*dialog, ID_EKOMUNIKAT);
    EXPECT_TRUE(recipient->IsSingleLine());
    EXPECT_TRUE(message->IsMultiLine());
    EXPECT_TRUE(recipient->IsEmpty());
    EXPECT_TRUE(message->IsEmpty());
    EXPECT_TRUE(recipient->IsEditable());
    EXPECT_TRUE(message->IsEditable());
}

TEST_F(MainWindow, TrackListHoldsOnlyTheSelectedPlaceholderAndCannotBeTypedInto)
{
    wxComboBox* list = control<wxComboBox>(*dialog, ID_CBLISTA);
    ASSERT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetString(0), wxT("Pliki mp3"));
    EXPECT_EQ(list->GetSelection(), 0);
    EXPECT_EQ(list->GetValue(), wxT("Pliki mp3"));
    EXPECT_FALSE(list->IsEditable());
    GtkWidget* widget = list->GetHandle();
    ASSERT_TRUE(GTK_IS_COMBO_BOX(widget));
    GtkWidget* text = gtk_bin_get_child(GTK_BIN(widget));
    // A read-only GTK combo box may have a child that is not an entry; only an entry child can be
    // checked for editability.
    if (GTK_IS_EDITABLE(text))
    {
        EXPECT_FALSE(gtk_editable_get_editable(GTK_EDITABLE(text)));
    }
}

// Depth-first search for the first GtkRange under the widget, because the handle wx gives for a
// slider may be a container around it; null when there is none.
GtkRange* findRange(GtkWidget* widget)
{
    if (GTK_IS_RANGE(widget))
        return GTK_RANGE(widget);
    GtkRange* found = nullptr;
    if (GTK_IS_CONTAINER(widget))
    {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = findRange(GTK_WIDGET(child->data));
        g_list_free(children);
    }
    return found;
}

// How many pixel rows GTK paints in column x when it draws the widget.
int drawnHeight(GtkWidget* widget, int x)
{
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    // ARGB32 surfaces start fully transparent, so any pixel with nonzero alpha afterwards was
    // painted by the widget.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    gtk_widget_draw(widget, cairo);
    cairo_destroy(cairo);
    // Flushing completes cairo's drawing before the raw bytes are read.
    cairo_surface_flush(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int rows = 0;
    // An x outside the widget's width counts nothing and returns 0.
    for (int y = 0; y < height && x >= 0 && x < width; ++y)
    {
        // Rows are found by stride, which may exceed width times 4; an ARGB32 pixel is one native
        // 32-bit word with alpha in its top 8 bits, hence the shift by 24.
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(pixels + y * stride) + x;
        rows += (*pixel >> 24) != 0;
    }
    cairo_surface_destroy(surface);
    return rows;
}

TEST_F(MainWindow, VolumeSliderIsDisabledAtZeroWithItsThumbDrawnAtTheRightEnd)
{
    showPage(1);
    wxSlider* slider = control<wxSlider>(*dialog, ID_POTENCJOMETR);
    EXPECT_FALSE(slider->IsEnabled());
    EXPECT_EQ(slider->GetMin(), 0);
    EXPECT_EQ(slider->GetMax(), 50);
    EXPECT_EQ(slider->GetValue(), 0);

    GtkRange* range = findRange(slider->GetHandle());
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(gtk_range_get_inverted(range));
    EXPECT_FALSE(gtk_widget_is_sensitive(GTK_WIDGET(range)));

    // Drawn: a trough across most of it and, at its right end, the thumb,
    // which stands taller than the trough.
    GdkRectangle trough;
    gtk_range_get_range_rect(range, &trough);
    int thumbStart = 0;
    int thumbEnd = 0;
    gtk_range_get_slider_range(range, &thumbStart, &thumbEnd);
    EXPECT_GT(trough.width, 100);
    // The slider is inverted, so its minimum, the value 0, lies at the right. With a trough at x 0
    // and 150 wide, thumbStart must exceed 112.
    EXPECT_GT(thumbStart, trough.x + trough.width * 3 / 4);
    const int thumbMiddle = (thumbStart + thumbEnd) / 2;
    // Sampled a quarter of the way along the trough, away from the thumb at the right end.
    const int troughHeight = drawnHeight(GTK_WIDGET(range), trough.x + trough.width / 4);
    EXPECT_GT(troughHeight, 0) << "no trough drawn";
    // The 4-pixel margin asks for a thumb clearly taller than the trough, not a trough drawn a
    // pixel thicker.
    EXPECT_GT(drawnHeight(GTK_WIDGET(range), thumbMiddle), troughHeight + 4) << "no thumb drawn";

    // Neither a click on its left end nor keys move it.
    EventRecorder scrolls(wxEVT_SLIDER);
    wxUIActionSimulator sim;
    // A point near the left end, which on an inverted slider stands for values near the maximum of
    // 50.
    sim.MouseMove(slider->ClientToScreen(wxPoint(12, 11)));
    sim.MouseClick();
    runEventsFor(100);
    slider->SetFocus();
    // Home and Left would each change an enabled slider's value; a disabled one must ignore both.
    sim.Char(WXK_HOME);
    sim.Char(WXK_LEFT);
    runEventsFor(100);
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_TRUE(scrolls.events.empty());
}

TEST_F(MainWindow, TimeLabelIsFourteenPointBoldSansAndOtherTextsKeepTheDefaultFont)
{
    const wxFont font = control<wxStaticText>(*dialog, ID_LCZAS)->GetFont();
    EXPECT_EQ(font.GetPointSize(), 14);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetFamily(), wxFONTFAMILY_SWISS);
    EXPECT_FALSE(font.GetUnderlined());

    const wxFont standard = dialog->GetFont();
    for (int id : {ID_LODBIORCA, ID_EODBIORCA, ID_BWYSLIJ, ID_SPLIK, ID_CBLISTA, ID_BSTARTPAUZA})
        EXPECT_EQ(byId(id)->GetFont(), standard) << id;
}

TEST_F(MainWindow, TimerRunsEveryTenthOfASecondAndItsTicksReachTheDialog)
{
    wxTimer* timer = MainDialogTestAccess::timer(*dialog);
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(timer->GetInterval(), 100);
    EXPECT_FALSE(timer->IsOneShot());
    EXPECT_EQ(timer->GetId(), ID_WXTIMER1);
    EXPECT_EQ(timer->GetOwner(), dialog->GetEventHandler());

    EventRecorder ticks(wxEVT_TIMER);
    // At a 100 interval three ticks come quickly; the limit of 10000 only guards a slow machine.
    EXPECT_TRUE(runEventsUntil([&] { return ticks.count() >= 3; }, 10000));
    for (int id : ticks.ids())
        EXPECT_EQ(id, ID_WXTIMER1);

    // The dialog's own table takes a tick: no base class would.
    wxTimerEvent tick(*timer);
    // ProcessEvent returns true only when some handler in the chain takes the event.
    EXPECT_TRUE(dialog->GetEventHandler()->ProcessEvent(tick));
}

// The open-file dialog is made when "Plik playlisty" is first pressed, with
// the designed settings, and that same object serves every later press.
TEST_F(MainWindow, OpenFileDialogIsMadeOnFirstLoadAndReused)
{
    EXPECT_EQ(MainDialogTestAccess::fileDialog(*dialog), nullptr);

    // The stub is assigned to a plain function pointer, so its lambda cannot capture; it records
    // into a static vector, cleared first because statics persist between test runs.
    static std::vector<wxFileDialog*> asked;
    asked.clear();
    bool (*const realDialog)(wxFileDialog&, wxString&) = askForPlaylistPath;
    // Records which dialog object each press hands over and returns false without showing
    // anything.
    askForPlaylistPath = [](wxFileDialog& files, wxString&) {
        asked.push_back(&files);
        return false;
    };
    for (int press = 0; press < 2; ++press)
    {
        pressButton(*dialog, ID_BPLAYLISTA);
        // Runs pending events so each press's handler finishes before the next.
        runEventsFor(0);
    }
    // Restored before any assertion, so a failing ASSERT below cannot leave the stub in place for
    // later tests.
    askForPlaylistPath = realDialog;

    wxFileDialog* files = MainDialogTestAccess::fileDialog(*dialog);
    ASSERT_NE(files, nullptr);
    // Both presses received the same object, and it is the one the dialog keeps.
    EXPECT_EQ(asked, std::vector<wxFileDialog*>({files, files}));
    EXPECT_FALSE(files->IsShown());
    EXPECT_EQ(files->GetParent(), dialog);
    EXPECT_EQ(files->GetMessage(), wxT("Wybierz plik *.m3u"));
    EXPECT_EQ(files->GetWildcard(), wxT("*.m3u"));
    EXPECT_EQ(files->GetWindowStyleFlag() & (wxFD_OPEN | wxFD_SAVE | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE),
              wxFD_OPEN);
    EXPECT_TRUE(files->GetDirectory().empty());
    EXPECT_TRUE(files->GetFilename().empty());
}

// A plain test without the fixture, since the static event table needs no window.
TEST(MainWindowEventTable, HoldsExactlyTheEightRowsInOrder)
{
    struct Row
    {
        wxEventType type;
        int id;
        wxObjectEventFunction handler;
    };
    const Row expected[] = {
        {wxEVT_CLOSE_WINDOW, wxID_ANY, MainDialogTestAccess::onClose()},
        {wxEVT_TIMER, ID_WXTIMER1, MainDialogTestAccess::onTimer()},
        {wxEVT_BUTTON, ID_BSTARTPAUZA, MainDialogTestAccess::onStartPauza()},
        {wxEVT_BUTTON, ID_BSTOP, MainDialogTestAccess::onStop()},
        {wxEVT_COMBOBOX, ID_CBLISTA, MainDialogTestAccess::onLista()},
        {wxEVT_BUTTON, ID_BPLAYLISTA, MainDialogTestAccess::onPlaylista()},
        {wxEVT_BUTTON, ID_BKASUJ, MainDialogTestAccess::onKasuj()},
        {wxEVT_BUTTON, ID_BWYSLIJ, MainDialogTestAccess::onWyslij()},
    };
    // Rows follow declaration order in the dialog's table and end with a wxEVT_NULL entry, checked
    // after the loop.
    const wxEventTableEntry* rows = MainDialogTestAccess::eventTableRows();
    size_t i = 0;
    for (const Row& want : expected)
    {
        SCOPED_TRACE(i + 1);
        const wxEventTableEntry& row = rows[i++];
        // Stops before reading past the terminator if the table is shorter than expected.
        ASSERT_NE(row.m_eventType, wxEVT_NULL);
        EXPECT_EQ(row.m_eventType, want.type);
        EXPECT_EQ(row.m_id, want.id);
        // wxID_ANY as the last id means each row covers a single id rather than a range.
        EXPECT_EQ(row.m_lastId, wxID_ANY);
        ASSERT_NE(row.m_fn, nullptr);
        EXPECT_TRUE(row.m_fn->GetEvtMethod() == want.handler);
        EXPECT_EQ(row.m_callbackUserData, nullptr);
    }
    // The terminator right after the eighth row proves there are no extra rows.
    EXPECT_EQ(rows[i].m_eventType, wxEVT_NULL);
}

// Tab walks each page's controls in creation order and skips the labels,
// the group frame and the disabled slider.
TEST_F(MainWindow, TabMovesThroughEachPageInDesignedOrder)
{
    // Labels, the group frame and the disabled slider are absent from both lists, since Tab must
    // skip them.
    const std::vector<std::vector<int>> pages = {
        {ID_EODBIORCA, ID_BWYSLIJ, ID_EKOMUNIKAT, ID_BKASUJ},
        {ID_BPLAYLISTA, ID_CBLISTA, ID_BSTOP, ID_BSTARTPAUZA},
    };
    wxUIActionSimulator sim;
    for (size_t page = 0; page < pages.size(); ++page)
    {
        SCOPED_TRACE(page);
        showPage(page);
        const std::vector<int>& order = pages[page];
        // giveKeyboardFocus reports whether the starting control actually took focus; without it
        // every later step would be meaningless.
        ASSERT_TRUE(giveKeyboardFocus(byId(order[0])));
        for (size_t i = 1; i < order.size(); ++i)
        {
            sim.Char(WXK_TAB);
            // Waits for focus to reach the next control; on failure the message names the previous
            // id and where focus is, 0 when nothing has it.
            EXPECT_TRUE(runEventsUntil([&] {
                wxWindow* focus = wxWindow::FindFocus();
                return focus && focus->GetId() == order[i];
            })) << "after "
                << order[i - 1] << " focus is on "
                << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetId() : 0);
        }
    }
}

TEST_F(MainWindow, EscapeInAnyControlLeavesTheWindowAsItWas)
{
    // ChangeValue sets the text without a text event, so only the Escape presses could alter it
    // afterwards.
    control<wxTextCtrl>(*dialog, ID_EODBIORCA)->ChangeValue(wxT("PC1"));
    control<wxTextCtrl>(*dialog, ID_EKOMUNIKAT)->ChangeValue(wxT("Hello"));
    EventRecorder closes(wxEVT_CLOSE_WINDOW);
    EventRecorder clicks(wxEVT_BUTTON);
    wxUIActionSimulator sim;
    const std::vector<std::vector<int>> pages = {
        {ID_EODBIORCA, ID_BWYSLIJ, ID_EKOMUNIKAT, ID_BKASUJ},
        {ID_BPLAYLISTA, ID_CBLISTA, ID_BSTOP, ID_BSTARTPAUZA},
    };
    for (size_t page = 0; page < pages.size(); ++page)
    {
        showPage(page);
        for (int id : pages[page])
        {
            SCOPED_TRACE(id);
            ASSERT_TRUE(giveKeyboardFocus(byId(id)));
            sim.Char(WXK_ESCAPE);
            runEventsFor(100);
            EXPECT_TRUE(dialog->IsShown());
            // wxPendingDelete holds windows scheduled for deletion, so the dialog's absence means
            // Escape did not start destroying it.
            EXPECT_FALSE(wxPendingDelete.Member(dialog));
        }
    }
    EXPECT_TRUE(closes.events.empty());
    EXPECT_TRUE(clicks.events.empty());
    EXPECT_EQ(control<wxTextCtrl>(*dialog, ID_EODBIORCA)->GetValue(), wxT("PC1"));
    EXPECT_EQ(control<wxTextCtrl>(*dialog, ID_EKOMUNIKAT)->GetValue(), wxT("Hello"));
    EXPECT_EQ(control<wxComboBox>(*dialog, ID_CBLISTA)->GetSelection(), 0);
}

// GTK's own measure of what a control needs to show its whole text.
wxSize gtkNaturalSize(wxWindow* window)
{
    GtkRequisition minimum;
    GtkRequisition natural;
    // The natural size is what GTK would need to show the whole content; the minimum is read but
    // not used.
    gtk_widget_get_preferred_size(window->GetHandle(), &minimum, &natural);
    return wxSize(natural.width, natural.height);
}

// As a person sees it: on each page every text is whole (GTK needs no more
// room than the control has) and no two controls overlap.
TEST_F(MainWindow, EveryTextIsWholeAndNoControlsOverlap)
{
    for (int pageId : {ID_WXNOTEBOOKPAGE1, ID_WXNOTEBOOKPAGE2})
    {
        SCOPED_TRACE(pageId);
        showPage(pageId == ID_WXNOTEBOOKPAGE1 ? 0 : 1);
        wxWindow* page = byId(pageId);
        // The page's client rectangle at origin 0,0, in the same coordinates as its children's
        // positions.
        const wxRect inside(page->GetClientSize());
        std::vector<wxWindow*> seen;
        for (wxWindow* child : page->GetChildren())
        {
            SCOPED_TRACE(child->GetName());
            const wxRect rect = child->GetRect();
            GtkAllocation allocation;
            gtk_widget_get_allocation(child->GetHandle(), &allocation);
            // wx and GTK must agree on every child's size, the group frame included, before any
            // overlap is judged.
            EXPECT_EQ(wxSize(allocation.width, allocation.height), rect.GetSize()) << "GTK gave another size";
            // The group frame is 2 x 1 pixels (checked just above): nothing
            // of it shows, so it may lie under the time label.
            if (child->GetId() == ID_WXSTATICBOX1)
                continue;
            EXPECT_TRUE(inside.Contains(rect)) << "outside the page";
            for (wxWindow* other : seen)
                EXPECT_FALSE(rect.Intersects(other->GetRect())) << "overlaps " << other->GetName();
            seen.push_back(child);

            // Only labels and buttons are measured for clipped text; text fields, the combo box
            // and the slider are not.
            if (dynamic_cast<wxStaticText*>(child) || dynamic_cast<wxButton*>(child))
            {
                const wxSize needed = gtkNaturalSize(child);
                EXPECT_LE(needed.x, rect.width) << "text cut off";
                EXPECT_LE(needed.y, rect.height) << "text cut off";
            }
        }
    }
}

// A label takes its text's size again whenever its text or its font
// changes, also before GTK has drawn it once.
TEST_F(MainWindow, LabelsRefitWhenTheirTextOrFontChanges)
{
    wxStaticText* time = control<wxStaticText>(*dialog, ID_LCZAS);
    wxStaticText* file = control<wxStaticText>(*dialog, ID_SPLIK);
    auto textSize = [](wxStaticText* label) {
        wxSize size;
        label->GetTextExtent(label->GetLabel(), &size.x, &size.y);
        return size;
    };

    for (const wxChar* text : {wxT("123:45"), wxT("0:00"), wxT("00:00")})
    {
        time->SetLabel(text);
        // Each label must fit its text with at most 2 pixels to spare, so it both grows for
        // "123:45" and shrinks back for "0:00".
        EXPECT_GE(time->GetSize().x, textSize(time).x) << text;
        EXPECT_LE(time->GetSize().x, textSize(time).x + 2) << text;
    }
    file->SetLabel(wxT("bardzo długa nazwa listy.m3u"));
    EXPECT_GE(file->GetSize().x, textSize(file).x);

    const wxSize before = file->GetSize();
    // A 20-point bold font must make the label taller at once, before GTK has drawn it.
    file->SetFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    EXPECT_GT(file->GetSize().y, before.y);
    EXPECT_GE(file->GetSize().x, textSize(file).x);
    EXPECT_GE(file->GetSize().y, textSize(file).y);

    // Once GTK has restyled them, its own measure agrees.
    showPage(1);
    // Lets GTK apply its style to the now-shown labels before its own measure is read.
    runEventsFor(50);
    EXPECT_LE(gtkNaturalSize(time).x, time->GetSize().x);
    EXPECT_LE(gtkNaturalSize(file).x, file->GetSize().x);
    EXPECT_LE(gtkNaturalSize(file).y, file->GetSize().y);
}
}
