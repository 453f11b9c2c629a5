#include "player/track_list.h"

#include <gtk/gtk.h>
#include <wx/combobox.h>

#include "player/track_list_box.h"

namespace
{
GtkComboBox* gtkComboOf(wxComboBox& list)
{
    return GTK_COMBO_BOX(list.GetHandle());
}

// ---- the drop-down as a list --------------------------------------------

void makePopupAList(GtkWidget* combo)
{
    // A provider of this widget's own, so the rest of the window keeps its
    // look; GTK reads the style property whenever the widget's style changes.
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, "* { -GtkComboBox-appears-as-list: true; }", -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(combo), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(provider);
}

// GTK sizes a list drop-down from the list's height as known when it opens,
// and a tree view knows the height of the rows that it has measured only: a
// long list opened taller than the screen (and than X allows). Rows of one
// height make the whole height known at once without measuring every row;
// titles too long for the list end in an ellipsis.
void giveListRowsOneHeight(GtkComboBox* combo);

// ---- choosing the selected item again ------------------------------------

const char* const activeAtPopupKey = "molvik-active-at-popup";

bool isConfirmKey(guint keyval)
{
    switch (keyval)
    {
    case GDK_KEY_Return:
    case GDK_KEY_ISO_Enter:
    case GDK_KEY_KP_Enter:
    case GDK_KEY_space:
    case GDK_KEY_KP_Space:
        return true;
    default:
        return false;
    }
}

// The drop-down's list is found through its window, whose list shows the
// combo box's own model, and not through the combo box's accessible object:
// once that object exists, the list reports every one of its rows to it
// each time it is given a model.
GtkTreeView* popupListOf(GtkComboBox* combo)
{
    GtkTreeModel* model = gtk_combo_box_get_model(combo);
    if (!model)
        return nullptr;
    GtkTreeView* found = nullptr;
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w && !found; w = w->next)
    {
        GtkWindow* window = GTK_WINDOW(w->data);
        if (gtk_window_get_window_type(window) != GTK_WINDOW_POPUP)
            continue;
        GtkWidget* scrolled = gtk_bin_get_child(GTK_BIN(window));
        if (!scrolled || !GTK_IS_SCROLLED_WINDOW(scrolled))
            continue;
        GtkWidget* view = gtk_bin_get_child(GTK_BIN(scrolled));
        if (view && GTK_IS_TREE_VIEW(view) && gtk_tree_view_get_model(GTK_TREE_VIEW(view)) == model)
            found = GTK_TREE_VIEW(view);
    }
    g_list_free(windows);
    return found;
}

int rowOf(GtkTreePath* path)
{
    const int depth = gtk_tree_path_get_depth(path);
    return depth == 1 ? gtk_tree_path_get_indices(path)[0] : -1;
}

// The row that the event which closes the drop-down picks, or -1 when it
// picks none (Esc, a click outside the list, a focus change).
int rowPickedBy(const GdkEvent* event, GtkComboBox* combo)
{
    GtkTreeView* view = popupListOf(combo);
    GtkWidget* target = gtk_get_event_widget(const_cast<GdkEvent*>(event));
    if (!view || !target || gtk_widget_get_toplevel(target) != gtk_widget_get_toplevel(GTK_WIDGET(view)))
        return -1;

    if (event->type == GDK_BUTTON_RELEASE && GTK_WIDGET(view) == target)
    {
        GtkTreePath* path = nullptr;
        if (!gtk_tree_view_get_path_at_pos(view, static_cast<gint>(event->button.x),
                                           static_cast<gint>(event->button.y), &path, nullptr, nullptr,
                                           nullptr))
            return -1;
        const int row = rowOf(path);
        gtk_tree_path_free(path);
        return row;
    }
    if (event->type == GDK_KEY_PRESS && isConfirmKey(event->key.keyval))
    {
        GtkTreeModel* model = nullptr;
        GtkTreeIter iter;
        if (!gtk_tree_selection_get_selected(gtk_tree_view_get_selection(view), &model, &iter))
            return -1;
        GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
        const int row = rowOf(path);
        gtk_tree_path_free(path);
        return row;
    }
    return -1;
}

void sendChoiceOf(wxComboBox* list, int row)
{
    // The list may have been refilled in the meantime; a stale choice then
    // no longer names the selected item and is dropped.
    if (row < 0 || list->GetSelection() != row)
        return;
    wxCommandEvent choice(wxEVT_COMBOBOX, list->GetId());
    choice.SetEventObject(list);
    choice.SetInt(row);
    choice.SetString(list->GetString(static_cast<unsigned>(row)));
    list->HandleWindowEvent(choice);
}

void onPopupShownChanged(GObject* object, GParamSpec*, gpointer data)
{
    GtkWidget* combo = GTK_WIDGET(object);
    gboolean shown = FALSE;
    g_object_get(object, "popup-shown", &shown, nullptr);
    const int active = gtk_combo_box_get_active(GTK_COMBO_BOX(combo));
    if (shown)
    {
        g_object_set_data(object, activeAtPopupKey, GINT_TO_POINTER(active + 1));
        return;
    }

    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return;
    const int picked = rowPickedBy(event, GTK_COMBO_BOX(combo));
    gdk_event_free(event);

    // Choosing another item changes the selection, and GTK reports that
    // itself; only a choice of the item that was selected goes unreported.
    const int activeAtPopup = GPOINTER_TO_INT(g_object_get_data(object, activeAtPopupKey)) - 1;
    if (picked < 0 || picked != activeAtPopup)
        return;
    // Sent once GTK has finished closing the drop-down, as a handler may
    // open a message box of its own.
    wxComboBox* list = static_cast<wxComboBox*>(data);
    list->CallAfter([list, picked] { sendChoiceOf(list, picked); });
}

void giveListRowsOneHeight(GtkComboBox* combo)
{
    GtkTreeView* view = popupListOf(combo);
    if (!view)
        return;
    if (!gtk_tree_view_get_fixed_height_mode(view))
    {
        GList* columns = gtk_tree_view_get_columns(view);
        for (GList* c = columns; c; c = c->next)
        {
            GtkTreeViewColumn* column = GTK_TREE_VIEW_COLUMN(c->data);
            gtk_tree_view_column_set_sizing(column, GTK_TREE_VIEW_COLUMN_FIXED);
            gtk_tree_view_column_set_fixed_width(column, 1);
            gtk_tree_view_column_set_expand(column, TRUE);
            GList* cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(column));
            for (GList* cell = cells; cell; cell = cell->next)
                if (GTK_IS_CELL_RENDERER_TEXT(cell->data))
                    g_object_set(cell->data, "ellipsize", PANGO_ELLIPSIZE_END, nullptr);
            g_list_free(cells);
        }
        g_list_free(columns);
        gtk_tree_view_set_fixed_height_mode(view, TRUE);
    }
    // The list measures its row height only once it has a window of its own
    // (its hidden drop-down window gets one along with it).
    gtk_widget_realize(GTK_WIDGET(view));
}

void onStyleUpdated(GtkWidget* combo, gpointer)
{
    // GTK makes the drop-down's list when the style asks for one.
    giveListRowsOneHeight(GTK_COMBO_BOX(combo));
}

}

GtkTreeView* dropDownListOf(wxComboBox& list)
{
    return popupListOf(gtkComboOf(list));
}

void setUpTrackList(wxComboBox& list)
{
    GtkWidget* combo = list.GetHandle();
    makePopupAList(combo);
    g_signal_connect(combo, "notify::popup-shown", G_CALLBACK(onPopupShownChanged), &list);
    g_signal_connect_after(combo, "style-updated", G_CALLBACK(onStyleUpdated), nullptr);
    giveListRowsOneHeight(GTK_COMBO_BOX(combo));
    // GTK may close a shown drop-down while the widget is taken down, after
    // the wx object is gone.
    list.Bind(wxEVT_DESTROY, [&list, combo](wxWindowDestroyEvent& event) {
        if (event.GetEventObject() == &list)
            g_signal_handlers_disconnect_by_func(combo, reinterpret_cast<gpointer>(onPopupShownChanged),
                                                 &list);
        event.Skip();
    });
}

wxComboBox* newTrackList(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                         const wxSize& size, const wxArrayString& choices, long style,
                         const wxValidator& validator, const wxString& name)
{
    return new TrackListBox(parent, id, value, pos, size, choices, style, validator, name);
}

namespace
{
TrackListBox& trackListBoxOf(wxComboBox& list)
{
    TrackListBox* box = dynamic_cast<TrackListBox*>(&list);
    wxASSERT_MSG(box, "the track list is a TrackListBox");
    return *box;
}
}

void clearTrackList(wxComboBox& list)
{
    trackListBoxOf(list).ShowNoEntries();
}

void forgetTrackListEntries(wxComboBox& list)
{
    trackListBoxOf(list).ForgetEntries();
}

void fillTrackList(wxComboBox& list, const PlaylistEntry* entries, std::size_t count)
{
    // The list's rows are measured as one height before the list is given
    // its rows, so no row of it is measured on its own.
    giveListRowsOneHeight(gtkComboOf(list));
    trackListBoxOf(list).ShowEntries(entries, count);
}
