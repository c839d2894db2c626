/*
 * Turns the one switch isSound into two engine volumes and a button picture. Switching off only
 * sets the volumes to 0 and stops no sound, so switching on starts nothing again.
 */
#include "game/app/GameSound.h"

#include "engine/audio/AudioEngine.h"
#include "game/app/Globals.h"

void startBackgroundMusic() {
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    audio.playBackgroundMusic(kBackgroundMusicFile, true);
    audio.setBackgroundMusicVolume(kMusicVolume);
}

void applySoundSwitch(bool on) {
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    audio.setEffectsVolume(on ? kEffectsVolume : 0.0f);
    audio.setBackgroundMusicVolume(on ? kMusicVolume : 0.0f);
}

const char* toggleSoundSwitch() {
    // Leaves an odd value such as 2 alone, although isSoundOn reads any non-zero value as on.
    if (isSound != 0 && isSound != 1) {
        return nullptr;
    }
    isSound = isSound == 1 ? 0 : 1;
    applySoundSwitch(isSoundOn());
    return soundSwitchImage();
}

const char* soundSwitchImage() {
    return isSoundOn() ? kSoundOnImage : kSoundOffImage;
}

bool isSoundOn() {
    return isSound != 0;
}
