#ifndef MOLVIK_APP_GTK_LOOK_H
#define MOLVIK_APP_GTK_LOOK_H

// The window's positions and sizes were laid out for the compact Windows
// dialog font and Windows' tight control metrics. On GTK this swaps in a
// font with the same metrics as the application's default and trims the
// theme's paddings and minimum sizes so that every control keeps its size
// and every text fits. Takes effect once per process; later calls do
// nothing. Call it before the first window is built.
void useDesignedLook();

class wxComboBox;

// Makes a read-only combo box one Tab stop, as on Windows: GTK would also
// stop on its arrow button after its text.
void makeOneTabStop(wxComboBox& combo);

#endif
