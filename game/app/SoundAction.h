#pragma once

#include <string>

#include "engine/core/ActionInterval.h"

// A timed step that plays one sound effect while it runs: the sound starts with the step and is stopped when the
// step ends or is stopped, so it never outlasts the step. Otherwise it only waits out its duration, which makes it a
// sound-and-pause in a sequence ("popup_on.mp3" for 0.89 s).
class SoundAction final : public eng::ActionInterval {
public:
    // Never null; a negative duration counts as 0 s.
    static SoundAction* create(const std::string& file, float durationSeconds);

    bool init(const std::string& file, float durationSeconds);

    // New steps with the same file and duration (a sound has no reverse).
    SoundAction* clone() const;
    SoundAction* reverse() const;

    void startWithTarget(eng::Node* target) override;
    void stop() override;

    const std::string& getFileName() const { return m_fileName; }
    // The id of the effect started by the last start; 0 before.
    unsigned getID() const { return m_id; }

private:
    std::string m_fileName;
    unsigned m_id = 0;
};
