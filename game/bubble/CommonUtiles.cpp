/*
 * Applies the shared screen factors to nodes and new sprites, builds flip-books from numbered
 * images and plays sounds by number. The three sprite makers differ in the scale they work out;
 * `placed` then creates, positions and attaches the sprite for them. Sounds pass through
 * sound_effect, a copy of the game's sound switch, so a flipped switch changes nothing here until
 * followSoundSwitch() copies it over.
 */
#include "game/bubble/CommonUtiles.h"

#include <array>
#include <cstdio>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animation.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"

namespace {

// Bubble sound n is entry n - 1.
constexpr std::array<const char*, 21> kBubbleSounds = {
    "sound_amazing.mp3",      "sound_awecome.mp3",          "sound_bomb_effect.mp3",  "sound_brush_effect.mp3",
    "sound_click_button.mp3", "sound_game_success.mp3",     "sound_gameover.mp3",     "sound_good.mp3",
    "sound_great.mp3",        "sound_lightning_effect.mp3", "sound_ready_go.mp3",     "sound_same_color_remove.mp3",
    "sound_shoot.mp3",        "sound_two_ball_hit.mp3",     "sound_wall_reflect.mp3", "sound_water_changecolour.mp3",
    "sound_boss_alarm.mp3",   "sound_boss_kill.mp3",        "sound_boss_spread.mp3",  "sound_hammer.mp3",
    "sound_boss_kill2.mp3",
};

// A null parent is allowed: the sprite then comes back attached to nothing, z goes unused, and the
// caller has to add it to a node itself.
eng::Sprite* placed(const std::string& file, float x, float y, eng::Node* parent, int z, float scaleX, float scaleY) {
    eng::Sprite* sprite = eng::Sprite::create(file);
    sprite->setScale(scaleX, scaleY);
    sprite->setPosition(eng::Vec2{x, y});
    if (parent != nullptr) parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

// One factor goes on both axes, so the picture keeps its proportions. A null node is ignored, here
// and in the other three setters.
void CommonUtiles::setWidthScale(eng::Node* node) {
    if (node != nullptr) node->setScale(fScaleX * fScaleRetina);
}

void CommonUtiles::setHeightScale(eng::Node* node) {
    if (node != nullptr) node->setScale(fScaleY * fScaleRetina);
}

// Two factors can distort the picture: fScaleX 1.2 and fScaleY 1.0 with fScaleRetina 1 draw it a
// fifth wider for its height.
void CommonUtiles::setNormalScale(eng::Node* node) {
    if (node != nullptr) node->setScale(fScaleX * fScaleRetina, fScaleY * fScaleRetina);
}

void CommonUtiles::setAdjustScale(eng::Node* node) {
    if (node != nullptr) node->setScale(fScaleN * fScaleRetina);
}

eng::Sprite* CommonUtiles::newBgSprite(const std::string& file, float x, float y, eng::Node* parent, int z) {
    return placed(file, x, y, parent, z, 1.0f, 1.0f);
}

eng::Sprite* CommonUtiles::newSprite(const std::string& file, float x, float y, eng::Node* parent, int z, bool uniform,
                                     float factor) {
    if (uniform) {
        const float scale = fScaleN * fScaleRetina * factor;
        return placed(file, x, y, parent, z, scale, scale);
    }
    return placed(file, x, y, parent, z, fScaleX * fScaleRetina * factor, fScaleY * fScaleRetina * factor);
}

eng::Sprite* CommonUtiles::newSpriteWidth(const std::string& file, float x, float y, eng::Node* parent, int z,
                                          bool byWidth, float factor) {
    const float scale = (byWidth ? fScaleX : fScaleY) * fScaleRetina * factor;
    return placed(file, x, y, parent, z, scale, scale);
}

// Numbers are written without leading zeros: first 9 and count 2 load "<prefix>9.png" and then
// "<prefix>10.png".
eng::Animation* CommonUtiles::newAnimation(const std::string& prefix, int first, int count, float delayPerFrame,
                                           bool restoreFirstFrame) {
    eng::Animation* animation = eng::Animation::create();
    for (int n = first; n < first + count; ++n) {
        // snprintf cuts a name longer than 255 characters instead of writing past the buffer.
        char name[256];
        std::snprintf(name, sizeof(name), "%s%d.png", prefix.c_str(), n);
        animation->addSpriteFrameWithFile(name);
    }
    animation->setDelayPerUnit(delayPerFrame);
    animation->setRestoreOriginalFrame(restoreFirstFrame);
    return animation;
}

const char* CommonUtiles::bubbleSoundFile(int n) {
    if (n < 1 || n > static_cast<int>(kBubbleSounds.size())) return nullptr;
    return kBubbleSounds[static_cast<size_t>(n - 1)];
}

void CommonUtiles::followSoundSwitch() {
    sound_effect = isSoundOn();
}

void CommonUtiles::playBtnClkSound(int n) {
    if (!sound_effect) return;
    eng::AudioEngine& audio = eng::AudioEngine::getInstance();
    // The volume is set before the number is looked up, so a number without a sound still changes
    // it.
    audio.setEffectsVolume(kEffectsVolume);
    if (const char* file = bubbleSoundFile(n)) audio.playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
