// The track list on the real window: how it is filled, its drop-down, and the
// selection events that the user's choices raise.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/combobox.h>
#include <wx/gdicmn.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include "player/display_text.h"
#include "player/track_list.h"
#include "tests/player/player_window.h"
#include "tests/support/error_box_probe.h"

namespace
{
// The track list's selection events (their numbers are the indexes chosen).
struct ChoiceRecorder : EventRecorder
{
    ChoiceRecorder() : EventRecorder(wxEVT_COMBOBOX, ID_CBLISTA) {}
};

class TrackList : public PlayerWindowTest
{
protected:
    void SetUp() override
    {
        PlayerWindowTest::SetUp();
        // Without an engine a choice plays nothing (a refused file), so the
        // window's own handler can run on every choice.
        soundEngine = nullptr;
        list = &trackList();
        combo = GTK_COMBO_BOX(list->GetHandle());
        // The player's page, where the list can be seen and clicked.
        control<wxNotebook>(*dialog, ID_WXNOTEBOOK1)->SetSelection(1);
        gtk_window_present(GTK_WINDOW(dialog->GetHandle()));
        runEventsUntil([this] { return dialog->IsActive() && list->IsShownOnScreen(); });
    }

    void TearDown() override
    {
        if (popupShown())
            list->Dismiss();
        PlayerWindowTest::TearDown();
    }

    // Titles with blank paths.
    void load(const std::vector<std::string>& titles)
    {
        loadPlaylist(std::vector<std::string>(titles.size()), titles);
    }

    bool popupShown() const
    {
        gboolean shown = FALSE;
        g_object_get(combo, "popup-shown", &shown, nullptr);
        return shown;
    }

    GtkTreeView* popupList() const { return dropDownListOf(*list); }

    void clickAt(const wxPoint& where)
    {
        sim.MouseMove(where);
        runEventsFor(30);
        sim.MouseClick();
        runEventsFor(30);
    }

    // Opens the drop-down with a click on the combo box, as a user does.
    void openByClick()
    {
        const wxRect box = list->GetScreenRect();
        clickAt(wxPoint(box.GetRight() - 8, box.y + box.height / 2));
        ASSERT_TRUE(runEventsUntil([this] { return popupShown(); }, 10000)) << "the drop-down did not open";
        ASSERT_TRUE(
            runEventsUntil([this] { return popupList() && gtk_widget_get_mapped(GTK_WIDGET(popupList())); }));
        runEventsFor(100);
    }

    // The middle of row `row` of the open drop-down, on the screen.
    wxPoint rowCentre(int row)
    {
        GtkTreeView* view = popupList();
        GtkTreePath* path = gtk_tree_path_new_from_indices(row, -1);
        gtk_tree_view_scroll_to_cell(view, path, nullptr, FALSE, 0, 0);
        runEventsFor(50);
        GdkRectangle cell;
        gtk_tree_view_get_cell_area(view, path, nullptr, &cell);
        gtk_tree_path_free(path);
        gint x = 0, y = 0;
        gdk_window_get_origin(gtk_tree_view_get_bin_window(view), &x, &y);
        return wxPoint(x + gtk_widget_get_allocated_width(GTK_WIDGET(view)) / 2,
                       y + cell.y + cell.height / 2);
    }

    void pickRowWithMouse(int row)
    {
        ASSERT_NO_FATAL_FAILURE(openByClick());
        clickAt(rowCentre(row));
        ASSERT_TRUE(runEventsUntil([this] { return !popupShown(); }));
        runEventsFor(100);
    }

    wxComboBox* list = nullptr;
    GtkComboBox* combo = nullptr;
    wxUIActionSimulator sim;
};

TEST_F(TrackList, FillingKeepsWxsViewOfTheItemsRight)
{
    ChoiceRecorder recorder;
    list->SetSelection(0);
    load({"Utw\xF3r", "b", "", "d"});
    EXPECT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetString(0), wxString::FromUTF8("Utwór"));
    EXPECT_EQ(list->GetString(2), wxString());
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(list->GetValue(), wxString());
    EXPECT_EQ(list->FindString(wxT("d")), 3);

    // wx's own item calls go on working on the new items.
    list->Append(wxT("e"));
    list->Delete(1);
    EXPECT_EQ(list->GetCount(), 4u);
    EXPECT_EQ(list->GetString(1), wxString());
    EXPECT_EQ(list->GetString(3), wxT("e"));

    clearTrackList(*list);
    EXPECT_EQ(list->GetCount(), 0u);
    EXPECT_EQ(list->GetSelection(), wxNOT_FOUND);
    EXPECT_TRUE(recorder.events.empty()) << "filling or clearing raised a selection event";
}

// The replaced list is freed only after the new one is in place, and then
// surely: a long playlist loaded again and again must not pile up.
TEST_F(TrackList, TheReplacedListIsFreedOnceTheWindowIsIdle)
{
    load({"a", "b"});
    gpointer replaced = gtk_combo_box_get_model(combo);
    g_object_add_weak_pointer(G_OBJECT(replaced), &replaced);
    load({"c"});
    EXPECT_EQ(list->GetString(0), wxT("c"));
    EXPECT_TRUE(runEventsUntil([&replaced] { return replaced == nullptr; }))
        << "the replaced list was never freed";
    if (replaced)
        g_object_remove_weak_pointer(G_OBJECT(replaced), &replaced);
}

// A title of megabytes is shown bounded wherever it shows, and stays whole
// in its entry.
TEST_F(TrackList, ALongTitleIsShownBoundedAndKeptWhole)
{
    const std::string title(20 * 1024 * 1024, 'x');
    const wxString shown =
        wxString(std::string(maxShownCharacters - 1, 'x')) + wxString::FromUTF8("\xE2\x80\xA6");
    load({"a", title});
    EXPECT_EQ(list->GetString(1), shown);
    gtk_combo_box_set_active(combo, 1);
    runEventsFor(20);
    EXPECT_EQ(list->GetValue(), shown);
    EXPECT_EQ(playlist[1].title.size(), title.size());
}

// The rows are read from the playlist itself, so once it is released they
// have nothing left to show, and the next load's array is never misread.
TEST_F(TrackList, TheRowsOfAReleasedPlaylistShowNothing)
{
    load({"a", "b"});
    gtk_combo_box_set_active(combo, 1);
    runEventsFor(20);
    releasePlaylist();
    EXPECT_EQ(list->GetCount(), 2u);
    EXPECT_EQ(list->GetString(0), wxString());
    EXPECT_EQ(list->GetValue(), wxT("b")) << "the text shown changed";

    playlist = new PlaylistEntry[1];
    playlistSize = 1;
    playlist[0].title = "c";
    EXPECT_EQ(list->GetString(0), wxString()) << "a new array was read through the old list";
    EXPECT_EQ(list->GetString(1), wxString());
}

TEST_F(TrackList, ASelectionChangeThroughGtkRaisesOneEvent)
{
    load({"a", "b", "c"});
    ChoiceRecorder recorder;
    gtk_combo_box_set_active(combo, 2);
    runEventsFor(50);
    EXPECT_EQ(recorder.numbers(), std::vector<int>{2});
}

TEST_F(TrackList, TheDropDownIsAListOnlyForTheTrackList)
{
    load({"a", "b", "c"});
    ASSERT_NO_FATAL_FAILURE(openByClick());
    EXPECT_NE(popupList(), nullptr) << "the drop-down is not a list";
    list->Dismiss();
    runEventsFor(50);

    // Another combo box keeps GTK's usual menu.
    const wxString item = wxT("x");
    wxComboBox other(list->GetParent(), wxID_ANY, item, wxPoint(0, 0), wxDefaultSize, 1, &item,
                     wxCB_READONLY);
    runEventsFor(50);
    EXPECT_EQ(dropDownListOf(other), nullptr);
}

// A list taller than X allows a window to be (32,767 pixels) drops down
// within the screen and scrolls to its end.
TEST_F(TrackList, ALongListDropsDownWithinTheScreenAndScrolls)
{
    std::vector<std::string> titles;
    for (int i = 0; i < 5000; ++i)
        titles.push_back("utwor " + std::to_string(i));
    load(titles);
    ASSERT_NO_FATAL_FAILURE(openByClick());
    GtkWidget* dropDown = gtk_widget_get_toplevel(GTK_WIDGET(popupList()));
    EXPECT_LE(gtk_widget_get_allocated_height(dropDown), wxGetDisplaySize().y);

    sim.Char(WXK_END);
    GtkTreeView* view = popupList();
    EXPECT_TRUE(runEventsUntil([view] {
        GtkTreePath* first = nullptr;
        GtkTreePath* last = nullptr;
        if (!gtk_tree_view_get_visible_range(view, &first, &last))
            return false;
        const bool atEnd = gtk_tree_path_get_indices(last)[0] == 4999;
        gtk_tree_path_free(first);
        gtk_tree_path_free(last);
        return atEnd;
    }));
}

TEST_F(TrackList, EachChoiceWithTheMouseRaisesOneEventTheSelectedItemIncluded)
{
    load({"a", "b", "c"});
    ChoiceRecorder recorder;

    ASSERT_NO_FATAL_FAILURE(pickRowWithMouse(1));
    EXPECT_EQ(recorder.numbers(), std::vector<int>{1});
    EXPECT_EQ(list->GetSelection(), 1);

    ASSERT_NO_FATAL_FAILURE(pickRowWithMouse(1));
    EXPECT_EQ(recorder.numbers(), (std::vector<int>{1, 1}));

    ASSERT_NO_FATAL_FAILURE(pickRowWithMouse(2));
    EXPECT_EQ(recorder.numbers(), (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(list->GetSelection(), 2);
}

TEST_F(TrackList, TheKeyboardConfirmsTheSelectedItemAndEscapeDismisses)
{
    load({"a", "b", "c"});
    gtk_combo_box_set_active(combo, 1);
    runEventsFor(20);
    ChoiceRecorder recorder;

    ASSERT_NO_FATAL_FAILURE(openByClick());
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(runEventsUntil([this] { return !popupShown(); }));
    runEventsFor(100);
    EXPECT_EQ(recorder.numbers(), std::vector<int>{1});

    ASSERT_NO_FATAL_FAILURE(openByClick());
    sim.Char(WXK_ESCAPE);
    ASSERT_TRUE(runEventsUntil([this] { return !popupShown(); }));
    runEventsFor(100);
    EXPECT_EQ(recorder.numbers(), std::vector<int>{1}) << "a dismissed drop-down raised an event";

    ASSERT_NO_FATAL_FAILURE(openByClick());
    sim.Char(WXK_DOWN);
    runEventsFor(50);
    sim.Char(WXK_RETURN);
    ASSERT_TRUE(runEventsUntil([this] { return !popupShown(); }));
    runEventsFor(100);
    EXPECT_EQ(recorder.numbers(), (std::vector<int>{1, 2}));
}

TEST_F(TrackList, AClickOutsideTheDropDownRaisesNoEvent)
{
    load({"a", "b", "c"});
    gtk_combo_box_set_active(combo, 0);
    runEventsFor(20);
    ChoiceRecorder recorder;

    ASSERT_NO_FATAL_FAILURE(openByClick());
    const wxRect window = dialog->GetScreenRect();
    clickAt(wxPoint(window.x + 10, window.GetBottom() - 5));
    ASSERT_TRUE(runEventsUntil([this] { return !popupShown(); }));
    runEventsFor(100);
    EXPECT_TRUE(recorder.events.empty());
}

// At rest the list holds "Pliki mp3", selected; choosing it is a choice like
// any other and reaches the window's handler, which tells that no list is
// loaded.
TEST_F(TrackList, ChoosingPlikiMp3AtRestReachesTheWindowsHandler)
{
    ASSERT_EQ(list->GetSelection(), 0);
    ChoiceRecorder recorder;
    std::vector<wxString> boxes = runAnsweringErrorBoxes([this] {
        ASSERT_NO_FATAL_FAILURE(pickRowWithMouse(0));
        runEventsFor(200);
    });
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(recorder.numbers(), std::vector<int>{0});
    EXPECT_EQ(boxes, std::vector<wxString>{wxString::FromUTF8("Lista nie została załadowana")});
}
}
