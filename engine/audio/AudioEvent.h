#pragma once

#include <string>

namespace eng {

// One request the game made of the audio engine, as an observer (the test harness) sees it.
struct AudioEvent {
    enum class Type {
        MusicPlayed,
        MusicStopped,
        MusicPaused,
        MusicResumed,
        MusicVolumeChanged,
        EffectPlayed,
        EffectStopped,
        AllEffectsStopped,
        EffectsVolumeChanged,
        EffectPreloaded,
    };

    Type type = Type::EffectPlayed;
    // The file as the game named it (music and effects played, effects preloaded).
    std::string file;
    bool loop = false;
    float pitch = 1.0f;  // playback speed factor, 1 = as recorded
    float pan = 0.0f;    // -1 left .. 1 right
    float gain = 1.0f;   // 0..1, multiplied by the effects volume
    // The id playEffect returned, or the id stopEffect was given.
    int effectId = 0;
    // False when the file was missing or could not be decoded, so nothing sounds (the silent backend, which decodes
    // nothing, takes every file it finds).
    bool played = false;
    // Both volumes (0..1) in force once the request was carried out.
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};

}  // namespace eng
