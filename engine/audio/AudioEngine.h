#pragma once

#include "engine/audio/AudioEvent.h"

#include <functional>
#include <set>
#include <string>

namespace eng {

// The game's music and sound effects. One engine runs at a time: the SDL_mixer backend when a sound device opens,
// otherwise a silent one, so callers never test whether sound works. A missing or undecodable file plays nothing
// and is logged once. Call it from the game thread only.
//
// Backends derive from this class; the public calls keep the volumes, hand out the effect ids, check the files and
// tell the observer, then ask the backend to do the sounding part.
class AudioEngine {
public:
    // playEffect's answer when nothing plays; stopEffect ignores it.
    static constexpr int INVALID_EFFECT_ID = 0;

    using Observer = std::function<void(const AudioEvent&)>;

    // The running engine; the first call starts one (see startUp).
    static AudioEngine& getInstance();
    // Opens the sound device with the SDL_mixer backend; when the device refuses, logs one line and runs the silent
    // backend instead. Replaces an engine already running, volumes back at 1.
    static void startUp();
    // Stops every sound and closes the device; the next getInstance starts afresh.
    static void shutDown();
    // One process-wide observer told of every request (the harness records them); an empty function removes it.
    static void setObserver(Observer observer);

    virtual ~AudioEngine() = default;
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Replaces whatever music plays; loop = true repeats it forever, false plays it once.
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // 0..1, clamped; applies to the music playing now and to later music.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return m_musicVolume; }

    // Plays a sound effect and returns its id (never INVALID_EFFECT_ID when the file plays).
    // pitch: speed factor (1 = as recorded, 0.25..4); pan: -1 left .. 1 right; gain: 0..1 on top of the effects volume.
    int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f, float gain = 1.0f);
    // Stops that effect if it still plays; an unknown or finished id does nothing.
    void stopEffect(int id);
    void stopAllEffects();
    // 0..1, clamped; applies to the effects playing now and to later ones.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return m_effectsVolume; }
    // Decodes the file now so that its first play starts without delay.
    void preloadEffect(const std::string& file);
    // True while that effect sounds (a one-shot effect stops by itself at its end).
    bool isEffectPlaying(int id) const;

protected:
    AudioEngine() = default;

private:
    // The backend's part. Paths are full paths of existing files; a failing start fills `error` and returns false.
    virtual bool startMusic(const std::string& path, bool loop, std::string& error) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void applyMusicVolume(float volume) = 0;
    virtual bool startEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain,
                             std::string& error) = 0;
    virtual void stopEffectById(int id) = 0;
    virtual void stopEveryEffect() = 0;
    virtual void applyEffectsVolume(float volume) = 0;
    virtual bool loadEffect(const std::string& path, std::string& error) = 0;
    virtual bool isPlaying(int id) const = 0;

    // The full path of an existing file, or empty after logging (once) that it is missing.
    std::string resolve(const std::string& file);
    void reportOnce(const std::string& file, const std::string& problem);
    void notify(AudioEvent event) const;

    float m_musicVolume = 1.0f;
    float m_effectsVolume = 1.0f;
    int m_nextEffectId = INVALID_EFFECT_ID + 1;
    std::set<std::string> m_reportedFiles;
};

}  // namespace eng
