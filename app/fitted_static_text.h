#ifndef MOLVIK_APP_FITTED_STATIC_TEXT_H
#define MOLVIK_APP_FITTED_STATIC_TEXT_H

#include <wx/stattext.h>

// A static text that takes its text's size again whenever its text or its
// font changes. wxGTK resizes a label by asking GTK, which answers with the
// old font until it has restyled the widget (a label given a bigger font
// before it is shown stays cut off); this measures the text with the
// label's own font instead.
class FittedStaticText : public wxStaticText
{
public:
    using wxStaticText::wxStaticText;

protected:
    wxSize DoGetBestSize() const override;
};

#endif
