#ifndef MOLVIK_APP_FONT_PRELOAD_H
#define MOLVIK_APP_FONT_PRELOAD_H

// Starts reading fontconfig's configuration and font lists on a thread of
// its own and returns at once. The first text the window measures would
// otherwise wait for that reading (a tenth of the window's start); begun
// before GTK starts, it is done by then. Safe to call more than once.
void preloadFonts();

#endif
