#pragma once

#include "engine/audio/AudioEngine.h"

namespace eng {

// The silent engine start-up falls back to on a device without sound: every request is accepted and nothing sounds.
class NullAudioEngine final : public AudioEngine {
private:
    bool startMusic(const std::string& path, bool loop, std::string& error) override;
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void applyMusicVolume(float) override {}
    bool startEffect(int id, const std::string& path, bool loop, float pitch, float pan, float gain,
                     std::string& error) override;
    void stopEffectById(int) override {}
    void stopEveryEffect() override {}
    void applyEffectsVolume(float) override {}
    bool loadEffect(const std::string& path, std::string& error) override;
    bool isPlaying(int) const override { return false; }
};

}  // namespace eng
