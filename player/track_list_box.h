#ifndef MOLVIK_PLAYER_TRACK_LIST_BOX_H
#define MOLVIK_PLAYER_TRACK_LIST_BOX_H

#include <cstddef>

#include <wx/combobox.h>

struct PlaylistEntry;
typedef struct _GtkTreeModel GtkTreeModel;

// The read-only combo box that lists the tracks. Its items can be the
// entries of `playlist` themselves, through a list model of our own
// (newTrackListModel()) in place of GTK's list store, so a long playlist is
// listed without a copy of every title.
//
// wx's own item calls assume a GtkListStore with one client-data slot per
// item. This class keeps wx's view of the control right over either model:
// - GetCount() asks the model for its number of rows (wx would walk every
//   row, and through a cast to GtkListStore);
// - GetString() is wx's own, which reads the text through the model, so it
//   gives the shown text of a title; FindString() compares those texts;
// - GetSelection()/SetSelection() are wx's own: GTK keeps the active row
//   whatever the model;
// - while the playlist is shown there are no client-data slots and every
//   item's client data reads as null;
// - any call that changes items (Append, Insert, Delete, SetString, setting
//   client data) first turns the list into an ordinary GtkListStore holding
//   the same shown texts, with the same selection, then lets wx go on as
//   usual. The program itself never makes such a call; it is there so that
//   every wx call stays right.
class TrackListBox : public wxComboBox
{
public:
    TrackListBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                 const wxSize& size, const wxArrayString& choices, long style, const wxValidator& validator,
                 const wxString& name);
    ~TrackListBox() override;

    // Lists the titles of `count` entries in order, with nothing selected,
    // an empty text, and no event. The entries are read while they are shown,
    // so they must stay as they are until the list is replaced; once
    // `playlist` no longer refers to them they show as empty texts.
    void ShowEntries(const PlaylistEntry* entries, std::size_t count);
    // No item, no text, nothing selected, no event.
    void ShowNoEntries();
    // Lets go of the entries shown, which are about to be released: no item,
    // nothing selected, no event, but the text shown stays.
    void ForgetEntries();

    unsigned int GetCount() const override;
    int FindString(const wxString& text, bool caseSensitive = false) const override;
    void SetString(unsigned int n, const wxString& text) override;

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int n, void* clientData) override;
    void* DoGetItemClientData(unsigned int n) const override;
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

private:
    bool ShowsEntries() const;
    // Turns the entries into ordinary items of a GtkListStore.
    void MakeItemsOrdinary();
    // Gives the combo box `model` (taking the reference) with nothing selected
    // and no event, and `slots` client-data slots.
    void ReplaceModel(GtkTreeModel* model, std::size_t slots);
    GtkTreeModel* NewEmptyStore() const;
};

#endif
