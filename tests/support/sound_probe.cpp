#include "tests/support/sound_probe.h"
