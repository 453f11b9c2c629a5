/*
 * A wxComboBox whose GTK model can be a track-list model that reads playlist entries in place,
 * instead of a GtkListStore of copies. ShowEntries, ShowNoEntries and ForgetEntries swap models
 * through ReplaceModel, which also sizes wx's client-data slots to the rows. Every wx item edit
 * first turns an entry model into an ordinary store through MakeItemsOrdinary, so wx's own code
 * works on a GtkListStore. ShowsEntries tells the two kinds of model apart.
 */
#include "player/track_list_box.h"

#include <vector>

#include <gtk/gtk.h>

#include "player/track_list_model.h"

TrackListBox::TrackListBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                           const wxSize& size, const wxArrayString& choices, long style,
                           const wxValidator& validator, const wxString& name)
    : wxComboBox(parent, id, value, pos, size, choices, style, validator, name)
{
}

TrackListBox::~TrackListBox()
{
    // wx's own destructor empties the list as a GtkListStore.
    if (ShowsEntries())
        ReplaceModel(NewEmptyStore(), 0);
}

void TrackListBox::ShowEntries(const PlaylistEntry* entries, std::size_t count)
{
    // The entries are not copied, so they must outlive this model; this is why ForgetEntries runs
    // before the playlist is released.
    GtkTreeModel* model = newTrackListModel(gtk_combo_box_get_model(GTK_COMBO_BOX(m_widget)),
                                            m_stringCellIndex, entries, count);
    wxTextEntry::Clear();
    // Zero slots: an entry model has no client data, and DoGetItemClientData gives null for it.
    ReplaceModel(model, 0);
}

void TrackListBox::ShowNoEntries()
{
    wxTextEntry::Clear();
    ReplaceModel(NewEmptyStore(), 0);
}

void TrackListBox::ForgetEntries()
{
    if (ShowsEntries())
        ReplaceModel(NewEmptyStore(), 0);
}

bool TrackListBox::ShowsEntries() const
{
    return isTrackListModel(gtk_combo_box_get_model(GTK_COMBO_BOX(m_widget)));
}

unsigned int TrackListBox::GetCount() const
{
    GtkTreeModel* model = gtk_combo_box_get_model(GTK_COMBO_BOX(m_widget));
    return model ? static_cast<unsigned int>(gtk_tree_model_iter_n_children(model, nullptr)) : 0;
}

int TrackListBox::FindString(const wxString& text, bool caseSensitive) const
{
    const unsigned int count = GetCount();
    for (unsigned int i = 0; i < count; ++i)
        if (GetString(i).IsSameAs(text, caseSensitive))
            return static_cast<int>(i);
    return wxNOT_FOUND;
}

void TrackListBox::SetString(unsigned int n, const wxString& text)
{
    // wx edits items in a GtkListStore, so an entry model is first copied into one. The inserts,
    // client data and deletes below do the same.
    MakeItemsOrdinary();
    wxComboBox::SetString(n, text);
}

int TrackListBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                                wxClientDataType type)
{
    MakeItemsOrdinary();
    return wxComboBox::DoInsertItems(items, pos, clientData, type);
}

void TrackListBox::DoSetItemClientData(unsigned int n, void* clientData)
{
    MakeItemsOrdinary();
    wxComboBox::DoSetItemClientData(n, clientData);
}

void* TrackListBox::DoGetItemClientData(unsigned int n) const
{
    return ShowsEntries() ? nullptr : wxComboBox::DoGetItemClientData(n);
}

void TrackListBox::DoClear()
{
    // Clears by swapping in a new empty store, so it works the same with either kind of model.
    ReplaceModel(NewEmptyStore(), 0);
    InvalidateBestSize();
}

void TrackListBox::DoDeleteOneItem(unsigned int n)
{
    MakeItemsOrdinary();
    wxComboBox::DoDeleteOneItem(n);
}

GtkTreeModel* TrackListBox::NewEmptyStore() const
{
    GtkTreeModel* current = gtk_combo_box_get_model(GTK_COMBO_BOX(m_widget));
    // With no model yet, one string column; otherwise the same column count and types as the
    // current model.
    const gint columns = current ? gtk_tree_model_get_n_columns(current) : 1;
    std::vector<GType> types(static_cast<std::size_t>(columns), G_TYPE_STRING);
    for (gint i = 0; current && i < columns; ++i)
        types[static_cast<std::size_t>(i)] = gtk_tree_model_get_column_type(current, i);
    return GTK_TREE_MODEL(gtk_list_store_newv(columns, types.data()));
}

void TrackListBox::MakeItemsOrdinary()
{
    if (!ShowsEntries())
        return;
    GtkComboBox* combo = GTK_COMBO_BOX(m_widget);
    GtkTreeModel* entries = gtk_combo_box_get_model(combo);
    const int selected = gtk_combo_box_get_active(combo);
    GtkTreeModel* store = NewEmptyStore();
    gint columns[] = {m_stringCellIndex};
    std::size_t count = 0;
    GtkTreeIter row;
    for (gboolean more = gtk_tree_model_get_iter_first(entries, &row); more;
         more = gtk_tree_model_iter_next(entries, &row))
    {
        GValue text = G_VALUE_INIT;
        gtk_tree_model_get_value(entries, &row, m_stringCellIndex, &text);
        // Only the title column is copied; the row's other columns stay unset in the new store.
        gtk_list_store_insert_with_valuesv(GTK_LIST_STORE(store), nullptr, -1, columns, &text, 1);
        g_value_unset(&text);
        ++count;
    }
    ReplaceModel(store, count);
    // ReplaceModel cleared the selection; it is put back without raising a selection event.
    GTKDisableEvents();
    gtk_combo_box_set_active(combo, selected);
    GTKEnableEvents();
}

namespace
{
gboolean releaseModel(gpointer model)
{
    g_object_unref(model);
    return G_SOURCE_REMOVE;
}
}

// The model it held is freed only once the window is idle, after the new
// list has been drawn: nothing reads the old model once the combo box and
// its views have let it go, and freeing a long GtkListStore row by row would
// hold the new list up.
void TrackListBox::ReplaceModel(GtkTreeModel* model, std::size_t slots)
{
    GtkComboBox* combo = GTK_COMBO_BOX(m_widget);
    GtkTreeModel* previous = gtk_combo_box_get_model(combo);
    // Referenced here because set_model drops the combo box's reference, and the idle callback
    // must still find the model alive.
    if (previous)
        g_object_ref(previous);
    GTKDisableEvents();
    gtk_combo_box_set_model(combo, model);
    gtk_combo_box_set_active(combo, -1);
    GTKEnableEvents();
    // The combo box now holds its own reference, so the one handed in with a freshly made model is
    // dropped.
    g_object_unref(model);
    if (previous)
        g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, releaseModel, previous, nullptr);

    // The slots must match the rows: an ordinary store gets one null pointer per row, and an entry
    // model gets none.
    m_clientData.Clear();
    if (slots)
        m_clientData.Add(nullptr, slots);
    InvalidateBestSize();
}
