#include "audio/audio_engine.h"

AudioEngine* createAudioEngine()
{
    return nullptr;
}
