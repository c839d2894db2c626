/*
 * Owns the single audio engine and turns each request into a call on its backend, followed by an
 * event for the observer. Requests that name a file first resolve it to a path, and the observer
 * is told even when nothing could be played. The engine is opened on first use, and a silent one
 * takes its place when no device opens. Numbers are brought into range before they reach the
 * backend, while effect events keep the pitch, pan and gain as requested.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/assets/FileUtils.h"
#include "engine/audio/null/NullAudioEngine.h"
#include "engine/audio/sdl_mixer/SdlMixerAudio.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

std::unique_ptr<AudioEngine> s_instance;
// Kept outside the engine, so it stays registered through shutDown and startUp.
AudioEngine::Observer s_observer;

// NaN counts as silence rather than leaving the volume undefined.
float clampVolume(float volume) {
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

AudioEvent eventOf(AudioEvent::Type type, const std::string& file = {}) {
    AudioEvent event;
    event.type = type;
    event.file = file;
    return event;
}

}  // namespace

// After shutDown the next call opens the device again. References obtained earlier are then
// invalid, so fetch the engine anew instead of storing it.
AudioEngine& AudioEngine::getInstance() {
    if (!s_instance) {
        startUp();
    }
    return *s_instance;
}

void AudioEngine::startUp() {
    // The old engine is destroyed before the new one opens, so the two never hold the device at
    // once.
    s_instance.reset();
    std::string reason;
    s_instance = openSdlMixerAudio(reason);
    if (!s_instance) {
        log("audio: no sound device (%s), the game runs silent", reason.c_str());
        s_instance = std::make_unique<NullAudioEngine>();
    }
}

void AudioEngine::shutDown() {
    s_instance.reset();
}

void AudioEngine::setObserver(Observer observer) {
    s_observer = std::move(observer);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    AudioEvent event = eventOf(AudioEvent::Type::MusicPlayed, file);
    event.loop = loop;
    const std::string path = resolve(file);
    if (path.empty()) {
        // A missing file still ends the current track, so the old music does not play on after a
        // request for another.
        stopMusic();
    } else {
        std::string error;
        event.played = startMusic(path, loop, error);
        if (!event.played) {
            reportOnce(file, error);
        }
    }
    notify(std::move(event));
}

void AudioEngine::stopBackgroundMusic() {
    stopMusic();
    notify(eventOf(AudioEvent::Type::MusicStopped));
}

void AudioEngine::pauseBackgroundMusic() {
    pauseMusic();
    notify(eventOf(AudioEvent::Type::MusicPaused));
}

void AudioEngine::resumeBackgroundMusic() {
    resumeMusic();
    notify(eventOf(AudioEvent::Type::MusicResumed));
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // Stored before notify, which copies it into the event: a request for 1.5 is applied and
    // reported as 1.0.
    m_musicVolume = clampVolume(volume);
    applyMusicVolume(m_musicVolume);
    notify(eventOf(AudioEvent::Type::MusicVolumeChanged));
}

int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioEvent event = eventOf(AudioEvent::Type::EffectPlayed, file);
    event.loop = loop;
    event.pitch = pitch;
    event.pan = pan;
    event.gain = gain;
    const std::string path = resolve(file);
    if (!path.empty()) {
        // The number is used up only when the effect starts, so a failed start leaves no gap in
        // the ids.
        const int id = m_nextEffectId;
        // Pitch 8 becomes 4 and 0 becomes 0.25; NaN and the infinities give normal speed. Pan
        // replaces only NaN, since clamp already brings the infinities to -1 or 1.
        const float safePitch = std::isfinite(pitch) ? std::clamp(pitch, 0.25f, 4.0f) : 1.0f;
        const float safePan = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
        std::string error;
        if (startEffect(id, path, loop, safePitch, safePan, clampVolume(gain), error)) {
            ++m_nextEffectId;
            event.effectId = id;
            event.played = true;
        } else {
            reportOnce(file, error);
        }
    }
    // Read out before the event is moved into notify.
    const int id = event.effectId;
    notify(std::move(event));
    return id;
}

// A caller may pass on the id of an effect that never started: the backend is not asked, but the
// observer still sees the request.
void AudioEngine::stopEffect(int id) {
    if (id != INVALID_EFFECT_ID) {
        stopEffectById(id);
    }
    AudioEvent event = eventOf(AudioEvent::Type::EffectStopped);
    event.effectId = id;
    notify(std::move(event));
}

void AudioEngine::stopAllEffects() {
    stopEveryEffect();
    notify(eventOf(AudioEvent::Type::AllEffectsStopped));
}

void AudioEngine::setEffectsVolume(float volume) {
    m_effectsVolume = clampVolume(volume);
    applyEffectsVolume(m_effectsVolume);
    notify(eventOf(AudioEvent::Type::EffectsVolumeChanged));
}

void AudioEngine::preloadEffect(const std::string& file) {
    AudioEvent event = eventOf(AudioEvent::Type::EffectPreloaded, file);
    const std::string path = resolve(file);
    if (!path.empty()) {
        std::string error;
        // For a preload, played means that the file was loaded; no sound is made.
        event.played = loadEffect(path, error);
        if (!event.played) {
            reportOnce(file, error);
        }
    }
    notify(std::move(event));
}

bool AudioEngine::isEffectPlaying(int id) const {
    return id != INVALID_EFFECT_ID && isPlaying(id);
}

// Logs the failure itself, so callers need only test for an empty path.
std::string AudioEngine::resolve(const std::string& file) {
    std::string path = file.empty() ? std::string() : FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "file not found");
    }
    return path;
}

// Keyed by file name alone, so a later, different problem with the same file stays unlogged. The
// set belongs to the engine, and a restart begins with a new one.
void AudioEngine::reportOnce(const std::string& file, const std::string& problem) {
    if (m_reportedFiles.insert(file).second) {
        log("audio: \"%s\" plays nothing: %s", file.c_str(), problem.c_str());
    }
}

// Takes the event by value to add both current volumes to it. The observer runs inside the
// request, before that returns to its caller.
void AudioEngine::notify(AudioEvent event) const {
    if (s_observer) {
        event.musicVolume = m_musicVolume;
        event.effectsVolume = m_effectsVolume;
        s_observer(event);
    }
}

}  // namespace eng
