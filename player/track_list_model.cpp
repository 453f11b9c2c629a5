/*
 * Lists the entries of a playlist array as a flat GtkTreeModel without copying any title. Each
 * TrackListModel GObject holds the array pointer, a row count clamped to INT_MAX, a column count
 * copied from a shape model, the index of the text column, a stamp, and one text buffer. The
 * interface functions turn paths into iterators that carry only a row index, and getValue builds a
 * row's text on demand through displayTextOf, using the per-model buffer. newTrackListModel
 * creates the object and overwrites its defaults; isTrackListModel and trackListModelRows let
 * callers recognise such a model and read its size without walking rows.
 */
#include "player/track_list_model.h"

#include <climits>
#include <new>
#include <string>

#include <gtk/gtk.h>

#include "player/display_text.h"
#include "player/playlist.h"

// A row is an index into the entries, kept in the iterator's first pointer;
// the stamp tells this model's iterators from stale ones of another model.

struct TrackListModel
{
    GObject parent;
    const PlaylistEntry* entries;
    gint rows;
    gint columns;
    gint textColumn;
    gint stamp;
    // The shown text of the last row asked for, when it is not the title's
    // own bytes; the value handed out is a copy.
    std::string* converted;
};

struct TrackListModelClass
{
    GObjectClass parent_class;
};

namespace
{
void trackListModelInitInterface(GtkTreeModelIface* iface);
}

G_DEFINE_TYPE_WITH_CODE(TrackListModel, track_list_model, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, trackListModelInitInterface))

static void track_list_model_init(TrackListModel* model)
{
    model->entries = nullptr;
    model->rows = 0;
    model->columns = 1;
    model->textColumn = 0;
    // The counter is shared by every model, so each new model gets a different stamp starting at
    // 1; pointAt writes 0 into an invalid iterator, and no model is given that stamp by this
    // counter.
    static gint nextStamp = 1;
    model->stamp = nextStamp++;
    // Allocated here and deleted in track_list_model_finalize, so the buffer lives as long as the
    // object.
    model->converted = new std::string;
}

static void track_list_model_finalize(GObject* object)
{
    // The buffer is freed before chaining to GObject's finalize, which releases the instance
    // memory that holds the pointer.
    delete reinterpret_cast<TrackListModel*>(object)->converted;
    G_OBJECT_CLASS(track_list_model_parent_class)->finalize(object);
}

static void track_list_model_class_init(TrackListModelClass* klass)
{
    G_OBJECT_CLASS(klass)->finalize = track_list_model_finalize;
}

namespace
{
TrackListModel* asModel(GtkTreeModel* model)
{
    return G_TYPE_CHECK_INSTANCE_CAST(model, track_list_model_get_type(), TrackListModel);
}

gint rowOf(const GtkTreeIter* iter)
{
    return GPOINTER_TO_INT(iter->user_data);
}

// Every iterator is made here. A row outside 0..rows-1 gives stamp 0 and FALSE, which is why
// iterChildren, iterNthChild and iterParent ask for row -1 to report "no such row". With 3 rows,
// iterNext from row 2 asks for row 3 and fails.
gboolean pointAt(TrackListModel* model, GtkTreeIter* iter, gint row)
{
    if (row < 0 || row >= model->rows)
    {
        iter->stamp = 0;
        return FALSE;
    }
    iter->stamp = model->stamp;
    iter->user_data = GINT_TO_POINTER(row);
    iter->user_data2 = nullptr;
    iter->user_data3 = nullptr;
    return TRUE;
}

GtkTreeModelFlags getFlags(GtkTreeModel*)
{
    // LIST_ONLY holds because no row has children; ITERS_PERSIST holds because an iterator is just
    // a row number and a model's rows never change.
    return static_cast<GtkTreeModelFlags>(GTK_TREE_MODEL_LIST_ONLY | GTK_TREE_MODEL_ITERS_PERSIST);
}

gint getNColumns(GtkTreeModel* model)
{
    return asModel(model)->columns;
}

GType getColumnType(GtkTreeModel*, gint)
{
    // Every column reports string type, whatever types the shape model's columns had.
    return G_TYPE_STRING;
}

gboolean getIter(GtkTreeModel* model, GtkTreeIter* iter, GtkTreePath* path)
{
    // Only depth-1 paths name rows in a flat list; deeper paths fail.
    if (gtk_tree_path_get_depth(path) != 1)
        return FALSE;
    return pointAt(asModel(model), iter, gtk_tree_path_get_indices(path)[0]);
}

GtkTreePath* getPath(GtkTreeModel*, GtkTreeIter* iter)
{
    return gtk_tree_path_new_from_indices(rowOf(iter), -1);
}

void getValue(GtkTreeModel* treeModel, GtkTreeIter* iter, gint column, GValue* value)
{
    TrackListModel* model = asModel(treeModel);
    // The value is always initialised as a string, so another column, a stale array or a failed
    // conversion leaves a null string rather than an uninitialised value.
    g_value_init(value, G_TYPE_STRING);
    if (column != model->textColumn)
        return;
    // The array is read only while it is the one `playlist` refers to: the
    // next load releases it before it replaces this model, and nothing may
    // read it then.
    const std::size_t row = static_cast<std::size_t>(rowOf(iter));
    if (model->entries != playlist || row >= playlistSize)
        return;
    try
    {
        // displayTextOf may hand back the title's own bytes or the buffer's contents;
        // g_value_set_string copies either, so the next row may overwrite the buffer.
        g_value_set_string(value, displayTextOf(model->entries[row].title, *model->converted));
    }
    catch (const std::bad_alloc&)
    {
        // A row that cannot be converted shows empty rather than end the
        // program from inside GTK.
    }
}

gboolean iterNext(GtkTreeModel* model, GtkTreeIter* iter)
{
    // Past the last row this fails and marks the iterator invalid, ending a walk.
    return pointAt(asModel(model), iter, rowOf(iter) + 1);
}

gboolean iterPrevious(GtkTreeModel* model, GtkTreeIter* iter)
{
    return pointAt(asModel(model), iter, rowOf(iter) - 1);
}

gboolean iterChildren(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent)
{
    // A non-null parent is a row, and rows have no children, so row -1 forces failure; a null
    // parent is the root, whose first child is row 0, which fails when there are no rows.
    if (parent)
        return pointAt(asModel(model), iter, -1);
    return pointAt(asModel(model), iter, 0);
}

gboolean iterHasChild(GtkTreeModel*, GtkTreeIter*)
{
    return FALSE;
}

gint iterNChildren(GtkTreeModel* model, GtkTreeIter* iter)
{
    // Only the root (a null iterator) has children, one per row.
    return iter ? 0 : asModel(model)->rows;
}

gboolean iterNthChild(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter* parent, gint n)
{
    // The nth child of the root is row n itself, range-checked by pointAt.
    return pointAt(asModel(model), iter, parent ? -1 : n);
}

gboolean iterParent(GtkTreeModel* model, GtkTreeIter* iter, GtkTreeIter*)
{
    // All rows sit at the top level, so none has a parent.
    return pointAt(asModel(model), iter, -1);
}

void trackListModelInitInterface(GtkTreeModelIface* iface)
{
    iface->get_flags = getFlags;
    iface->get_n_columns = getNColumns;
    iface->get_column_type = getColumnType;
    iface->get_iter = getIter;
    iface->get_path = getPath;
    iface->get_value = getValue;
    iface->iter_next = iterNext;
    iface->iter_previous = iterPrevious;
    iface->iter_children = iterChildren;
    iface->iter_has_child = iterHasChild;
    iface->iter_n_children = iterNChildren;
    iface->iter_nth_child = iterNthChild;
    iface->iter_parent = iterParent;
}
}

GtkTreeModel* newTrackListModel(GtkTreeModel* shape, int textColumn, const PlaylistEntry* entries,
                                std::size_t count)
{
    // g_object_new runs track_list_model_init first, so the defaults set there are overwritten by
    // the fields below.
    TrackListModel* model = static_cast<TrackListModel*>(g_object_new(track_list_model_get_type(), nullptr));
    model->entries = entries;
    // Rows are numbered with ints in GTK's paths.
    model->rows = count > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<gint>(count);
    // Matching the shape's column count lets a view set up for that model read the same column
    // numbers; without a shape there is one column.
    model->columns = shape ? gtk_tree_model_get_n_columns(shape) : 1;
    model->textColumn = textColumn;
    // The caller receives the single reference that g_object_new returned.
    return GTK_TREE_MODEL(model);
}

bool isTrackListModel(GtkTreeModel* model)
{
    // Null yields false before the type check is reached.
    return model && G_TYPE_CHECK_INSTANCE_TYPE(model, track_list_model_get_type());
}

int trackListModelRows(GtkTreeModel* model)
{
    // Any other model, null included, reads as 0 rows.
    return isTrackListModel(model) ? asModel(model)->rows : 0;
}
