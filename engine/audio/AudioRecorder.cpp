/*
 * Fills the engine's single observer slot for the recorder's lifetime and answers queries by
 * scanning the events gathered so far.
 */
#include "engine/audio/AudioRecorder.h"

#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace eng {

namespace {

bool isPlay(const AudioEvent& event) {
    return event.type == AudioEvent::Type::EffectPlayed || event.type == AudioEvent::Type::MusicPlayed;
}

}  // namespace

AudioRecorder::AudioRecorder() {
    // The stored callback captures `this`, so it must be removed before the recorder dies, as the
    // destructor does.
    AudioEngine::setObserver([this](const AudioEvent& event) { m_events.push_back(event); });
}

AudioRecorder::~AudioRecorder() {
    AudioEngine::setObserver({});
}

std::vector<std::string> AudioRecorder::getPlayedFiles() const {
    std::vector<std::string> files;
    for (const AudioEvent& event : m_events) {
        if (isPlay(event)) {
            files.push_back(event.file);
        }
    }
    return files;
}

int AudioRecorder::countPlays(const std::string& file) const {
    const auto playsOfFile = [&](const AudioEvent& event) { return isPlay(event) && event.file == file; };
    return static_cast<int>(std::count_if(m_events.begin(), m_events.end(), playsOfFile));
}

// Searches from the newest event backwards. The pointer leads into m_events, so a later audio
// request or clear() can invalidate it.
const AudioEvent* AudioRecorder::getLastMusic() const {
    const auto found = std::find_if(m_events.rbegin(), m_events.rend(), [](const AudioEvent& event) {
        return event.type == AudioEvent::Type::MusicPlayed;
    });
    return found == m_events.rend() ? nullptr : &*found;
}

}  // namespace eng
