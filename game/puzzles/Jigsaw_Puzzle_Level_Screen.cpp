/*
 * Shows the jigsaw pictures as framed miniatures and starts the game with the one that is tapped.
 * Each picture gets a grey, padlocked frame first, and those stored as open are then coloured; a
 * tap later tells locked from open by that same frame colour. Only the story pictures grow into
 * view and take taps. Every way out sets m_leaving before it starts, and from then on touches and
 * the back key do nothing, so the scene is replaced once.
 */
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/fx/TransitionFade.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/app/Routes.h"
#include "game/puzzles/JigsawProgress.h"
#include "game/puzzles/Jigsaw_Puzzle.h"

namespace {

const eng::Vec2 kCentre{512.0f, 384.0f};
const eng::Vec2 kMenuButtonPoint{60.0f, 721.0f};
constexpr float kMenuPressScale = 0.85f;
constexpr int kMenuButtonZ = 2;
constexpr int kClickZ = 100;

// Picture points, the same for both pages: three on the upper row (the outer two beyond the design edges by the
// wide-screen shift) and two below.
eng::Vec2 picturePoint(int picture) {
    // Picture 7 gives (7 - 1) % 5 = 1 and so shares the point of picture 2, at (512, 491).
    switch ((picture - 1) % kJigsawStoryPictures) {
        case 0:
            return {182.0f - i5Width, 491.0f};
        case 1:
            return {512.0f, 491.0f};
        case 2:
            return {842.0f + i5Width, 491.0f};
        case 3:
            return {329.0f, 221.0f};
        default:
            return {694.0f, 221.0f};
    }
}

// Both controls start below the screen at y = -500 and rise straight to their resting height.
const eng::Vec2 kNextControlStart{939.0f, -500.0f};
const eng::Vec2 kNextControlRest{939.0f, 217.0f};
const eng::Vec2 kPreviousControlStart{76.0f, -500.0f};
const eng::Vec2 kPreviousControlRest{76.0f, 217.0f};

eng::Vec2 windowScale() {
    const eng::Size window = eng::Director::getInstance()->getWinSize();
    return {window.width / eng::Director::kDesignSize.width, window.height / eng::Director::kDesignSize.height};
}

eng::ScaleTo* scaleToWindow(float seconds, float factor) {
    const eng::Vec2 scale = windowScale();
    return eng::ScaleTo::create(seconds, scale.x * factor, scale.y * factor);
}

// Keeps a frame or button from reacting while it is still growing or being pressed.
bool isIdle(const eng::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

// The frame and its picture; the padlock keeps its own colours.
void tint(eng::Sprite* frame, const eng::Color3B& colour) {
    // The frame's own colour is more than looks: tapPicture reads it to decide whether the picture
    // is locked.
    frame->setColor(colour);
    for (eng::Node* child : frame->getChildren()) {
        if (child->getName() != Jigsaw_Puzzle_Level_Screen::kLockName) {
            child->setColor(colour);
        }
    }
}

}  // namespace

// The same constant colours a locked frame and is compared with on a tap, so the two uses cannot
// drift apart.
const eng::Color3B Jigsaw_Puzzle_Level_Screen::kLockedGrey = eng::Color3B::GRAY;

eng::Scene* Jigsaw_Puzzle_Level_Screen::createScene() {
    return Screen_Template::createScene<Jigsaw_Puzzle_Level_Screen>();
}

Jigsaw_Puzzle_Level_Screen::Jigsaw_Puzzle_Level_Screen() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

void Jigsaw_Puzzle_Level_Screen::buildContent() {
    const eng::Vec2 scale = windowScale();
    eng::Sprite* background = eng::Sprite::create("JP_level_screen_bg.png");
    background->setScale(scale.x, scale.y);
    background->setPosition(kCentre);
    addChild(background);

    m_menuButton = eng::Sprite::create("Setting_Menu.png");
    m_menuButton->setScale(scale.x, scale.y);
    m_menuButton->setPosition(kMenuButtonPoint);
    addChild(m_menuButton, kMenuButtonZ);

    for (int picture = 1; picture <= kJigsawPictureCount; ++picture) {
        addFrame(picture);
    }
    const eng::Settings& store = eng::Settings::getInstance();
    for (int picture = 1; picture <= kJigsawPictureCount; ++picture) {
        // A key that was never stored reads as 0, which leaves the frame grey and its padlock
        // showing.
        if (isJigsawPictureOpen(store.getInt(jigsawMaintainKey(picture), 0))) {
            eng::Sprite* frame = m_frames[static_cast<size_t>(picture)];
            tint(frame, eng::Color3B::WHITE);
            // Found by the name that addFrame gave it; a frame built without that child would
            // break this call.
            frame->getChildByName(kLockName)->setVisible(false);
        }
    }

    m_click = eng::ParticleSystemQuad::create("click.plist");
    m_click->setScale(scale.x, scale.y);
    m_click->setPosition(kCentre);
    // Kept silent until openPuzzle moves it to the chosen frame and restarts it.
    m_click->stopSystem();
    addChild(m_click, kClickZ);

    m_nextControl = addPageControl(kNextControlStart, kNextControlRest, false);
    m_previousControl = addPageControl(kPreviousControlStart, kPreviousControlRest, true);
    const bool miniGameOpen = store.getBool(kJigsawMiniGameKey, false);
    // Without the mini-game key both controls are fully transparent. With it the next control is
    // live and the previous one dim, as the first page is the one shown.
    m_nextControl->setOpacity(miniGameOpen ? kLiveControl : 0);
    m_previousControl->setOpacity(miniGameOpen ? kDimControl : 0);

    viewScale();
}

void Jigsaw_Puzzle_Level_Screen::addFrame(int picture) {
    eng::Sprite* frame = eng::Sprite::create("JP_bg_back_part.png");
    const eng::Size size = frame->getContentSize();
    const eng::Vec2 middle{size.width / 2.0f, size.height / 2.0f};
    // The picture goes in first, then the front of the frame over it, and the padlock last so that
    // it lies on top. As children they grow and shrink with the frame.
    for (const std::string& file :
         {"JP_Orignal_Image_" + std::to_string(picture) + ".png", std::string("JP_bg_front_part.png")}) {
        eng::Sprite* part = eng::Sprite::create(file);
        part->setPosition(middle);
        frame->addChild(part);
    }
    eng::Sprite* lock = eng::Sprite::create("JP_Lock.png");
    lock->setName(kLockName);
    lock->setPosition(middle);
    frame->addChild(lock);
    // Comes after the padlock got its name, because tint uses the name to leave the padlock's
    // colours alone.
    tint(frame, kLockedGrey);
    frame->setScale(0.0f);
    frame->setPosition(picturePoint(picture));
    addChild(frame);
    // Story pictures grow one after another, picture 3 starting three steps in. Later pictures
    // stay at scale 0 and share the points of the first five without showing.
    if (picture <= kJigsawStoryPictures) {
        frame->runAction(eng::Sequence::create(eng::DelayTime::create(kGrowStep * static_cast<float>(picture)),
                                               scaleToWindow(kGrowSeconds, kMiniatureScale)));
    }
    m_frames[static_cast<size_t>(picture)] = frame;
}

eng::Sprite* Jigsaw_Puzzle_Level_Screen::addPageControl(const eng::Vec2& start, const eng::Vec2& rest, bool mirrored) {
    eng::Sprite* control = eng::Sprite::create();
    control->setFlippedX(mirrored);
    control->setPosition(start);
    addChild(control);
    // The ease carries the control a little past its resting point before it settles there.
    control->runAction(
        eng::Sequence::create(eng::DelayTime::create(kControlSlideDelay),
                              eng::EaseBackOut::create(eng::MoveTo::create(kControlSlideSeconds, rest))));
    return control;
}

bool Jigsaw_Puzzle_Level_Screen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    if (m_leaving) {
        return true;
    }
    const eng::Vec2 point = Touch_Point;
    // Pictures are tried before the menu button, and a tap on a locked picture counts as used, so
    // it never reaches the button.
    if (tapPicture(point)) {
        return true;
    }
    if (m_menuButton->getBoundingBox().containsPoint(point) && isIdle(m_menuButton)) {
        pressMenuButton();
    }
    return true;
}

bool Jigsaw_Puzzle_Level_Screen::tapPicture(const eng::Vec2& point) {
    for (int picture = 1; picture <= kJigsawStoryPictures; ++picture) {
        eng::Sprite* frame = m_frames[static_cast<size_t>(picture)];
        // A frame that is still growing is passed over, and the tap may then fall through to the
        // menu button.
        if (!isIdle(frame) || !frame->getBoundingBox().containsPoint(point)) {
            continue;
        }
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        if (frame->getColor() == kLockedGrey) {
            eng::MessageBox::show("Please Pass Previous Level.", "Message");
            return true;
        }
        openPuzzle(picture);
        return true;
    }
    return false;
}

void Jigsaw_Puzzle_Level_Screen::openPuzzle(int picture) {
    // The picture is taken: a second tap, on it or on another, must not change it or start a second game.
    m_leaving = true;
    // Handed over in a global: the puzzle scene reads it when it sets up its picture, so it has to
    // be set before that scene is created.
    which_jigsaw_open = picture;
    eng::Sprite* frame = m_frames[static_cast<size_t>(picture)];
    m_click->setPosition(frame->getPosition());
    m_click->resetSystem();
    // The frame shrinks, returns to its miniature size and waits briefly; only then is the puzzle
    // scene created, which leaves time for the click effect.
    frame->runAction(eng::Sequence::create(scaleToWindow(kPressSeconds, kPressedScale),
                                           scaleToWindow(kPressSeconds, kMiniatureScale),
                                           eng::DelayTime::create(kPressWait), eng::CallFunc::create([] {
                                               eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(
                                                   kPuzzleFade, Jigsaw_Puzzle::createScene()));
                                           })));
}

void Jigsaw_Puzzle_Level_Screen::pressMenuButton() {
    // Set before the press animation, so that a tap on a picture during it cannot start a game as
    // well.
    m_leaving = true;
    eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
    m_menuButton->runAction(
        eng::Sequence::create(eng::EaseBackOut::create(eng::ScaleTo::create(kMenuPressSeconds, kMenuPressScale)),
                              eng::EaseBackOut::create(eng::ScaleTo::create(kMenuPressSeconds, 1.0f)),
                              eng::CallFunc::create([this] { leaveForMap(); })));
}

void Jigsaw_Puzzle_Level_Screen::leaveForMap() {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kMapFade, mapScene()));
}

void Jigsaw_Puzzle_Level_Screen::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    if (m_leaving) {
        return;
    }
    // The back key leaves at once, without the button's animation; a second press during the fade
    // is stopped by the test above.
    m_leaving = true;
    leaveForMap();
}
