#ifndef MOLVIK_PLAYER_TRACK_LIST_MODEL_H
#define MOLVIK_PLAYER_TRACK_LIST_MODEL_H

#include <cstddef>

struct PlaylistEntry;
typedef struct _GtkTreeModel GtkTreeModel;

// A GTK list model whose rows are entries of `playlist`, read where they
// lie: the model holds no copy of any title, and the text of a row, as
// displayText() shows the title, is made only when a view asks for it, that
// is for the rows on screen. Its columns have the types of `shape`'s, all
// strings; `textColumn` gives the shown title and the others an empty text.
// Once `entries` is no longer `playlist` (the next load has released it),
// every row reads as an empty text. The rows never change: a new load makes
// a new model.
GtkTreeModel* newTrackListModel(GtkTreeModel* shape, int textColumn, const PlaylistEntry* entries,
                                std::size_t count);

// Whether `model` is one made by newTrackListModel().
bool isTrackListModel(GtkTreeModel* model);

// How many rows such a model has, without walking them.
int trackListModelRows(GtkTreeModel* model);

#endif
