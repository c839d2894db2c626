/*
 * Runs a bubble game as one scene: it builds the screen, lifts the board into place, then sinks
 * the board and moves the shot frame by frame. The same code plays map levels and the challenge,
 * with the flags and numbers of m_mode choosing between them. m_field holds the board, its sprites
 * and its geometry and is shared by reference with the cats, specials and items helpers. Set-up
 * order matters, since later steps read what earlier ones set. After the ready move update takes
 * over, measuring the lose line, warning and fast drop from geometry.gridTopY.
 */
#include "game/bubble/BubbleGame.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/AdNetworkBridge.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"
#include "game/app/setting_panel.h"
#include "game/bubble/BubbleCats.h"
#include "game/bubble/BubbleItems.h"
#include "game/bubble/BubbleLevelTables.h"
#include "game/bubble/BubbleSpecials.h"
#include "game/bubble/CommonUtiles.h"
#include "game/bubble/Power_Purchase_Screen.h"

namespace {

constexpr int kLevelCount = kBubbleLevelCount;
constexpr float kDescentInterval = 0.1f;
constexpr int kRadialFullSteps = 900;
// The ready drop and the fast drop move at this many fScaleN units a second.
constexpr float kDropSpeed = 250.0f;

Screen_Template::Options bubbleOptions() {
    Screen_Template::Options options;
    options.squeeze = Screen_Template::Squeeze::YAboutCentre;
    options.keyBackAfterTwoSeconds = false;
    options.topCentreAnchor = false;
    options.viewScale = Screen_Template::ViewScale::None;
    return options;
}

std::string ballImage(int value) {
    return "bubble_" + std::to_string(value) + ".png";
}

std::string formatInt(int value) {
    return std::to_string(value);
}

float widthScale() {
    return fScaleX * fScaleRetina;
}

struct BossBand {
    int life;
    int interval;
};

// Level 45 falls into the second band: 2 life points and a throw every 2 shots. No life may exceed
// BubbleCats::kMaxHitPoints, the size of the hit heart arrays.
BossBand bossBandFor(int level) {
    if (level <= 30) return {2, 3};
    if (level <= 60) return {2, 2};
    if (level <= 90) return {3, 3};
    return {3, 2};
}

// A design point on the window, landscape or portrait.
eng::Vec2 designPoint(eng::Vec2 point) {
    const float w = winSize.width;
    const float h = winSize.height;
    if (w > h) {
        return {point.x * w / 1024.0f, point.y * h / 768.0f};
    }
    return {point.x * w / 768.0f, point.y * h / 1024.0f};
}

}  // namespace

// m_specials is given *m_cats and m_items is given both, so the class must declare the members in
// this order: members are initialised in declaration order, and a helper declared later would not
// exist yet when it is dereferenced.
BubbleGame::BubbleGame(const BubbleMode& mode)
    : Screen_Template(bubbleOptions()),
      m_mode(mode),
      m_cats(std::make_unique<BubbleCats>(m_field, asHost())),
      m_specials(std::make_unique<BubbleSpecials>(m_field, asHost(), *m_cats)),
      m_items(std::make_unique<BubbleItems>(m_field, asHost(), *m_specials, *m_cats)) {
    m_match.sameBalls.fill(-1);
}

int BubbleGame::ownItem() const {
    static constexpr std::array<int, 5> kOwnItemOfCharacter = {4, 0, 2, 6, 5};
    // Characters count from 1: character 1 owns item index 4, character 5 item index 5. A number
    // outside 1..5 takes the nearest end instead of reading past the table.
    const int index = std::clamp(m_play.characterNumber, 1, 5) - 1;
    return kOwnItemOfCharacter[static_cast<size_t>(index)];
}

// --- Set-up ---

void BubbleGame::buildContent() {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("bubble_game_atlas.plist");
    Touch_Disable();
    CommonUtiles::followSoundSwitch();

    how_open = 4;
    m_panel = setting_panel::create();
    if (m_panel != nullptr) {
        addChild(m_panel, 99);
    }
    setSceneGlobal(*m_mode.panelGlobal, m_panel);
    m_shop = eng::create<Power_Purchase_Screen>();
    if (m_shop != nullptr) {
        addChild(m_shop, 100);
    }
    setSceneGlobal(*m_mode.shopGlobal, m_shop);
    if (m_mode.hideBanner) {
        AdNetworkBridge::Hide_Banner();
    }

    // getValue picks the level that the boss band and loadBoard read, and setGeometry fixes the
    // places used by the display and the ball sprites. Item counts are loaded before buildDisplay
    // because the item bar decides from them which icons sleep and which buttons start disabled.
    getValue();
    setGeometry();
    for (int k = 0; k < kItemCount; ++k) {
        itemState().itemCount[static_cast<size_t>(k)] =
            eng::Settings::getInstance().getInt(storedKey(kBubbleShooterItemKey, k), 0);
    }
    const BossBand band = bossBandFor(m_play.currentLevel);
    catState().bossMaxLife = catState().bossLife = band.life;
    catState().bossShotInterval = band.interval;
    loadBoard();
    // Units per frame, not per second: moveShot adds this to the position once per update without
    // using dt.
    m_shooter.shotVelocity = {0.0f, 30.0f * fScaleN};

    buildDisplay();
    // On a map level this call also adds up targetScore, so the value is stored after it. The ball
    // sprites come before the cats that ride on them.
    buildBoardSprites();
    saveKeyValue("int", "target_score", m_play.targetScore, false, 0.0);
    if (m_mode.hasCats) {
        m_cats->buildBoss();
        m_cats->placeCats();
        catState().catTotalLabel->setString(formatInt(catState().catTotal));
    }
    dealFirstBalls();
    buildBottom();

    Touch_Enable();
    setRotation(-90.0f);
}

void BubbleGame::getValue() {
    eng::Settings& store = eng::Settings::getInstance();
    if (m_mode.playsMapLevel) {
        // Keeps the level inside 1..kLevelCount, since level - 1 indexes the cat table in
        // loadBoard and a bad stored value would read outside it.
        m_play.currentLevel = std::clamp(store.getInt(kCurrentLevelKey, 1), 1, kLevelCount);
        m_play.highScore = store.getInt("highscore" + std::to_string(m_play.currentLevel), 0);
        store.setInt("mapcenter_level", m_play.currentLevel);
    } else {
        m_play.challengeHighScore = store.getInt("challenge_highscore", 0);
    }
    m_play.shotsLeft = m_mode.shotLimit;
    m_play.completeLevel = std::min(store.getInt("complete_level", 0), kLevelCount);
    m_play.coinCount = std::min(store.getInt(kTotalCoinKey, 0), kCoinCap);
    m_play.characterNumber = store.getInt("character_id", 0) + 1;
    // No level of the table carries the boss: its layouts leave cell 5 to the level's own balls.
    catState().isBossLevel = false;
}

void BubbleGame::setGeometry() {
    // y grows upwards, so the warning line lies two ball sizes above the lose line and a sinking
    // board meets it first. Both lines and the two waiting ball positions derive from cannonBaseY
    // and move together when it changes.
    m_field.geometry = BubbleGeometry::forWindow(winSize.width, winSize.height, fScaleX);
    m_field.cannonBaseY = 0.14f * winSize.height;
    m_field.shooterLineY = m_field.cannonBaseY + 90.0f * fScaleN - i5Width;
    m_field.warnLineY = m_field.shooterLineY + 2.0f * m_field.geometry.ballSize;
    m_field.readyCenterY = 0.5f * winSize.height;
    m_field.currentBallPos = {0.5f * winSize.width, m_field.cannonBaseY + 10.0f * fScaleN - i5Width};
    m_field.nextBallPos = {0.2f * winSize.width, m_field.cannonBaseY + 30.0f * fScaleN - i5Width};
}

void BubbleGame::loadBoard() {
    if (m_mode.playsMapLevel) {
        m_field.board.loadLevel(m_play.currentLevel);
        if (catState().isBossLevel) {
            m_field.board.setBall(5, kBallStoneFirst);
        }
        for (int slot = 0; slot < kCatSlots; ++slot) {
            catState().catCells[static_cast<size_t>(slot)] = {gLevelTargetCatPos[m_play.currentLevel - 1][slot][0],
                                                              gLevelTargetCatPos[m_play.currentLevel - 1][slot][1]};
        }
        // Starts at zero because buildBoardSprites adds 7 for each ball: a level with 60 balls
        // ends with a target of 420. The challenge keeps its fixed target, since that loop adds
        // nothing there.
        m_play.targetScore = 0;
    } else {
        m_field.board.loadLevel(eng::random(71, 100));
        m_play.targetScore = 7000;
    }
}

void BubbleGame::buildBoardSprites() {
    // Covers the layout rows, not the whole board. addBallSprite writes the value back to both
    // ballGrid and ballLogic, so the two arrays agree for these balls afterwards.
    for (int cell = 0; cell < BubbleBoard::kLayoutRows * BubbleBoard::kColumns; ++cell) {
        const int value = m_field.board.ballGrid[static_cast<size_t>(cell)];
        if (value <= 0) {
            continue;
        }
        m_field.addBallSprite(cell, value);
        if (m_mode.playsMapLevel) {
            m_play.targetScore += 7;
        }
    }
}

void BubbleGame::buildDisplay() {
    const float winW = winSize.width;
    const float winH = winSize.height;
    if (m_mode.backgroundOnDesignCentre) {
        CommonUtiles::newBgSprite("bg_game.png", 512.0f, 384.0f, this, 0);
    } else {
        CommonUtiles::newBgSprite("bg_game.png", winW / 2.0f, winH / 2.0f, this, 0);
    }
    buildInfoPad();

    itemState().checkMark =
        CommonUtiles::newSpriteWidth("icon_check.png", 0.0f, 12.0f * fScaleX - i5Width, this, 12, true, 0.5f);
    itemState().checkMark->setVisible(false);
    buildItemBar();
    itemState().checkMark->setPositionX(itemState().itemButtons[0]->getPositionX());

    if (m_mode.hasCats) {
        // Anchored at its bottom edge, so the bar rises from near the upper rim of row 0. In a
        // game without cats no bar is made here, and the code that moves the board has a separate
        // path for a null topBar.
        m_field.topBar = CommonUtiles::newSpriteWidth(
            "top_ball_pad.png", winW / 2.0f,
            m_field.geometry.gridTopY + m_field.geometry.ballSize / 2.0f - 4.0f * fScaleX, this, 1, true, 1.0f);
        m_field.topBar->setAnchorPoint({0.5f, 0.0f});
    }
    m_field.warningLine =
        CommonUtiles::newSpriteWidth("dead_line.png", winW / 2.0f, m_field.shooterLineY, this, 0, true, 1.0f);
    m_field.warningLine->setVisible(false);
    // The blink runs without end, one second a cycle, even while the line is hidden; update just
    // switches the visibility, so no action has to be started or stopped as the board nears the
    // line.
    m_field.warningLine->runAction(
        eng::RepeatForever::create(eng::Sequence::create(eng::FadeOut::create(0.2f), eng::DelayTime::create(0.3f),
                                                         eng::FadeIn::create(0.2f), eng::DelayTime::create(0.3f))));

    m_shooter.swapArrow =
        CommonUtiles::newSpriteWidth("arrow1.png", m_field.nextBallPos.x, m_field.nextBallPos.y, this, 2, true, 1.4f);
    m_shooter.swapArrow->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, -360.0f)));

    m_shooter.cannon = CommonUtiles::newBgSprite("Canon_Move.png", 514.0f, 113.0f - i5Width, this, 2);
    m_shooter.cannon->setAnchorPoint({0.5f, 0.0f});
}

void BubbleGame::buildInfoPad() {
    const float winW = winSize.width;
    const float winH = winSize.height;
    eng::Sprite* pad = CommonUtiles::newSpriteWidth("top_info_pad.png", winW / 2.0f, winH + 83.0f * fScaleX + i5Width,
                                                    this, 6, true, 1.0f);
    pad->setAnchorPoint({0.5f, 1.0f});
    pad->setScale(pad->getScaleX() * 0.63f, pad->getScaleY() * 0.5f);
    // The pad is anchored at its top edge, so half its scaled height is taken off to reach its
    // middle. This has to follow setScale, or the icons, bar and stars placed at padY would sit
    // too low.
    const float padY = pad->getPositionY() - pad->getContentSize().height * pad->getScaleY() / 2.0f;

    m_coinIcon = CommonUtiles::newSpriteWidth("coin.png", 157.0f, 860.0f + i5Width, this, 6, true, 0.8f);
    m_coinLabel = eng::Label::createWithBMFont("gold.fnt", formatInt(m_play.coinCount));
    m_coinLabel->setScale(widthScale() * 0.6f);
    m_coinLabel->setPosition(216.0f, 876.0f + i5Width);
    addChild(m_coinLabel, 6);

    // The two kinds of game get different labels: cat counters here, score and remaining shots in
    // the other branch. Code that writes to one of them has to test the same flag first.
    if (m_mode.hasCats) {
        eng::Sprite* catPad =
            CommonUtiles::newSpriteWidth("top_cat_pad.png", 250.0f * fScaleX, padY, this, 6, true, 0.8f);
        catPad->setScaleX(catPad->getScaleX() * 0.75f);
        catState().catIcon = CommonUtiles::newSpriteWidth("icon_cat.png", 180.0f * fScaleX, padY, this, 6, true, 0.6f);
        CommonUtiles::newSpriteWidth("slash.png", 250.0f * fScaleX, padY, this, 6, true, 0.8f);
        const float labelY = winH - 12.0f * fScaleX + 125.0f + i5Width;
        catState().catFreedLabel = eng::Label::createWithBMFont("white.fnt", formatInt(catState().catFreed));
        catState().catFreedLabel->setScale(widthScale() * 0.6f);
        catState().catFreedLabel->setPosition(225.0f * fScaleX, labelY);
        addChild(catState().catFreedLabel, 6);
        catState().catTotalLabel = eng::Label::createWithBMFont("white.fnt", formatInt(catState().catTotal));
        catState().catTotalLabel->setScale(widthScale() * 0.6f);
        catState().catTotalLabel->setPosition(270.0f * fScaleX, labelY);
        addChild(catState().catTotalLabel, 6);
    } else {
        m_scoreboard.scoreLabel = eng::Label::createWithBMFont("font.fnt", "Score=0");
        m_scoreboard.scoreLabel->setScale(widthScale() * 0.25f);
        m_scoreboard.scoreLabel->setPosition(220.0f * fScaleX, 854.0f + i5Width);
        addChild(m_scoreboard.scoreLabel, 6);
        m_scoreboard.shotsLabel = eng::Label::createWithBMFont("white.fnt", formatInt(m_play.shotsLeft));
        m_scoreboard.shotsLabel->setScale(widthScale() * 0.5f);
        m_scoreboard.shotsLabel->setPosition(m_field.nextBallPos.x, m_field.nextBallPos.y - 35.0f * fScaleX + 130.0f);
        addChild(m_scoreboard.shotsLabel, 6);
    }
    buildScoreBar(padY);

    m_pauseButton = newMenuSprite("Common_pause.png", "Common_pause.png", "Common_pause.png", kPauseTag,
                                  {881.0f, 879.0f + i5Width}, 0.9f);
    m_pauseButton->setAnchorPoint({1.0f, 1.0f});
    m_pauseButton->setEnabled(false);
    eng::Menu* pauseMenu = eng::Menu::createWithItem(m_pauseButton);
    pauseMenu->setPosition(eng::Vec2::ZERO);
    addChild(pauseMenu, 6);
}

void BubbleGame::buildScoreBar(float padY) {
    eng::Sprite* frame = CommonUtiles::newSpriteWidth("top_progress_pad.png", m_mode.scoreBarX * fScaleX, padY, this, 6,
                                                      true, m_mode.scoreBarFactor);
    m_scoreboard.scoreBar = eng::ProgressTimer::create(eng::Sprite::create("top_progress_timer.png"));
    m_scoreboard.scoreBar->setType(eng::ProgressTimer::Type::Bar);
    // A midpoint at the left and a change rate of 1 in x and 0 in y make the bar fill from left to
    // right. Its left anchor goes on the frame's left edge, the centre x less half the scaled
    // width.
    m_scoreboard.scoreBar->setMidpoint({0.0f, 0.5f});
    m_scoreboard.scoreBar->setBarChangeRate({1.0f, 0.0f});
    m_scoreboard.scoreBar->setAnchorPoint({0.0f, 0.5f});
    m_scoreboard.scoreBar->setScale(widthScale() * m_mode.scoreBarFactor);
    m_scoreboard.scoreBar->setPosition(
        frame->getPositionX() - frame->getContentSize().width * frame->getScaleX() / 2.0f, padY);
    m_scoreboard.scoreBar->setPercentage(0.0f);
    addChild(m_scoreboard.scoreBar, 6);
    for (int j = 0; j < 3; ++j) {
        const float x = (435.0f + 40.0f * static_cast<float>(j)) * fScaleX;
        CommonUtiles::newSpriteWidth("star_bg.png", x, padY, this, 6, true, m_mode.starFactor);
        eng::Sprite* star = CommonUtiles::newSpriteWidth("star.png", x, padY, this, 6, true, m_mode.starFactor);
        star->setVisible(false);
        m_scoreboard.stars[static_cast<size_t>(j)] = star;
    }
}

// The bar's places follow the window width so that all seven pads stay on the turned screen, which shows layer x
// 128..896 only.
void BubbleGame::buildItemBar() {
    const int own = ownItem();
    const float y = 34.0f * fScaleY - i5Width;
    const float spacing = 105.0f;
    for (int k = 0; k < kItemCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Index 3 sits in the middle and the outer pads 315 units to either side, so on a 1024
        // wide window the centres run from 197 to 827.
        const float x = winSize.width / 2.0f + spacing * static_cast<float>(k - 3);
        const std::string pad = k == own ? "item_pad_select.png" : "item_pad.png";
        // The tag is the item index plus one, and backCallBack hands it to onItemButton unchanged.
        eng::MenuItemSprite* button = newMenuSprite(pad, pad, pad, k + 1, {x, y}, fScaleY * fScaleRetina);
        eng::Menu* menu = eng::Menu::createWithItem(button);
        menu->setPosition(eng::Vec2::ZERO);
        addChild(menu, 9);
        if (m_mode.emptyItemsDisabled) {
            button->setOpacity(220);
            button->setEnabled(itemState().itemCount[i] >= 1);
        }
        itemState().itemButtons[i] = button;

        // An item out of stock is drawn below its pad instead of being left out, so
        // Update_Coin_Item can bring it up by changing its z alone. The character's own item shows
        // even at a count of 0.
        const bool sleeping = itemState().itemCount[i] < 1 && k != own;
        itemState().itemIcons[i] =
            CommonUtiles::newSpriteWidth(ballImage(31 + k), x, y, this, sleeping ? kSleepingIconZ : kIconZ, true, 1.0f);
        itemState().itemLocks[i] = CommonUtiles::newSpriteWidth("lock.png", x, y, this, 12, true, 1.0f);
        // With an unlock level of 10 the lock shows while completeLevel is 8 or less and is gone
        // at 9.
        itemState().itemLocks[i]->setVisible(m_play.completeLevel < itemUnlockLevel[k] - 1 && k != own);

        const float top = y + button->getContentSize().height * button->getScaleY() / 2.0f;
        itemState().itemLabels[i] = eng::Label::createWithBMFont("white.fnt", formatInt(itemState().itemCount[i]));
        itemState().itemLabels[i]->setScale(widthScale() * 0.6f);
        itemState().itemLabels[i]->setPosition(x, top + 4.0f * fScaleX);
        addChild(itemState().itemLabels[i], 32);
    }
    const size_t ownIndex = static_cast<size_t>(own);
    m_radialTimer = eng::ProgressTimer::create(eng::Sprite::create("effect_7.png"));
    m_radialTimer->setType(eng::ProgressTimer::Type::Radial);
    m_radialTimer->setScale(widthScale());
    m_radialTimer->setPosition(itemState().itemButtons[ownIndex]->getPosition());
    m_radialTimer->setPercentage(0.0f);
    addChild(m_radialTimer, 11);
}

void BubbleGame::buildBottom() {
    for (int i = 0; i < kItemCount; ++i) {
        CommonUtiles::newBgSprite("BS_Wood_Base.png", itemState().itemButtons[static_cast<size_t>(i)]->getPositionX(),
                                  -51.0f - i5Width, this, 1);
    }
    const eng::Vec2 shop = designPoint(m_mode.shopButtonDesign);
    // backCallBack reads this pointer on a tap, so it has to exist before touches are enabled.
    m_shopButton = CommonUtiles::newBgSprite("common_plus_Button.png", shop.x, shop.y + i5Width, this, 6);
    const eng::Vec2 power = designPoint(m_mode.powerButtonDesign);
    CommonUtiles::newBgSprite("common_power_Button.png", power.x, power.y + i5Width, this, 6);
}

void BubbleGame::dealFirstBalls() {
    // Collects the colours on the board that dealBall draws from, so it has to run after the board
    // is loaded and before the first deal.
    m_field.board.getBallTypes();
    m_shooter.currentValue = m_field.dealBall();
    m_shooter.shotValue = m_shooter.currentValue;
    m_shooter.nextValue = m_field.dealBall();
    // A child of the cannon, so 70, 50 are cannon coordinates and the ball follows the cannon; z
    // -1 draws it behind the cannon image.
    m_shooter.cannonBall = CommonUtiles::newSpriteWidth(ballImage(waitingBallValue(m_shooter.currentValue)), 70.0f,
                                                        50.0f, m_shooter.cannon, -1, true, 1.0f);
    generateNextBall();
    scheduleOnce([this](float dt) { onReadyTimer(dt); }, m_mode.readyDelay, "onReadyTimer");
}

eng::MenuItemSprite* BubbleGame::newMenuSprite(const std::string& normal, const std::string& selected,
                                               const std::string& disabled, int tag, eng::Vec2 position, float scale) {
    eng::Sprite* pressed = eng::Sprite::create(selected);
    pressed->setScale(1.1f);
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(eng::Sprite::create(normal), pressed,
                                                            eng::Sprite::create(disabled),
                                                            [this](eng::Ref* sender) { backCallBack(sender); });
    item->setScale(scale);
    item->setPosition(position);
    item->setTag(tag);
    return item;
}

void BubbleGame::backCallBack(eng::Ref* sender) {
    const auto* item = dynamic_cast<eng::Node*>(sender);
    if (item == nullptr) {
        return;
    }
    // The click sounds even for a tap that is then ignored, either because the game is paused or
    // because the shop button is still running an action.
    CommonUtiles::playBtnClkSound(5);
    if (Resume_Value || m_shopButton->getNumberOfRunningActions() > 0) {
        return;
    }
    if (item->getTag() == kPauseTag) {
        if (m_panel != nullptr) {
            m_panel->Set_btn_position(1);
        }
        return;
    }
    m_items->onItemButton(item->getTag());
}

void BubbleGame::saveKeyValue(const std::string& type, const std::string& key, int intValue, bool boolValue,
                              double doubleValue) {
    eng::Settings& store = eng::Settings::getInstance();
    // The type name picks which of the three values is written. An unknown name stores nothing but
    // still flushes.
    if (type == "int") {
        store.setInt(key, intValue);
    } else if (type == "bool") {
        store.setBool(key, boolValue);
    } else if (type == "double") {
        store.setDouble(key, doubleValue);
    }
    store.flush();
}

void BubbleGame::Update_Coin_Item() {
    // update calls this each frame, paused or not, and the stored numbers replace those in memory.
    // Code that changes itemCount must also store the new number, or the next frame puts the old
    // one back.
    eng::Settings& store = eng::Settings::getInstance();
    m_coinLabel->setString(formatInt(store.getInt(kTotalCoinKey, 0)));
    for (int k = 0; k < kItemCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        itemState().itemCount[i] = store.getInt(storedKey(kBubbleShooterItemKey, k), 0);
        itemState().itemLabels[i]->setString(formatInt(itemState().itemCount[i]));
        // An item bought in the shop is at hand at once: its icon comes up from under its pad and, in the
        // challenge, whose empty items start disabled, its button takes taps.
        if (m_play.gameReady && itemState().itemCount[i] >= 1) {
            if (itemState().itemIcons[i]->getLocalZOrder() == kSleepingIconZ) {
                reorderChild(itemState().itemIcons[i], kIconZ);
            }
            if (m_mode.emptyItemsDisabled) {
                itemState().itemButtons[i]->setEnabled(true);
            }
        }
    }
}

void BubbleGame::openShop() {
    if (m_shop != nullptr) {
        m_shop->Entry_Exit_Effect(0);
    }
}

// --- Ready animation ---

void BubbleGame::onReadyTimer(float) {
    // With row 0 starting at the window's top, the lower end of the board comes to rest at about
    // readyCenterY. For 10 rows of 60, a height of 1024, a centre of 512 and an overshoot of 140,
    // lift is 140 + 600 - 512 = 228; the board rises 228 and sinks 140, which leaves it 88 higher.
    const float D = m_field.geometry.ballSize;
    const float overshoot = D * static_cast<float>(m_mode.readyOvershootBalls);
    const float rows = static_cast<float>(m_field.board.getAllBallHeight());
    const float lift = overshoot + rows * m_field.geometry.rowHeight - (winSize.height - m_field.readyCenterY);
    const float v = kDropSpeed * fScaleN;
    // Builds a new sequence per call, so no two sprites share an action object. The way back takes
    // 2 * overshoot / v, so the board settles at half speed.
    const auto readyMove = [&] {
        return eng::Sequence::create(eng::MoveBy::create(lift / v, {0.0f, lift}),
                                     eng::MoveBy::create(2.0f * overshoot / v, {0.0f, -overshoot}));
    };
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (m_field.board.ballGrid[static_cast<size_t>(cell)] > 0) {
            if (eng::Sprite* ball = m_field.ballSprite(cell)) {
                ball->runAction(readyMove());
            }
        }
    }
    for (eng::Sprite* rider : {catState().bossSprite, catState().bossCoverSprite}) {
        if (rider != nullptr) {
            rider->runAction(readyMove());
        }
    }
    // One node reports the end: the top bar if there is one, otherwise the scene itself after the
    // same total time. A callback inside readyMove would start the game once per ball.
    if (m_field.topBar != nullptr) {
        m_field.topBar->runAction(
            eng::Sequence::create(readyMove(), eng::CallFunc::create([this] { onGameReadyEnd(); })));
    } else {
        runAction(eng::Sequence::create(eng::DelayTime::create(lift / v + 2.0f * overshoot / v),
                                        eng::CallFunc::create([this] { onGameReadyEnd(); })));
    }
    // The geometry jumps to the final height while the sprites still move. That holds because
    // update, which reads gridTopY back from row 0, is not scheduled before onGameReadyEnd.
    m_field.geometry.gridTopY += lift - overshoot;
}

void BubbleGame::onGameReadyEnd() {
    // Frame updates and the collision timer start here and not in buildContent, so the board
    // neither sinks nor is measured during the ready move. gameReady also lets Update_Coin_Item
    // wake item icons.
    m_pauseButton->setEnabled(true);
    Touch_Enable();
    scheduleUpdate();
    schedule([this](float dt) { checkCollisionTimer(dt); }, "checkCollisionTimer");
    m_play.gameReady = true;
    CommonUtiles::playBtnClkSound(11);
    eng::Sprite* go =
        CommonUtiles::newSpriteWidth("ready_go.png", winSize.width / 2.0f, winSize.height / 2.0f, this, 2, true, 1.0f);
    go->runAction(eng::Sequence::create(eng::ScaleBy::create(0.2f, 1.2f), eng::ScaleBy::create(0.2f, 0.8f),
                                        eng::DelayTime::create(1.0f), eng::FadeOut::create(0.5f),
                                        eng::RemoveSelf::create()));
}

// --- Frame update ---

void BubbleGame::update(float dt) {
    // The pause popup's sound button may have been switched since the last frame.
    CommonUtiles::followSoundSwitch();
    // Ahead of the pause test, so coins and items that change while the game is paused show at
    // once.
    Update_Coin_Item();
    if (Resume_Value) {
        return;
    }
    // The timer is tested before dt is added and restarts at 0: with frames of 0.03 s it reads
    // 0.12 after four frames and the step runs in the fifth. descentSteps keeps counting while a
    // fast drop holds the board.
    if (m_play.descentTimer >= kDescentInterval) {
        ++m_play.descentSteps;
        moveTopPanel();
        m_play.descentTimer = 0.0f;
    }
    m_play.descentTimer += dt;

    // Only a ball at rest shows where row 0 is: a landing ball, a pushed one or one still dropping into place would
    // drag the whole board's geometry (the aim line, the lose line) along with it.
    for (int cell = 0; cell < BubbleBoard::kColumns; ++cell) {
        // The first resting ball of row 0 is enough, as a row has one height. If row 0 is empty or
        // moving, gridTopY keeps the value that lowerBoard or a drop gave it.
        const eng::Sprite* ball = m_field.ballSprite(cell);
        if (ball != nullptr && ball->getNumberOfRunningActions() == 0) {
            m_field.geometry.gridTopY = ball->getPositionY();
            break;
        }
    }
    m_radialTimer->setPercentage(static_cast<float>(std::min(m_play.descentSteps, kRadialFullSteps)) * 100.0f /
                                 static_cast<float>(kRadialFullSteps));
    moveShot();

    // With gridTopY 900 and rows of 60, a lowest row of 5 lies at 600. An empty board counts as
    // row -1, one row above the top, so it is taken for high rather than for lost.
    const int lowestCell = m_field.board.lowestOccupiedCell();
    const int lowestRow = lowestCell < 0 ? -1 : BubbleBoard::rowOf(lowestCell);
    const float lowestY = m_field.geometry.gridTopY - static_cast<float>(lowestRow) * m_field.geometry.rowHeight;
    m_field.warningLine->setVisible(lowestY < m_field.warnLineY);
    if (lowestY < m_field.shooterLineY) {
        showGameOver(false);
        return;
    }
    const bool bossAllows = !catState().isBossLevel || m_field.geometry.gridTopY > winSize.height - 120.0f * fScaleX;
    // The board drops when its lowest ball is more than two rows above readyCenterY, for example
    // above 632 with rows of 60 and a centre of 512. It waits while a shot is in flight, because
    // the drop moves the balls the shot is heading for.
    if (bossAllows && lowestY > 2.0f * m_field.geometry.rowHeight + m_field.readyCenterY && m_play.boardSettled &&
        !m_play.fastDropping && getChildByTag(kShotTag) == nullptr) {
        startFastDrop(lowestY);
    }
}

void BubbleGame::moveShot() {
    if (m_shooter.shot == nullptr) {
        return;
    }
    // Forces some upward speed, so a flat shot cannot bounce between the walls for ever.
    if (m_shooter.shotVelocity.y < 0.1f * fScaleX) {
        m_shooter.shotVelocity.y = 0.1f * fScaleX;
    }
    eng::Vec2 p = m_shooter.shot->getPosition() + m_shooter.shotVelocity;
    // The shot is put back on the wall before its speed turns, so the next frame does not count a
    // second hit. With the wall at 40, a shot at 50 with speed -20 is set to 40 and leaves with
    // +20. The fire ball skips this and flies out at the side.
    if (m_shooter.shotValue != kBallFire) {
        const float right = winSize.width - m_field.geometry.gridLeftX;
        if (p.x < m_field.geometry.gridLeftX) {
            CommonUtiles::playBtnClkSound(15);
            p.x = m_field.geometry.gridLeftX;
            m_shooter.shotVelocity.x = -m_shooter.shotVelocity.x;
        } else if (p.x > right) {
            CommonUtiles::playBtnClkSound(15);
            p.x = right;
            m_shooter.shotVelocity.x = -m_shooter.shotVelocity.x;
        }
    }
    m_shooter.shot->setPosition(p);
    const eng::Rect box = m_shooter.shot->getBoundingBox();
    // The whole box must be out of view at the sides or the bottom; at the top the shot gets 200
    // more units, the same margin as rowInVisibleBand.
    if (box.getMinX() > winSize.width || box.getMaxX() < 0.0f || box.getMaxY() < 0.0f ||
        box.getMinY() > winSize.height + 200.0f) {
        m_shooter.shot->removeFromParentAndCleanup(true);
        m_shooter.shot = nullptr;
        // No landing follows to settle the board, so it is marked settled here; otherwise the fast
        // drop in update would stay blocked.
        m_play.boardSettled = true;
        // The challenge ends after the drop that follows its last shot; a last shot that meets no ball has no drop.
        if (shotsUsedUp()) {
            showGameOver(true);
        }
    }
}

// Moves what hangs on the board by one amount: balls, nodes with cell mark tags, bar, boss and
// cover. A new kind of sprite that belongs to the board has to be added here, or it stays behind
// when the board sinks.
void BubbleGame::lowerBoard(float dy) {
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (m_field.board.ballGrid[static_cast<size_t>(cell)] > 0) {
            if (eng::Sprite* ball = m_field.ballSprite(cell)) {
                ball->setPositionY(ball->getPositionY() - dy);
            }
        }
    }
    for (int tag = kCellMarkTagFirst; tag <= kCellMarkTagLast; ++tag) {
        if (eng::Node* mark = getChildByTag(tag)) {
            mark->setPositionY(mark->getPositionY() - dy);
        }
    }
    for (eng::Sprite* rider : {m_field.topBar, catState().bossSprite, catState().bossCoverSprite}) {
        if (rider != nullptr) {
            rider->setPositionY(rider->getPositionY() - dy);
        }
    }
    // Lowered with the sprites, so cell positions stay right even when row 0 has no ball to read
    // the height from.
    m_field.geometry.gridTopY -= dy;
}

void BubbleGame::moveTopPanel() {
    // A fast drop sends the balls to end points fixed at its start; lowering gridTopY meanwhile
    // would shift the geometry away from them.
    if (Resume_Value || m_play.fastDropping) {
        return;
    }
    lowerBoard(m_mode.descentStep(m_play.currentLevel));
    m_cats->onBoardDescended();
}

void BubbleGame::startFastDrop(float lowestY) {
    m_play.fastDropping = true;
    // Brings the lowest ball to readyCenterY at half of kDropSpeed: with fScaleN 1, a drop of 250
    // takes 2 seconds.
    const float drop = lowestY - m_field.readyCenterY;
    const float t = 2.0f * drop / (kDropSpeed * fScaleN);
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (m_field.board.ballGrid[static_cast<size_t>(cell)] > 0) {
            if (eng::Sprite* ball = m_field.ballSprite(cell)) {
                // The end point is the cell's place less the drop, so gridTopY must keep its old
                // value until the targets are worked out. Boss and cover have no cell and move by
                // the distance instead.
                ball->runAction(eng::MoveTo::create(t, m_field.cellPosition(cell) - eng::Vec2(0.0f, drop)));
            }
        }
    }
    for (eng::Sprite* rider : {catState().bossSprite, catState().bossCoverSprite}) {
        if (rider != nullptr) {
            rider->runAction(eng::MoveBy::create(t, {0.0f, -drop}));
        }
    }
    // While every ball moves no row-0 ball anchors the board, so its geometry is set to where the balls end.
    const float settledTop = m_field.geometry.gridTopY - drop;
    // As in the ready move, a single node ends the drop. Without a bar another half second passes
    // before the end, and fastDropping still holds the board during it.
    if (m_field.topBar != nullptr) {
        m_field.topBar->runAction(
            eng::Sequence::create(eng::MoveBy::create(t, {0.0f, -drop}), eng::CallFunc::create([this, settledTop] {
                                      m_field.geometry.gridTopY = settledTop;
                                      onBallsFastMoveDownEnd();
                                  })));
    } else {
        runAction(eng::Sequence::create(
            eng::DelayTime::create(t),
            eng::CallFunc::create([this, settledTop] { m_field.geometry.gridTopY = settledTop; }),
            eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { onBallsFastMoveDownEnd(); })));
    }
}

void BubbleGame::onBallsFastMoveDownEnd() {
    // The refill runs with fastDropping still set; clearing the flag last hands the board back to
    // the normal descent and allows the next fast drop.
    if (m_mode.refillsBoard) {
        refillBoard();
    }
    m_play.fastDropping = false;
}

void BubbleGame::refillBoard() {
    static constexpr int kRefillRows = 20;
    static constexpr int kShift = kRefillRows * BubbleBoard::kColumns;
    const int lowest = m_field.board.lowestOccupiedCell();
    // A lowest row of 17 or more leaves the board as it is. Otherwise row 16 at most moves to row
    // 36, so the board needs at least 37 rows.
    if (lowest >= 0 && BubbleBoard::rowOf(lowest) >= 17) {
        return;
    }
    // The cells are about to be renumbered: an effect still under way would go on with the old numbers and hit the
    // new balls, and a ball sprite already out of the board would stand in a cell that gets a new ball.
    stopEffects();
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (m_field.board.ballLogic[static_cast<size_t>(cell)] <= 0) {
            m_field.removeBallSprite(cell);
            m_field.board.ballGrid[static_cast<size_t>(cell)] = 0;
        }
    }
    if (lowest >= 0) {
        const int lastRow = BubbleBoard::rowOf(lowest);
        // The board data moves first and the sprites follow by tag: the ball of cell 34 gets the
        // tag of cell 234. The loop tests the old cell numbers after the move, so it depends on
        // moveRowsDown leaving their ballLogic values in place. Old cells end at 169 and new ones
        // start at 200, so no two balls share a tag on the way.
        m_field.board.moveRowsDown(lastRow, kRefillRows);
        for (int cell = lastRow * BubbleBoard::kColumns + BubbleBoard::kColumns - 1; cell >= 0; --cell) {
            if (m_field.board.ballLogic[static_cast<size_t>(cell)] > 0) {
                if (eng::Sprite* ball = m_field.ballSprite(cell)) {
                    ball->setTag(kBallTagBase + cell + kShift);
                }
            }
        }
    }
    // Raising the top by 20 rows cancels the renumbering: a ball from row 3 is now in row 23 and
    // keeps its height on screen. This has to come before addBallSprite, which places the new
    // balls by gridTopY.
    m_field.geometry.gridTopY += static_cast<float>(kRefillRows) * m_field.geometry.rowHeight;
    m_field.board.loadLayoutRows(eng::random(71, 130), kRefillRows);
    for (int cell = 0; cell < kShift; ++cell) {
        // Clears a sprite still tagged for the cell, since addBallSprite does not look for one and
        // two would then share the tag.
        m_field.removeBallSprite(cell);
        const int value = m_field.board.ballLogic[static_cast<size_t>(cell)];
        if (value > 0) {
            m_field.addBallSprite(cell, value);
        }
    }
}
