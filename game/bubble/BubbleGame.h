#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleCats.h"
#include "game/bubble/BubbleField.h"
#include "game/bubble/BubbleHost.h"
#include "game/bubble/BubbleItems.h"
#include "game/bubble/BubbleMode.h"
#include "game/bubble/BubbleSpecials.h"
#include "game/bubble/BubbleTags.h"

namespace eng {
class Label;
class Menu;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace eng

class Power_Purchase_Screen;
class setting_panel;

// The bubble shooter's scene, shared by the level game (GameScene) and the challenge game (GameChallengeScene).
//
// The layer is built in layer units on the window size and turned by -90 degrees at the end of the build (squeezed
// to 80 % along its own y axis on a wide screen), so the board stands upright on the phone held the other way:
// layer x runs along the screen's height, layer y along its width. The board and its sprites are BubbleField.
// Times are seconds, distances layer units, velocities layer units per frame, angles degrees counter-clockwise from
// +x unless said otherwise.
//
// The scene runs the shooter, the matching, the score and the end; the special balls, the items and the cats (with
// the coin balls and the boss) are parts of their own that keep their state and reach the scene only through
// BubbleHost and the field. Their effect timers run on this layer, so the end of a lost game stops them with
// everything else.
class BubbleGame : public Screen_Template, public BubbleTags, private BubbleHost {
public:
    const BubbleMode& getMode() const override { return m_mode; }

    // --- Scene objects ---
    eng::Sprite* getShot() const override { return m_shooter.shot; }
    void forgetShot() override { m_shooter.shot = nullptr; }
    eng::Sprite* getCannon() const { return m_shooter.cannon; }
    eng::Sprite* getCannonBall() const override { return m_shooter.cannonBall; }
    eng::Sprite* getTopBar() const { return m_field.topBar; }
    eng::Sprite* getWarningLine() const { return m_field.warningLine; }
    eng::Sprite* getCoinIcon() const override { return m_coinIcon; }
    eng::Sprite* getCatIcon() const { return catState().catIcon; }
    eng::Label* getCoinLabel() const { return m_coinLabel; }
    eng::Label* getScoreLabel() const { return m_scoreboard.scoreLabel; }
    eng::Label* getShotsLabel() const { return m_scoreboard.shotsLabel; }
    eng::Sprite* getStar(int j) const { return m_scoreboard.stars[static_cast<size_t>(j)]; }
    eng::ProgressTimer* getScoreBar() const { return m_scoreboard.scoreBar; }
    eng::Sprite* getShopButton() const { return m_shopButton; }
    eng::MenuItemSprite* getItemButton(int item) const { return itemState().itemButtons[static_cast<size_t>(item)]; }
    eng::Sprite* getItemIcon(int item) const { return itemState().itemIcons[static_cast<size_t>(item)]; }
    eng::Sprite* getItemLock(int item) const { return itemState().itemLocks[static_cast<size_t>(item)]; }
    eng::Sprite* getCheckMark() const { return itemState().checkMark; }
    eng::MenuItemSprite* getPauseButton() const { return m_pauseButton; }
    setting_panel* getPanel() const { return m_panel; }
    Power_Purchase_Screen* getShop() const { return m_shop; }
    // The item the character brings along (item 4 for character 1): its button is the selected pad and never locks.
    int ownItem() const;

    // --- Shooting (touch handlers are the template's) ---
    float getMovingValue(eng::Vec2 touch);
    void drawHintLine(eng::Vec2 touch);
    void removeHintLine();
    void generateShootBall();
    void generateNextBall();
    void swapWaitingBalls();
    void fire(eng::Vec2 touch);
    void checkCollisionTimer(float dt);
    // The shot comes to rest in `cell` after its flight from `from`: the landing animation, then the match.
    void landShot(int cell, eng::Vec2 from, bool topLanding);
    void moveTopNextBall(eng::Node* ball, eng::Vec2 from, float strength, float angle, int depth);

    // --- Matching and dropping ---
    void removeSameColorBalls(int cell);
    void removeAllSeperateBalls() override;
    void onOneStepEffectTimer(float dt);
    // Pops at once, with their points and the group bonus, the balls left in a running pop.
    void finishRunningPop();
    // Removes at once, without points, the balls that an unfinished effect took out of ballLogic.
    void flush() override;
    // The group bonus of `size` balls popped together: sound, praise at messagePos and points; then the combo message
    // when comboCount is 2 or more.
    void giveGroupBonus(int size) override;
    // Adds points with the 9,999,999 cap and shows the score.
    void addPoints(int points) override;
    void redealWaitingBalls();
    // The pop and the timed effects of the special balls and the items stop where they are.
    void stopEffects();

    // --- Score, messages and the end ---
    void setStarValue(int target, int newScore);
    void showGetScoreLabelTTF(int points, eng::Vec2 pos) override;
    void showBallEffect1(eng::Vec2 pos) override;
    void showBallEffect2(eng::Vec2 pos) override;
    void showGoodMessage(int kind, eng::Vec2 pos);
    void showComboMessage(eng::Vec2 pos, int n);
    void showSpreadEffect(eng::Vec2 pos, float duration, float factor) override;
    void showSpreadEffect2(eng::Vec2 pos, float duration, float factor) override;
    void showBombEffect(eng::Vec2 pos) override;
    void showGameOver(bool win) override;
    void setCoinValue(int n) override;
    void setCurrentCatCount(int n) override;
    void setBallCountValue(int n);
    void updateDailyMission(int id) override;
    void saveKeyValue(const std::string& type, const std::string& key, int intValue, bool boolValue,
                      double doubleValue);
    void Update_Coin_Item() override;
    // Makes the board sprites, the top bar, the boss sprites and the item marks sink by `dy` at once.
    void lowerBoard(float dy);

protected:
    explicit BubbleGame(const BubbleMode& mode);

    bool onTouchesBegan(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::InputEvent* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::InputEvent* event) override;

    void update(float dt) override;

private:
    friend struct BubbleGameAccess;  // the tests' way in

    // The ball in flight, the balls waiting, the cannon and the aim.
    struct Shooter {
        eng::Sprite* shot = nullptr;  // the ball in flight, tag kShotTag
        eng::Sprite* cannon = nullptr;
        eng::Sprite* cannonBall = nullptr;  // the ready ball's image inside the cannon
        eng::Sprite* swapArrow = nullptr;
        int shotValue = 1;       // the ball in flight
        int currentValue = 1;    // the ball ready to shoot
        int nextValue = 1;       // the ball waiting
        eng::Vec2 shotVelocity;  // layer units per frame
        float aimAngle = 0.0f;
        int landingCell = -1;
        bool swapArmed = false;
        bool aimLineOn = true;
        std::array<int, 5> touchedCells{};
        int touchedCellCount = 0;
    };
    // The level or challenge under way: what was stored, the score and its goal, the board's descent.
    struct Play {
        int currentLevel = 1;
        int highScore = 0;
        int completeLevel = 0;
        int coinCount = 0;
        int characterNumber = 1;
        int score = 0;
        int targetScore = 0;
        int shotsLeft = 0;           // challenge only
        int challengeHighScore = 0;  // challenge only
        float descentTimer = 0.0f;
        int descentSteps = 0;
        bool gameReady = false;
        bool boardSettled = true;
        bool fastDropping = false;
    };
    // The colour group popping one ball a tick, and the combo.
    struct Match {
        std::array<int, BubbleBoard::kCells> sameBalls{};
        int sameBallCount = 0;
        int sameBallStep = 0;
        int comboCount = 0;
        eng::Vec2 messagePos;
    };
    // The score bar and its stars, and the challenge's score text and shots left.
    struct Scoreboard {
        eng::ProgressTimer* scoreBar = nullptr;
        std::array<eng::Sprite*, 3> stars{};
        eng::Label* scoreLabel = nullptr;
        eng::Label* shotsLabel = nullptr;
    };
    // The won game's celebration: the balls left pop and a shower of extra balls turns into points; then the result.
    struct Celebration {
        int successBallCount = 0;
        float successBallTime = 0.0f;
        std::array<float, 20> successBallVX{};
        std::array<float, 20> successBallVY{};
        int remainingBallCount = 0;
        bool poppingDone = false;
        bool finalShower = false;
        bool resultShown = false;
        int showerBallsInFlight = 0;  // of an arcs shower, still on their way
    };

    // --- What the parts ask of the scene ---
    BubbleHost& asHost() { return *this; }
    eng::Node& layer() override { return *this; }
    int currentLevel() const override { return m_play.currentLevel; }
    int shotValue() const override { return m_shooter.shotValue; }
    int currentValue() const override { return m_shooter.currentValue; }
    void setCurrentValue(int value) override { m_shooter.currentValue = value; }
    void turnAimLineOn() override { m_shooter.aimLineOn = true; }
    void setMessagePos(eng::Vec2 pos) override { m_match.messagePos = pos; }
    void countCombo() override { ++m_match.comboCount; }
    void settleBoard() override { m_play.boardSettled = true; }

    // A game with a shot limit has used its last shot.
    bool shotsUsedUp() const { return m_mode.shotLimit > 0 && m_play.shotsLeft <= 0; }

    BubbleItems::State& itemState() { return m_items->state(); }
    const BubbleItems::State& itemState() const { return m_items->state(); }
    BubbleCats::State& catState() { return m_cats->state(); }
    const BubbleCats::State& catState() const { return m_cats->state(); }

    void buildContent() override;
    void getValue();
    void setGeometry();
    void loadBoard();
    void buildDisplay();
    void buildInfoPad();
    void buildScoreBar(float padY);
    void buildItemBar();
    void buildBoardSprites();
    void buildBottom();
    void dealFirstBalls();
    eng::MenuItemSprite* newMenuSprite(const std::string& normal, const std::string& selected,
                                       const std::string& disabled, int tag, eng::Vec2 position, float scale);
    void backCallBack(eng::Ref* sender);

    void onReadyTimer(float dt);
    void onGameReadyEnd();
    void moveTopPanel();
    void moveShot();
    void startFastDrop(float lowestY);
    void onBallsFastMoveDownEnd();
    void refillBoard();

    void scanBoard(eng::Vec2 b);
    void addTouchedCell(int cell);
    void topLanding(eng::Vec2 b);
    void fireBallPops(int cell, eng::Vec2 q);
    void clearedBoard();

    void onGameSuccessBallMoveStart();
    void onGameSuccessBallEffectTimer(float dt);
    void gameSuccessBallMoveBezier(int count);
    void onGameSuccessBallMoveTimer(float dt);
    void ongameSuccessOneBallMoveBezierEnd(eng::Node* ball);
    void startFinalShower();
    void resultStep();
    void onShowNewCharacterEnd();
    void openShop();

    const BubbleMode& m_mode;
    BubbleField m_field{*this};
    Shooter m_shooter;
    Play m_play;
    Match m_match;
    Scoreboard m_scoreboard;
    Celebration m_celebration;
    setting_panel* m_panel = nullptr;
    Power_Purchase_Screen* m_shop = nullptr;
    eng::Sprite* m_coinIcon = nullptr;
    eng::Label* m_coinLabel = nullptr;
    eng::MenuItemSprite* m_pauseButton = nullptr;
    eng::ProgressTimer* m_radialTimer = nullptr;
    eng::Sprite* m_shopButton = nullptr;
    std::unique_ptr<BubbleCats> m_cats;
    std::unique_ptr<BubbleSpecials> m_specials;
    std::unique_ptr<BubbleItems> m_items;
};
