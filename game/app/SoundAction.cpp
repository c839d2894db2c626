/*
 * Ties one sound effect to a timed action: starting plays the file and keeps the effect's id, and
 * stopping passes that id back to the audio engine.
 */
#include "game/app/SoundAction.h"

#include "engine/audio/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& file, float durationSeconds) {
    return eng::create<SoundAction>(file, durationSeconds);
}

bool SoundAction::init(const std::string& file, float durationSeconds) {
    m_fileName = file;
    return eng::ActionInterval::init(durationSeconds);
}

SoundAction* SoundAction::clone() const {
    // Just file and duration carry over, so the copy's id is 0 until it starts.
    return create(m_fileName, getDuration());
}

SoundAction* SoundAction::reverse() const {
    return clone();
}

void SoundAction::startWithTarget(eng::Node* target) {
    eng::ActionInterval::startWithTarget(target);
    m_id = static_cast<unsigned>(eng::AudioEngine::getInstance().playEffect(m_fileName, false, 1.0f, 0.0f, 1.0f));
}

void SoundAction::stop() {
    eng::ActionInterval::stop();
    eng::AudioEngine::getInstance().stopEffect(static_cast<int>(m_id));
}
