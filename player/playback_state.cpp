/*
 * Defines the shared playback state: no sound yet, and stopped.
 */
#include "player/playback_state.h"

AudioSound* currentSound = nullptr;
bool playbackStopped = true;
