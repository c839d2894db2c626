#pragma once

#include "engine/audio/AudioEvent.h"

#include <string>
#include <vector>

namespace eng {

// Keeps every audio request made while it lives, for tests to read ("played X, looping, at volume 0.2").
// It is the engine's one observer while it lives; only one recorder at a time.
class AudioRecorder final {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    const std::vector<AudioEvent>& getEvents() const { return m_events; }
    // The files of every effect and music play requested, in order, found or not.
    std::vector<std::string> getPlayedFiles() const;
    // How many times that file was requested as an effect or as music.
    int countPlays(const std::string& file) const;
    // The last music play request, or nullptr.
    const AudioEvent* getLastMusic() const;
    void clear() { m_events.clear(); }

private:
    std::vector<AudioEvent> m_events;
};

}  // namespace eng
