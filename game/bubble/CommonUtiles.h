#pragma once

#include <string>

namespace eng {
class Animation;
class Node;
class Sprite;
}  // namespace eng

// Scaling, one-call sprites and the numbered sounds of the bubble games. Every scale set here is fScaleX, fScaleY or
// fScaleN times fScaleRetina (times the caller's factor where there is one). Positions are layer units, used as
// given; a new sprite is added to its parent, which owns it, and returned.
class CommonUtiles final {
public:
    CommonUtiles() = delete;

    static void setWidthScale(eng::Node* node);
    static void setHeightScale(eng::Node* node);
    // x by the width factor, y by the height factor.
    static void setNormalScale(eng::Node* node);
    static void setAdjustScale(eng::Node* node);

    // Unscaled.
    static eng::Sprite* newBgSprite(const std::string& file, float x, float y, eng::Node* parent, int z);
    // uniform: fScaleN on both axes; otherwise fScaleX across and fScaleY up.
    static eng::Sprite* newSprite(const std::string& file, float x, float y, eng::Node* parent, int z, bool uniform,
                                  float factor);
    // byWidth: fScaleX on both axes; otherwise fScaleY.
    static eng::Sprite* newSpriteWidth(const std::string& file, float x, float y, eng::Node* parent, int z,
                                       bool byWidth, float factor);

    // The flip-book of the images "<prefix><n>.png" for n = first .. first + count - 1 (none when count <= 0),
    // delayPerFrame seconds each; restoreFirstFrame puts the sprite back to what it showed when the book ends.
    static eng::Animation* newAnimation(const std::string& prefix, int first, int count, float delayPerFrame,
                                        bool restoreFirstFrame);

    // Plays bubble sound n (1..21) once at full effect volume, only while sound_effect is on; other numbers play
    // nothing.
    static void playBtnClkSound(int n);
    // sound_effect takes the game's sound switch (isSound): on, the numbered sounds play; off, they stay silent.
    static void followSoundSwitch();
    // The file of bubble sound n, or nullptr outside 1..21.
    static const char* bubbleSoundFile(int n);
};
