#pragma once

#include "engine/audio/AudioEngine.h"

#include <memory>
#include <string>

namespace eng {

// Opens the sound device (44.1 kHz, 16-bit stereo) through SDL_mixer. When the device or the mixer refuses,
// returns nullptr and says why in `reason`.
std::unique_ptr<AudioEngine> openSdlMixerAudio(std::string& reason);

}  // namespace eng
