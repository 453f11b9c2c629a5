/*
 * The GTK side of the open-file dialog: chosen paths come back as file-system bytes, and each
 * filter gets one extra pattern that ignores case.
 */
#include "player/playlist_dialog.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>

#include "player/playlist_chooser.h"

std::string chosenPathText(const wxString& chosen)
{
    const wxCharBuffer bytes = chosen.fn_str();
    return std::string(bytes.data(), bytes.length());
}

void matchPatternInAnyCase(wxFileDialog& dialog, const std::string& pattern)
{
    // A filter offers a name that any of its patterns matches.
    const std::string anyCase = anyCasePattern(pattern);
    GSList* filters = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(dialog.GetHandle()));
    for (GSList* f = filters; f; f = f->next)
        gtk_file_filter_add_pattern(GTK_FILE_FILTER(f->data), anyCase.c_str());
    // The list holds filters that the chooser still owns, so only the list itself is freed.
    g_slist_free(filters);
}
