#ifndef MOLVIK_APP_DESIGNED_LOOK_H
#define MOLVIK_APP_DESIGNED_LOOK_H

class wxComboBox;
class wxTopLevelWindow;

// The main window's positions and sizes were laid out for the compact
// Windows dialog font and Windows' tight control metrics. On GTK this makes
// the application's default font one that measures like it, and trims the
// theme's paddings and minimum sizes inside `window` so that every control
// keeps its size and every text fits. Call it right after the window is
// created, before its controls are.
void useDesignedLook(wxTopLevelWindow& window);

// Makes a read-only combo box one Tab stop, as on Windows: GTK would also
// stop on its arrow button after its text.
void makeOneTabStop(wxComboBox& combo);

#endif
