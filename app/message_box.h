#ifndef MOLVIK_APP_MESSAGE_BOX_H
#define MOLVIK_APP_MESSAGE_BOX_H

#include <wx/string.h>

// The program's "Błąd" box: the given text, an information icon and one OK
// button, owned by no window. Returns once the user has closed it; the main
// window stays usable (its timer and buttons keep working) meanwhile.
void showErrorBox(const wxString& text);

#endif
