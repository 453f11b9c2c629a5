#ifndef MOLVIK_TESTS_SOUND_PROBE_H
#define MOLVIK_TESTS_SOUND_PROBE_H

// Records what reaches the test sound server's sink (its monitor source) and
// measures it. Filled in with the audio layer's tests.

#endif
