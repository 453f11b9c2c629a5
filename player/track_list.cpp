#include "player/track_list.h"

#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <wx/combobox.h>

#include "player/display_text.h"
#include "player/playlist.h"

namespace
{
// wxChoice keeps one client-data slot per item and the model column that
// holds the text; a list model handed to GTK directly must keep those in
// step for wx's own calls (GetString, Append, Delete) to stay right.
class ChoiceInternals : public wxComboBox
{
public:
    static wxArrayPtrVoid& clientData(wxComboBox& list) { return list.*(&ChoiceInternals::m_clientData); }
    static int textColumn(const wxComboBox& list) { return list.*(&ChoiceInternals::m_stringCellIndex); }
};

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

const char* const kActiveAtPopupKey = "molvik-active-at-popup";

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
        g_object_set_data(object, kActiveAtPopupKey, GINT_TO_POINTER(active + 1));
        return;
    }

    GdkEvent* event = gtk_get_current_event();
    if (!event)
        return;
    const int picked = rowPickedBy(event, GTK_COMBO_BOX(combo));
    gdk_event_free(event);

    // Choosing another item changes the selection, and GTK reports that
    // itself; only a choice of the item that was selected goes unreported.
    const int activeAtPopup = GPOINTER_TO_INT(g_object_get_data(object, kActiveAtPopupKey)) - 1;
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

// ---- filling -------------------------------------------------------------

// A list model empty and shaped like the one the combo box has now.
GtkListStore* newStoreLike(GtkComboBox* combo)
{
    GtkTreeModel* current = gtk_combo_box_get_model(combo);
    const gint columns = gtk_tree_model_get_n_columns(current);
    std::vector<GType> types(static_cast<std::size_t>(columns));
    for (gint i = 0; i < columns; ++i)
        types[static_cast<std::size_t>(i)] = gtk_tree_model_get_column_type(current, i);
    return gtk_list_store_newv(columns, types.data());
}

gboolean releaseModel(gpointer model)
{
    g_object_unref(model);
    return G_SOURCE_REMOVE;
}

// Hands the model to the combo box in one step, with nothing selected and
// without wx reporting a selection change. The model it held is freed only
// once the window is idle, after the new list has been drawn: freeing a long
// list row by row would hold it up, and nothing reads the old model once the
// combo box and its views have let it go.
void replaceModel(wxComboBox& list, GtkListStore* store, std::size_t count)
{
    GtkComboBox* combo = gtkComboOf(list);
    GtkTreeModel* previous = gtk_combo_box_get_model(combo);
    if (previous)
        g_object_ref(previous);
    list.GTKDisableEvents();
    gtk_combo_box_set_model(combo, GTK_TREE_MODEL(store));
    gtk_combo_box_set_active(combo, -1);
    list.GTKEnableEvents();
    g_object_unref(store);
    if (previous)
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, releaseModel, previous, nullptr);

    wxArrayPtrVoid& clientData = ChoiceInternals::clientData(list);
    clientData.Clear();
    if (count)
        clientData.Add(nullptr, count);
    list.InvalidateBestSize();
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
            g_signal_handlers_disconnect_by_func(combo, reinterpret_cast<gpointer>(onPopupShownChanged), &list);
        event.Skip();
    });
}

void clearTrackList(wxComboBox& list)
{
    list.wxTextEntry::Clear();
    replaceModel(list, newStoreLike(gtkComboOf(list)), 0);
}

void fillTrackList(wxComboBox& list, const PlaylistEntry* entries, std::size_t count)
{
    GtkListStore* store = newStoreLike(gtkComboOf(list));
    const int column = ChoiceInternals::textColumn(list);
    // Filled while nothing watches the model: no view reacts row by row.
    // The store copies each text, so the title's own bytes are handed over
    // wherever they can be shown as they are.
    GValue text = G_VALUE_INIT;
    g_value_init(&text, G_TYPE_STRING);
    gint columns[] = {column};
    std::string converted;
    for (std::size_t i = 0; i < count; ++i)
    {
        g_value_set_static_string(&text, displayTextOf(entries[i].title, converted));
        gtk_list_store_insert_with_valuesv(store, nullptr, -1, columns, &text, 1);
    }
    g_value_unset(&text);
    list.wxTextEntry::Clear();
    giveListRowsOneHeight(gtkComboOf(list));
    replaceModel(list, store, count);
}
