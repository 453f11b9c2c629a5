#ifndef MOLVIK_PLAYER_PLAYBACK_STATE_H
#define MOLVIK_PLAYER_PLAYBACK_STATE_H

class AudioEngine;
class AudioSound;

// The engine, made once before the entry point. Without a sound device every
// play() yields no sound; code that finds it null (as tests may set it) plays
// nothing either.
extern AudioEngine* soundEngine;
// The sound started last (the stopped one after Stop); null until a track is
// first played and after the engine refused the file last asked for.
extern AudioSound* currentSound;
// Set at start-up and by Stop: the next Start plays the chosen title anew.
extern bool playbackStopped;

#endif
