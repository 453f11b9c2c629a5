#include "app/fitted_static_text.h"

#include <wx/tokenzr.h>

wxSize FittedStaticText::DoGetBestSize() const
{
    wxSize text(0, 0);
    wxStringTokenizer lines(GetLabelText(), wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens())
    {
        const wxString line = lines.GetNextToken();
        int width = 0;
        int height = 0;
        GetTextExtent(line.empty() ? wxString(wxT(" ")) : line, &width, &height);
        text.x = wxMax(text.x, line.empty() ? 0 : width);
        text.y += height;
    }
    // One pixel more, as wxGTK allows itself, so GTK does not wrap the text.
    text.x += 1;

    wxSize best = wxStaticText::DoGetBestSize();
    best.IncTo(text);
    return best;
}
