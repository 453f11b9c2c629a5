#include "app/font_preload.h"

// Windows has its fonts loaded before any program starts.
void preloadFonts()
{
}
