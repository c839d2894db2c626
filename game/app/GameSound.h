#pragma once

// The game's sound: the switch of this run (isSound in Globals.h, 1 on, 0 off, never stored), the volumes it sets,
// and the names of the sound files that many scenes play.

inline constexpr const char* kBackgroundMusicFile = "background_music.mp3";
inline constexpr const char* kTapSoundFile = "tap button.mp3";
inline constexpr const char* kPanelEntrySoundFile = "Panel Entry.mp3";
inline constexpr const char* kToolExitSoundFile = "tool exit.mp3";
inline constexpr const char* kPopupSoundFile = "popup_on.mp3";
inline constexpr const char* kCoinSoundFile = "Pickup_Coin.mp3";

// Music plays at 0.2 while sound is on; effects at the engine's full 1.0.
inline constexpr float kMusicVolume = 0.2f;
inline constexpr float kEffectsVolume = 1.0f;

// The pictures of the home screen's and the popup panel's sound buttons.
inline constexpr const char* kSoundOnImage = "Setting_Volume.png";
inline constexpr const char* kSoundOffImage = "Setting_mute.png";

// Starts the looping background music at kMusicVolume.
void startBackgroundMusic();
// Both volumes for a state of the switch: kEffectsVolume and kMusicVolume when on, 0 when off.
void applySoundSwitch(bool on);
// Flips isSound between 1 and 0 and applies the new state; returns the new state's picture. Any other value of
// isSound is left as it is, and nullptr comes back.
const char* toggleSoundSwitch();
// The picture of the switch as it stands.
const char* soundSwitchImage();
// Whether sound is on in this run: a read of isSound, cheap enough for every frame.
bool isSoundOn();
