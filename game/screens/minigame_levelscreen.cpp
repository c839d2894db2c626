/*
 * Shows the mini-game menu in pages of tiles, with locked games greyed under a padlock, and starts
 * the tapped game. All tiles are built once and stay in the scene; turning a page shrinks them to
 * nothing and grows those of the new page. Running actions double as busy flags, for the buttons
 * themselves and, through the background, for the tiles. Leaving by the menu button or a tile
 * first disables touch and then waits for the tap animation, with the chosen tag kept in
 * m_selectedTag until the scene changes.
 */
#include "game/screens/minigame_levelscreen.h"

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/fx/TransitionFade.h"
#include "engine/platform/MessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Effects.h"
#include "game/app/Globals.h"
#include "game/app/PerPlayReset.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/MiniGameSceneTable.h"

namespace {

const eng::Vec2 kCentre{512.0f, 384.0f};

// The padlock sits on the lower middle of its tile, in the tile's own space.
const eng::Vec2 kLockPosition{182.0f, 61.0f};
constexpr float kLockScale = 0.8f;

// The page buttons wait below the screen and slide up to mid-height once the menu has shown.
constexpr float kNextButtonX = 939.0f;
constexpr float kPreviousButtonX = 76.0f;
constexpr float kButtonStartY = -500.0f;
constexpr float kButtonRestY = 384.0f;
constexpr float kButtonSlideDelay = 0.5f;
constexpr float kButtonSlideSeconds = 0.5f;
constexpr float kButtonPressScale = 0.9f;
constexpr float kButtonPressSeconds = 0.2f;
// The pause counts as a running action, so a pressed page button takes no new tap for 0.2 + 0.2 +
// 1.0 = 1.4 s.
constexpr float kButtonPressRest = 1.0f;

const eng::Vec2 kMenuButtonPoint{62.0f, 717.0f};

constexpr int kParticleZ = 1;

bool isIdle(const eng::Node* node) {
    return node->getNumberOfRunningActions() == 0;
}

}  // namespace

eng::Scene* minigame_levelscreen::createScene() {
    return Screen_Template::createScene<minigame_levelscreen>();
}

minigame_levelscreen::minigame_levelscreen() : Screen_Template({.viewScale = ViewScale::ScaleMyView}) {}

void minigame_levelscreen::buildContent() {
    // The block puzzle counts its puzzles from here, so each visit to the menu starts it from its first.
    View_Sequence = 0;
    UsE_Tag = 0;

    m_background = eng::Sprite::create("minigame_levelscreen_bg.png");
    m_background->setName("minigame_levelscreen_bg");
    m_background->setPosition(kCentre);
    addChild(m_background);

    for (int number = 1; number <= kMiniGameCount; ++number) {
        addTile(number);
    }

    m_nextButton = addPageButton(i5Width + kNextButtonX, false);
    m_nextButton->setName("Next");
    m_previousButton = addPageButton(kPreviousButtonX - i5Width, true);
    m_previousButton->setName("Previous");
    m_previousButton->setOpacity(kDimButton);

    m_menuButton = eng::Sprite::create("Setting_Menu.png");
    m_menuButton->setName("Menu");
    m_menuButton->setPosition(kMenuButtonPoint.x - i5Width, kMenuButtonPoint.y);
    addChild(m_menuButton);

    // Needs the tiles and both page buttons to exist already, since it scales the former and sets
    // the opacity of the latter.
    Next_Prev_Function();
    // The vertical scale holds from the build on, not only from the first per-frame step.
    viewScale();
}

void minigame_levelscreen::addTile(int number) {
    // The number has to be one from 1 to kMiniGameCount: the place found for it is used directly.
    const MiniGameTile* place = miniGameTileOfNumber(number);
    eng::Sprite* tile = eng::Sprite::create(miniGameTilePicture(number));
    tile->setColor(eng::Color3B::GRAY);
    tile->setScale(0.0f);
    // Number and tag are separate keys: the number picks the picture, the stored open flag and the
    // array slot, the tag picks the game to start.
    tile->setTag(place->tag);
    tile->setPosition(place->x, place->y);
    addChild(tile);

    eng::SkeletonAnimation* lock = eng::SkeletonAnimation::create("Level_Lock_Screen.json", "Level_Lock_Screen.atlas");
    lock->setScale(kLockScale);
    lock->setPosition(kLockPosition);
    tile->addChild(lock);

    // A tile starts out grey and locked, and only a stored open flag changes that. The padlock's
    // visibility is also what tapTile reads later, so the two must change together.
    if (eng::Settings::getInstance().getBool(miniGameOpenKey(number))) {
        tile->setColor(eng::Color3B::WHITE);
        lock->setVisible(false);
    }
    // Indexed by the tile number, which starts at 1, so entry 0 is not filled here.
    m_tiles[static_cast<size_t>(number)] = tile;
    m_locks[static_cast<size_t>(number)] = lock;
}

eng::Sprite* minigame_levelscreen::addPageButton(float x, bool mirrored) {
    eng::Sprite* button = eng::Sprite::create("Setting_Next.png");
    button->setFlippedX(mirrored);
    button->setPosition(x, kButtonStartY);
    addChild(button);
    // The slide also keeps the button busy for its first second, 0.5 s of waiting and 0.5 s of
    // moving, during which taps on it are ignored.
    button->runAction(eng::Sequence::create(
        eng::DelayTime::create(kButtonSlideDelay),
        eng::EaseBackOut::create(eng::MoveTo::create(kButtonSlideSeconds, eng::Vec2(x, kButtonRestY)))));
    return button;
}

void minigame_levelscreen::Next_Prev_Function() {
    // A tile still pulsing from a tap on the page before would grow back on this one: stop it with the rest.
    for (int number = 1; number <= kMiniGameCount; ++number) {
        eng::Sprite* tile = m_tiles[static_cast<size_t>(number)];
        tile->stopAllActions();
        // Scale 0 hides the tile and also shrinks its bounding box to a point, which is what keeps
        // tiles of other pages from being tapped.
        tile->setScale(0.0f);
    }
    if (m_pageIndex < 0 || m_pageIndex >= kMiniGamePageCount) {
        return;
    }
    for (const MiniGameTile& place : miniGameTiles()) {
        if (place.page == m_pageIndex) {
            m_tiles[static_cast<size_t>(place.number)]->runAction(eng::ScaleTo::create(kPageShowSeconds, 1.0f));
        }
    }
    // Opacity is more than looks: isPageButtonReady accepts a button only at kLiveButton. Dimming
    // the buttons at the first and last page is therefore what keeps m_pageIndex in range.
    m_nextButton->setOpacity(m_pageIndex < kMiniGamePageCount - 1 ? kLiveButton : kDimButton);
    m_previousButton->setOpacity(m_pageIndex > 0 ? kLiveButton : kDimButton);
}

bool minigame_levelscreen::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    const eng::Vec2 point = Touch_Point;
    if (isPageButtonReady(m_nextButton, point)) {
        // The tile check below still runs after a page turn, but the tiles have just been set to
        // scale 0, so the same tap does not pick one of them.
        pressPageButton(m_nextButton, 1);
    } else if (isPageButtonReady(m_previousButton, point)) {
        pressPageButton(m_previousButton, -1);
    } else if (m_menuButton->getBoundingBox().containsPoint(point) && isIdle(m_menuButton)) {
        pressMenuButton();
    }
    // The background never moves; a plain delay run on it by tapTile serves as a timer that blocks
    // further tile taps. The page and menu buttons above are not held back by it.
    if (!isIdle(m_background)) {
        return true;
    }
    for (int number = 1; number <= kMiniGameCount; ++number) {
        if (m_tiles[static_cast<size_t>(number)]->getBoundingBox().containsPoint(point)) {
            tapTile(number);
            break;
        }
    }
    return true;
}

bool minigame_levelscreen::isPageButtonReady(const eng::Sprite* button, const eng::Vec2& point) const {
    return button->getBoundingBox().containsPoint(point) && isIdle(button) && button->getOpacity() == kLiveButton;
}

void minigame_levelscreen::pressPageButton(eng::Sprite* button, int pageStep) {
    Tap_Sound();
    button->runAction(eng::Sequence::create(eng::ScaleTo::create(kButtonPressSeconds, kButtonPressScale),
                                            eng::ScaleTo::create(kButtonPressSeconds, 1.0f),
                                            eng::DelayTime::create(kButtonPressRest)));
    m_pageIndex += pageStep;
    Next_Prev_Function();
}

void minigame_levelscreen::pressMenuButton() {
    // Touch goes off at once, so nothing else can be started during the delay before the scene
    // changes.
    Touch_Disable();
    Tap_Sound();
    Jelly_effect(m_menuButton, 0.0f, 1);
    scheduleOnce([](float) { go_to_levelscreen(); }, kMenuButtonDelay, "go_to_levelscreen");
}

void minigame_levelscreen::tapTile(int number) {
    eng::Sprite* tile = m_tiles[static_cast<size_t>(number)];
    Tap_Sound();
    m_selectedTag = tile->getTag();
    // A tile tapped while it still grows in would pulse back to its half-grown size: let it finish first.
    tile->stopAllActions();
    tile->setScale(1.0f);
    Jelly_effect(tile, 0.0f, 1);
    // Runs before the padlock check, so a locked tile also blocks the next tile tap for a while
    // and its message is not raised again straight away.
    m_background->runAction(eng::DelayTime::create(kTileLockSeconds));

    if (m_locks[static_cast<size_t>(number)]->isVisible()) {
        eng::MessageBox::show("First play the Levels then minigame will unlock", "Lock");
        return;
    }
    const eng::Size size = tile->getContentSize();
    Particle_Use(tile, "LS_Click_Particle.plist", 0.0f, eng::Vec2(size.width / 2.0f, size.height / 2.0f), kParticleZ,
                 kToolCompleteSound);
    // Only an open tile gets this far. A locked one returns above with touch still enabled, so the
    // child can go on using the menu.
    Touch_Disable();
    scheduleOnce([this](float) { go_to_minigame(); }, kGameStartDelay, "go_to_minigame");
}

void minigame_levelscreen::go_to_minigame() {
    Yes_Open_MiniGame = true;
    const SceneFactory factory = sceneFactoryForMiniGameTile(m_selectedTag);
    if (factory == nullptr) {
        return;
    }
    // A game started here is a fresh play, as one started from the map: four lives, full countdowns, first levels.
    resetPerPlayGlobals(StoryStep::Reset);
    // The factory is called after the reset, so the new game is built from the fresh values and
    // not from those of the last play.
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFadeSeconds, factory()));
}

void minigame_levelscreen::go_to_levelscreen() {
    eng::Director::getInstance()->replaceScene(eng::TransitionFade::create(kFadeSeconds, Level_Screen::createScene()));
}

void minigame_levelscreen::onKeyReleased(eng::KeyCode, eng::InputEvent*) {
    // Any released key leads back to the map, as the key code is not looked at, and without the
    // menu button's animation delay.
    go_to_levelscreen();
}
