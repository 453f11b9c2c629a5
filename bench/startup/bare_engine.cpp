// Linked into bare_dialog_engine: the bare program with molvik's audio engine
// created before main, as molvik's window unit creates it (the engine loads
// its libraries and opens the sound device only on its first play). Set beside
// the bare program and molvik, it splits molvik's extra start-up into the
// audio layer's share and the window's (the controls).
#include "audio/audio_engine.h"

AudioEngine* const bareEngine = createAudioEngine();
