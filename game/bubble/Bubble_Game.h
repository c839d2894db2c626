#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Types.h"
#include "game/app/Screen_Template.h"
#include "game/bubble/BubbleBoard.h"
#include "game/bubble/BubbleGeometry.h"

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
class Bubble_Cats;
class Bubble_Items;
class Bubble_Specials;

// What the level game and the challenge game do differently; everything else is the one scene Bubble_Game.
struct Bubble_Table {
    bool levelGame;               // level number, cats, boss, top bar, level progress and the result popup
    setting_panel** panelGlobal;  // BS_Setting or BSM_Setting
    Power_Purchase_Screen** shopGlobal;  // Power_Popup or Power_Popup_Mini
    bool hideBanner;              // the bottom banner goes at entry
    float readyDelay;             // seconds before the ready drop starts
    int readyOvershootBalls;      // the ready drop lifts the board this many balls too high, then settles
    float celebrationDelay;       // seconds from the win to the celebration
    float scoreBarX;              // score bar frame x, in fScaleX units
    float scoreBarFactor;         // frame and bar scale factor
    float starFactor;             // star slots and stars
    eng::Vec2 shopButtonDesign;   // design point of the shop button (its y gets i5Width)
    eng::Vec2 powerButtonDesign;  // and of the power button
};

const Bubble_Table& bubbleLevelTable();
const Bubble_Table& bubbleChallengeTable();

// The bubble shooter's scene, shared by the level game (GameScene) and the challenge game (GameChallengeScene).
//
// The layer is built in layer units on the window size and turned by -90 degrees at the end of the build (squeezed
// to 80 % along its own y axis on a wide screen), so the board stands upright on the phone held the other way:
// layer x runs along the screen's height, layer y along its width. The board is BubbleBoard; a ball sprite with the
// tag 1000 + cell exists exactly where ballGrid is positive. Times are seconds, distances layer units, velocities
// layer units per frame, angles degrees counter-clockwise from +x unless said otherwise.
//
// The special balls, items, cats, coin balls and the boss act on the members below through the hook functions in
// the section "Collaborators' hooks"; their effect timers run on this layer (schedule(fn, interval, key)), so the end
// of a lost game stops them with everything else.
class Bubble_Game : public Screen_Template {
public:
    ~Bubble_Game() override;

    // --- Sprite tags (direct children of this layer) ---
    static constexpr int kBallTagBase = 1000;   // + cell
    static constexpr int kShotTag = 2000;       // the ball in flight
    static constexpr int kCurrentBallTag = 2001;
    static constexpr int kNextBallTag = 2002;
    static constexpr int kBossAlarmTag = 2006;
    static constexpr int kHammerCursorTag = 2007;
    static constexpr int kBrushCursorTag = 2008;
    static constexpr int kRemoverCursorTag = 2009;
    static constexpr int kFallingCatTagBase = 2100;  // + cat slot
    static constexpr int kCellMarkTagFirst = 2200;   // item marks 2200..2299 sink with the board
    static constexpr int kCellMarkTagLast = 2299;
    static constexpr int kSuccessBallTagBase = 2500;
    static constexpr int kAimDotTagBase = 3000;  // + dot 0..49
    static constexpr int kAimDotTagLast = 3199;
    static constexpr int kAimDots = 50;
    // Menu tags of the item buttons are item + 1; the pause button's is 8.
    static constexpr int kPauseTag = 8;
    static constexpr int kItemCount = 7;
    static constexpr int kCatSlots = 13;
    static constexpr int kScoreCap = 9999999;
    static constexpr int kCoinCap = 99999;
    // The item icons stand above their pads (z 9), or under them while the item has no count.
    static constexpr int kIconZ = 10;
    static constexpr int kSleepingIconZ = 8;

    const Bubble_Table& getTable() const { return m_table; }
    bool isLevelGame() const { return m_table.levelGame; }

    // --- Board and geometry ---
    BubbleBoard board;
    BubbleGeometry geometry;  // ballSize, rowHeight, gridLeftX, gridTopY
    float cannonBaseY = 0.0f;
    float shooterLineY = 0.0f;  // the lose line
    float warnLineY = 0.0f;
    float readyCenterY = 0.0f;
    eng::Vec2 currentBallPos;
    eng::Vec2 nextBallPos;

    eng::Vec2 getBallPosition(int row, int column) const;
    eng::Vec2 cellPosition(int cell) const;
    // The ball sprite of a cell (tag 1000 + cell), null when there is none or the cell is -1.
    eng::Sprite* ballSprite(int cell) const;
    bool hasBallSprite(int cell) const { return ballSprite(cell) != nullptr; }
    // A row's centre lies below winSize.height + 200 (the band the searches and effects look at).
    bool rowInVisibleBand(int row) const;
    // ... and, for the flush, above currentBallPos.y as well.
    bool rowInFlushBand(int row) const;
    // A ball sprite "bubble_<value>.png" scaled by width, at the cell's position, z 1, tagged for the cell; the cell's
    // ballGrid and ballLogic take the value.
    eng::Sprite* addBallSprite(int cell, int value);
    // The sprite shows "bubble_<value>.png" at the scale fScaleX * fScaleRetina.
    void showBallImage(eng::Sprite* sprite, int value) const;
    // Removes the ball sprite of the cell if it exists.
    void removeBallSprite(int cell);

    // A new waiting ball from the colours on the board (rebuilt by getBallTypes), drawn from the game's random
    // source.
    int dealBall() const;

    // --- Shot values ---
    int shotValue = 1;     // the ball in flight
    int currentValue = 1;  // the ball ready to shoot
    int nextValue = 1;     // the ball waiting
    eng::Vec2 shotVelocity;  // layer units per frame
    float aimAngle = 0.0f;
    int landingCell = -1;
    bool swapArmed = false;
    bool aimLineOn = true;
    int itemMode = -1;    // tool being aimed: 1 hammer, 3 brush, 5 colour remover
    int loadedItem = -1;  // 2, 4 or 6 while that special shot is the ball ready to shoot
    std::array<int, 5> touchedCells{};
    int touchedCellCount = 0;

    // --- Play state ---
    int currentLevel = 1;
    int highScore = 0;
    int completeLevel = 0;
    int coinCount = 0;
    int characterNumber = 1;
    int score = 0;
    int targetScore = 0;
    int shotsLeft = 0;            // challenge only
    int challengeHighScore = 0;   // challenge only
    std::array<int, kItemCount> itemCount{};
    float descentTimer = 0.0f;
    int descentSteps = 0;
    bool gameReady = false;
    bool boardSettled = true;
    bool fastDropping = false;

    // --- Matching ---
    std::array<int, BubbleBoard::kCells> sameBalls{};
    int sameBallCount = 0;
    int sameBallStep = 0;
    int comboCount = 0;
    eng::Vec2 messagePos;

    // --- Special balls (state of the timed effects) ---
    int waterRow = -1;
    int waterColumn = -1;
    int waterColor = 0;
    int waterLeftStep = -1;
    int waterRightStep = -1;
    int brokenCell = -1;
    int brokenColor = 0;
    int brokenStep = 0;
    int lightningRow = -1;
    int lightningStep = -1;
    std::array<int, BubbleBoard::kCells> bombBalls{};
    int bombBallCount = 0;
    int bombBallStep = 0;

    // --- Items ---
    int hammerCell = -1;
    int brushCell = -1;
    int removeColorCell = -1;
    std::array<int, 100> removeColorBalls{};
    int removeColorCount = 0;
    int removeColorStep = 0;
    std::array<int, BubbleBoard::kCells> itemBombBalls{};
    int itemBombBallCount = 0;
    int itemBombBallStep = 0;

    // --- Cats, coins and the boss (level game) ---
    std::array<std::array<int, 2>, kCatSlots> catCells{};  // (row, column), (-1, -1) for none
    int catTotal = 0;
    int catFreed = 0;
    bool isBossLevel = false;
    bool bossActive = false;
    bool bossAlarmShown = false;
    int bossShotCount = 0;
    int bossShotInterval = 3;
    bool bossThrowDone = true;
    int bossMaxLife = 2;
    int bossLife = 2;
    int bossThrowColor = 0;
    std::array<int, 10> bossBallCells{};
    eng::Sprite* bossSprite = nullptr;
    eng::Sprite* bossCoverSprite = nullptr;
    bool isBossBallCell(int cell) const;

    // --- Celebration ---
    int successBallCount = 0;
    float successBallTime = 0.0f;
    std::array<float, 20> successBallVX{};
    std::array<float, 20> successBallVY{};
    int remainingBallCount = 0;

    // --- Scene objects ---
    eng::Sprite* getShot() const { return m_shot; }
    void forgetShot() { m_shot = nullptr; }
    eng::Sprite* getCannon() const { return m_cannon; }
    eng::Sprite* getCannonBall() const { return m_cannonBall; }
    eng::Sprite* getTopBar() const { return m_topBar; }
    eng::Sprite* getWarningLine() const { return m_warningLine; }
    eng::Sprite* getCoinIcon() const { return m_coinIcon; }
    eng::Sprite* getCatIcon() const { return m_catIcon; }
    eng::Label* getCoinLabel() const { return m_coinLabel; }
    eng::Label* getScoreLabel() const { return m_scoreLabel; }
    eng::Label* getShotsLabel() const { return m_shotsLabel; }
    eng::Sprite* getStar(int j) const { return m_stars[static_cast<size_t>(j)]; }
    eng::ProgressTimer* getScoreBar() const { return m_scoreBar; }
    eng::Sprite* getShopButton() const { return m_shopButton; }
    eng::MenuItemSprite* getItemButton(int item) const { return m_itemButtons[static_cast<size_t>(item)]; }
    eng::Sprite* getItemIcon(int item) const { return m_itemIcons[static_cast<size_t>(item)]; }
    eng::Sprite* getItemLock(int item) const { return m_itemLocks[static_cast<size_t>(item)]; }
    eng::Sprite* getCheckMark() const { return m_checkMark; }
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
    void removeAllSeperateBalls();
    void onOneStepEffectTimer(float dt);
    // Pops at once, with their points and the group bonus, the balls left in a running pop.
    void finishRunningPop();
    // Removes at once, without points, the balls that an unfinished effect took out of ballLogic.
    void flush();
    // The group bonus of `size` balls popped together: sound, praise at messagePos and points; then the combo message
    // when comboCount is 2 or more.
    void giveGroupBonus(int size);
    // Adds points with the 9,999,999 cap and shows the score.
    void addPoints(int points);
    void redealWaitingBalls();

    // --- Score, messages and the end ---
    void setStarValue(int target, int newScore);
    void showGetScoreLabelTTF(int points, eng::Vec2 pos);
    void showBallEffect1(eng::Vec2 pos);
    void showBallEffect2(eng::Vec2 pos);
    void showGoodMessage(int kind, eng::Vec2 pos);
    void showComboMessage(eng::Vec2 pos, int n);
    void showSpreadEffect(eng::Vec2 pos, float duration, float factor);
    void showSpreadEffect2(eng::Vec2 pos, float duration, float factor);
    void showBombEffect(eng::Vec2 pos);
    void showGameOver(bool win);
    void setCoinValue(int n);
    void setCurrentCatCount(int n);
    void setBallCountValue(int n);
    void updateDailyMission(int id);
    void saveKeyValue(const std::string& type, const std::string& key, int intValue, bool boolValue,
                      double doubleValue);
    void Update_Coin_Item();
    // Makes the board sprites, the top bar, the boss sprites and the item marks sink by `dy` at once.
    void lowerBoard(float dy);

    // --- Collaborators' hooks: the special balls, items, cats, coin balls and the boss ---
    // A colour ball in `cell` pops: the hex balls around it take its colour.
    void hexBallProcess(int cell);
    // A shot touched the water ball in `cell`: it becomes a ball of `color` and the wave starts.
    void startWaterWave(int cell, int color);
    // A ball landed next to the broken ball in `cell` while shotValue is a colour.
    void startBrokenGrowth(int cell);
    // The lightning ball in `cell` clears its row. `withFlush`: started by a fire ball or a blast.
    void startLightning(int cell, bool withFlush, bool showLine);
    // The bomb ball in `cell` blasts (the caller then removes the bomb itself).
    void removeBombBalls(int cell);
    // The bomb shot blasts around the ball it touched.
    void removeBombBallsByBombItem(int cell);
    // The pop and the timed effects of the special balls and the items stop where they are.
    void stopEffects();
    // An item button (menu tags 1..7) was tapped.
    void onItemButton(int tag);
    // The finger moved or was released above the shooter line with the tool of itemMode (its cursor exists).
    void onToolMoved(eng::Vec2 point);
    void onToolReleased(eng::Vec2 point);
    void setBottomItemState(int item);
    // The cat riding the ball of `cell`, if any, is freed.
    void catHitProcess(int cell, eng::Vec2 pos);
    // A coin ball left the board at pos: its coin flies to the counter and pays 5.
    void sendCoinToCounter(eng::Vec2 pos);
    // The shot at b is near the boss or its cover: true when that ended the shot.
    bool bossCollision(eng::Vec2 b);
    // The drop's once-per-shot chance of a throw.
    void bossShootBalls();
    // The board came down by a descent step.
    void onBoardDescended();
    // The set-up of a level game: the boss (on a boss level) and the cats riding their balls.
    void buildBoss();
    void placeCats();

protected:
    explicit Bubble_Game(const Bubble_Table& table);

    bool onTouchesBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchesMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchesEnded(eng::Touch* touch, eng::Event* event) override;

    void update(float dt) override;

private:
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

    const Bubble_Table& m_table;
    setting_panel* m_panel = nullptr;
    Power_Purchase_Screen* m_shop = nullptr;
    eng::Sprite* m_shot = nullptr;
    eng::Sprite* m_cannon = nullptr;
    eng::Sprite* m_cannonBall = nullptr;
    eng::Sprite* m_topBar = nullptr;
    eng::Sprite* m_warningLine = nullptr;
    eng::Sprite* m_swapArrow = nullptr;
    eng::Sprite* m_coinIcon = nullptr;
    eng::Sprite* m_catIcon = nullptr;
    eng::Label* m_coinLabel = nullptr;
    eng::Label* m_catFreedLabel = nullptr;
    eng::Label* m_catTotalLabel = nullptr;
    eng::Label* m_scoreLabel = nullptr;
    eng::Label* m_shotsLabel = nullptr;
    eng::ProgressTimer* m_scoreBar = nullptr;
    std::array<eng::Sprite*, 3> m_stars{};
    eng::MenuItemSprite* m_pauseButton = nullptr;
    std::array<eng::MenuItemSprite*, kItemCount> m_itemButtons{};
    std::array<eng::Sprite*, kItemCount> m_itemIcons{};
    std::array<eng::Sprite*, kItemCount> m_itemLocks{};
    std::array<eng::Label*, kItemCount> m_itemLabels{};
    eng::Sprite* m_checkMark = nullptr;
    eng::ProgressTimer* m_radialTimer = nullptr;
    eng::Sprite* m_shopButton = nullptr;
    bool m_poppingDone = false;
    bool m_finalShower = false;
    bool m_resultShown = false;
    int m_showerBallsInFlight = 0;  // challenge: balls of the celebration still on their way
    std::unique_ptr<Bubble_Specials> m_specials;
    std::unique_ptr<Bubble_Items> m_items;
    std::unique_ptr<Bubble_Cats> m_cats;
};
