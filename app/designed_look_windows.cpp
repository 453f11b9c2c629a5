#include "app/designed_look.h"

#include <wx/defs.h>

// The window was laid out for Windows' own dialog font and control metrics:
// nothing to adjust, and the read-only combo box is one Tab stop already.

void useDesignedLook(wxTopLevelWindow& WXUNUSED(window))
{
}

void makeOneTabStop(wxComboBox& WXUNUSED(combo))
{
}
