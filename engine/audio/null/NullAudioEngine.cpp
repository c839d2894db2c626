/*
 * Reports success for starts and loads without touching `error`, so the base class sees no backend
 * failure.
 */
#include "engine/audio/null/NullAudioEngine.h"

namespace eng {

bool NullAudioEngine::startMusic(const std::string&, bool, std::string&) {
    return true;
}

bool NullAudioEngine::startEffect(int, const std::string&, bool, float, float, float, std::string&) {
    return true;
}

bool NullAudioEngine::loadEffect(const std::string&, std::string&) {
    return true;
}

}  // namespace eng
