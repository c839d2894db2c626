/*
 * Carries out the items of the bottom bar. A button press switches the aim line on at once, loads
 * a special shot in place of the ready ball, or arms a tool, which itemMode names until the cursor
 * is released. A release on a valid ball stores the target in m_state, and the callback at the end
 * of the cursor's swing works from that state, not from the touch. The remover and the bomb shot
 * first take their balls out of ballLogic, then pop them on a timer while the sprites are still on
 * the board.
 */
#include "game/bubble/BubbleItems.h"

#include <algorithm>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/Globals.h"
#include "game/app/StoredKeys.h"
#include "game/bubble/BubbleCats.h"
#include "game/bubble/BubbleField.h"
#include "game/bubble/BubbleHost.h"
#include "game/bubble/BubbleItemRules.h"
#include "game/bubble/BubbleMode.h"
#include "game/bubble/BubbleSpecials.h"
#include "game/bubble/BubbleTags.h"
#include "game/bubble/CommonUtiles.h"

namespace {

size_t at(int index) {
    return static_cast<size_t>(index);
}

constexpr const char* kRemoverTimer = "onRemoveColorEffectTimer";
constexpr const char* kItemBombTimer = "onRemoveBombByItemEffectTimer";
constexpr float kTickInterval = 0.04f;
// Given for each ball that the hammer or the colour remover pops.
constexpr int kToolPoints = 14;
constexpr int kGrowActionTag = 31;
// The three tools share the start of one tag range: the hammer uses its first tag, the brush one
// tag per column and the remover up to the whole range. Marks of one tool must be gone before
// another tool sets its own.
constexpr int kHammerMark = BubbleTags::kCellMarkTagFirst;
constexpr int kBrushMarkLast = BubbleTags::kCellMarkTagFirst + BubbleBoard::kColumns - 1;
constexpr int kRemoverMarkLast = BubbleTags::kCellMarkTagLast;

float widthScale() {
    return fScaleX * fScaleRetina;
}

// The icon breathes while its item can be used: a rest, then a squeeze to 90 % of its width and back.
eng::Action* breathing() {
    return eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(1.0f), eng::ScaleTo::create(1.0f, widthScale() * 0.9f, widthScale()),
        eng::ScaleTo::create(1.0f, widthScale(), widthScale())));
}

}  // namespace

BubbleItems::BubbleItems(BubbleField& field, BubbleHost& host, BubbleSpecials& specials, BubbleCats& cats)
    : m_field(field), m_host(host), m_specials(specials), m_cats(cats) {
    // -1 means no cell, since 0 is a valid one.
    m_state.removeColorBalls.fill(-1);
    m_state.itemBombBalls.fill(-1);
}

std::string BubbleItems::countKey(int item) {
    return storedKey(kBubbleShooterItemKey, item);
}

// 0 stands for an item that loads no ball; onItemButton sends the aim line and the tools elsewhere
// before this is asked.
int BubbleItems::shotValueOf(int item) {
    switch (item) {
        case kBombShot:
            return kBallBombShot;
        case kRainbow:
            return kBallRainbow;
        case kFireBall:
            return kBallFire;
        default:
            return 0;
    }
}

// The -1 also serves onItemButton as the test for an item that is not a tool.
int BubbleItems::cursorTagOf(int item) {
    switch (item) {
        case kHammer:
            return BubbleTags::kHammerCursorTag;
        case kBrush:
            return BubbleTags::kBrushCursorTag;
        case kColorRemover:
            return BubbleTags::kRemoverCursorTag;
        default:
            return -1;
    }
}

// --- Counts and the bar ---

void BubbleItems::setBottomItemCount(int item, int count) {
    if (item < 0 || item >= BubbleTags::kItemCount) return;
    // Only the upper end is limited; onItemButton keeps a count from going below 0 by refusing
    // items with less than 1 left.
    const int stored = std::min(count, kCountCap);
    eng::Settings& store = eng::Settings::getInstance();
    store.setInt(countKey(item), stored);
    store.flush();
    // The same count is also kept under a key numbered from 1, so item 0 is stored as item_count1.
    // Both entries must change together.
    store.setInt("item_count" + std::to_string(item + 1), stored);
    store.flush();
    // m_state.itemCount is not assigned in this method, so callers that read it straight
    // afterwards, such as loadSpecialShot, depend on this call for the new value.
    m_host.Update_Coin_Item();
    if (eng::MenuItemSprite* button = m_state.itemButtons[at(item)]) button->setEnabled(true);
}

void BubbleItems::setBottomItemState(int item) {
    if (item < 0 || item >= BubbleTags::kItemCount) return;
    eng::Sprite* icon = m_state.itemIcons[at(item)];
    if (icon == nullptr) return;
    // An item that has run out stops breathing and moves to the sleeping layer order; its button
    // is left as it is.
    if (m_state.itemCount[at(item)] < 1) {
        icon->stopAllActions();
        m_host.layer().reorderChild(icon, BubbleTags::kSleepingIconZ);
        return;
    }
    if (eng::MenuItemSprite* button = m_state.itemButtons[at(item)]) button->setEnabled(true);
    // Stopping in mid-squeeze would leave the icon narrower, and the new breathing begins with a
    // one-second rest, so the full width is set here.
    icon->setScale(widthScale());
    icon->stopAllActions();
    icon->runAction(breathing());
}

// The count is read before setBottomItemCount checks the range, so the item must be a valid index.
void BubbleItems::useOneCount(int item) {
    setBottomItemCount(item, m_state.itemCount[at(item)] - 1);
}

// Items without stock are passed over, and running icon actions are left alone; only the button
// and the scale are restored.
void BubbleItems::wakeOtherItems(int item) {
    for (int k = 0; k < BubbleTags::kItemCount; ++k) {
        if (k == item || m_state.itemCount[at(k)] < 1) continue;
        if (eng::MenuItemSprite* button = m_state.itemButtons[at(k)]) button->setEnabled(true);
        if (eng::Sprite* icon = m_state.itemIcons[at(k)]) icon->setScale(widthScale());
    }
}

// --- Buttons ---

void BubbleItems::onItemButton(int tag) {
    // Button tags count from 1, so tag 1 is item 0.
    const int item = tag - 1;
    if (item < 0 || item >= BubbleTags::kItemCount || m_state.itemCount[at(item)] < 1) return;
    if (item == kAimLine) {
        useAimLine(item);
    } else if (cursorTagOf(item) >= 0) {
        armTool(item);
    } else {
        loadSpecialShot(item);
    }
}

// The aim line needs no target, so its count is spent on the press itself.
void BubbleItems::useAimLine(int item) {
    if (m_host.getMode().countsDailyMissions) m_host.updateDailyMission(0);
    if (eng::Sprite* check = m_state.checkMark) check->setVisible(true);
    m_host.turnAimLineOn();
    useOneCount(item);
    m_host.showSpreadEffect2(m_state.itemButtons[at(item)]->getPosition(), 0.8f, 1.0f);
}

// Arming costs nothing: the count is spent in onToolReleased, and only when the tool hits a ball
// it can take. Arming a second tool just replaces itemMode.
void BubbleItems::armTool(int item) {
    m_state.itemMode = item;
    m_host.showSpreadEffect2(m_state.itemButtons[at(item)]->getPosition(), 0.8f, 1.0f);
    // The breathing starts again through setBottomItemState when the tool is released.
    if (eng::Sprite* icon = m_state.itemIcons[at(item)]) icon->stopAllActions();
    wakeOtherItems(item);
}

void BubbleItems::loadSpecialShot(int item) {
    // Pressing the loaded item again must not spend a second one.
    if (m_state.loadedItem == item) return;
    if (m_host.getMode().countsDailyMissions) m_host.updateDailyMission(0);
    // Loading a ball disarms a tool that was chosen but not used, at no cost.
    m_state.itemMode = -1;
    if (m_state.loadedItem >= 0) {
        const int earlier = m_state.loadedItem;
        // The ball being replaced was paid for when it was loaded, so it goes back to stock: with
        // a rainbow loaded and 2 left, choosing the fire ball writes the rainbow's count as 3. The
        // cap applies here too.
        setBottomItemCount(earlier, m_state.itemCount[at(earlier)] + 1);
    }
    m_state.loadedItem = item;
    m_host.showSpreadEffect2(m_state.itemButtons[at(item)]->getPosition(), 0.8f, 1.0f);
    const int value = shotValueOf(item);
    // If the ready ball already has this value, its picture and growth are skipped, but the item
    // is still spent below.
    if (m_host.currentValue() != value) {
        m_host.setCurrentValue(value);
        const std::string image = "bubble_" + std::to_string(value) + ".png";
        // The cast gives null both for a missing child and for one that is not a sprite; then only
        // the picture change is left out.
        if (auto* ready = dynamic_cast<eng::Sprite*>(m_host.layer().getChildByTag(BubbleTags::kCurrentBallTag))) {
            ready->setTexture(image);
            // A quick second load must not stack its growth on the first one's.
            ready->stopActionByTag(kGrowActionTag);
            ready->setScale(widthScale() * 0.4f);
            ready->runAction(eng::ScaleTo::create(0.1f, widthScale()))->setTag(kGrowActionTag);
        }
        if (eng::Sprite* cannonBall = m_host.getCannonBall()) cannonBall->setTexture(image);
    }
    useOneCount(item);
    // This has to follow useOneCount, so that loading the last one puts the icon to sleep and
    // shows the lock.
    if (m_state.itemCount[at(item)] <= 0) {
        if (eng::Sprite* icon = m_state.itemIcons[at(item)]) {
            icon->stopAllActions();
            m_host.layer().reorderChild(icon, BubbleTags::kSleepingIconZ);
        }
        if (eng::Sprite* lock = m_state.itemLocks[at(item)]) lock->setVisible(true);
    }
    wakeOtherItems(item);
}

// --- Tool cursor and marks ---

eng::Sprite* BubbleItems::cursor() const {
    // The cursor is looked up by its tag on each call instead of being kept as a pointer, so a
    // cursor that has been removed gives null and not a dangling pointer.
    return dynamic_cast<eng::Sprite*>(m_host.layer().getChildByTag(cursorTagOf(m_state.itemMode)));
}

// The mark pulses between opacity 255 and 100 once a second until it is removed by its tag, so
// each caller must pass a tag that removeCellMarks covers.
eng::Sprite* BubbleItems::addCellMark(int tag, int cell) {
    const eng::Vec2 p = m_field.cellPosition(cell);
    eng::Sprite* mark = CommonUtiles::newSpriteWidth("effect_8.png", p.x, p.y, &m_host.layer(), 4, true, 0.72f);
    mark->setTag(tag);
    mark->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::FadeTo::create(0.5f, 100), eng::FadeTo::create(0.5f, 255))));
    return mark;
}

// Clears from the first mark tag up to and including lastTag. Each tag is searched until nothing
// is found, because a lookup returns one child at a time and two marks may share a tag.
void BubbleItems::removeCellMarks(int lastTag) {
    for (int tag = BubbleTags::kCellMarkTagFirst; tag <= lastTag; ++tag) {
        while (eng::Node* mark = m_host.layer().getChildByTag(tag)) mark->removeFromParentAndCleanup(true);
    }
}

// Reads ballLogic, so a ball that is already popping is no target. The colour remover accepts
// colour balls only, the hammer and the brush any value from 1 up.
int BubbleItems::targetAt(eng::Vec2 point) const {
    const int cell = toolCellAt(m_field.geometry, point.x, point.y);
    if (cell < 0) return -1;
    const int value = m_field.board.ballLogic[at(cell)];
    const bool takes = m_state.itemMode == kColorRemover ? isColorBall(value) : value >= 1;
    return takes ? cell : -1;
}

void BubbleItems::onToolMoved(eng::Vec2 point) {
    eng::Sprite* toolCursor = cursor();
    if (toolCursor == nullptr) return;
    // At or below the shooter's line the tool is off the board: the cursor hides but stays armed,
    // and comes back when the finger moves up again.
    if (point.y <= m_field.shooterLineY) {
        toolCursor->setVisible(false);
        if (m_state.itemMode == kBrush) removeCellMarks(kBrushMarkLast);
        if (m_state.itemMode == kColorRemover) removeCellMarks(kRemoverMarkLast);
        return;
    }
    // The offset moves only the picture. The marks here and the target in onToolReleased both come
    // from the touch point itself, so they agree on the cell.
    eng::Vec2 offset{0.0f, 0.0f};
    if (m_state.itemMode == kHammer) offset = eng::Vec2(25.0f, -25.0f) * fScaleX;
    if (m_state.itemMode == kBrush) offset = eng::Vec2(10.0f, -10.0f) * fScaleX;
    toolCursor->setPosition(point + offset);
    toolCursor->setVisible(true);
    showMarks(toolCellAt(m_field.geometry, point.x, point.y));
}

void BubbleItems::showMarks(int cell) {
    const BubbleBoard& board = m_field.board;
    // A point outside the board counts as value 0, which also keeps ballLogic from being read at a
    // negative index.
    const int value = cell >= 0 ? board.ballLogic[at(cell)] : 0;
    if (m_state.itemMode == kHammer) {
        eng::Node* mark = m_host.layer().getChildByTag(kHammerMark);
        if (cell < 0) {
            // Off the board the hammer's single mark is hidden and kept for reuse; over an empty
            // cell it stays at the last ball.
            if (mark != nullptr) mark->setVisible(false);
        } else if (value >= 1) {
            if (mark == nullptr) mark = addCellMark(kHammerMark, cell);
            mark->setPosition(m_field.cellPosition(cell));
            mark->setVisible(true);
        }
    } else if (m_state.itemMode == kBrush) {
        if (cell < 0 || value < 1) return;
        // Tags depend on the column alone, so the marks of the previous row must go before this
        // row takes the same ones.
        removeCellMarks(kBrushMarkLast);
        const int row = BubbleBoard::rowOf(cell);
        for (int column = 0; column < BubbleBoard::kColumns; ++column) {
            const int c = BubbleBoard::cellAt(row, column);
            if (board.ballLogic[at(c)] > 0) addCellMark(BubbleTags::kCellMarkTagFirst + column, c);
        }
    } else if (m_state.itemMode == kColorRemover) {
        if (cell < 0 || !isColorBall(value)) return;
        removeCellMarks(kRemoverMarkLast);
        // Rows count while their centre is below the screen's top plus the mode's band, whereas
        // startColorRemover takes rows up to the screen's top.
        const float top = winSize.height + m_host.getMode().bandAboveScreen;
        const BubbleRowTest inBand = [this, top](int row) { return m_field.geometry.rowCenterY(row) < top; };
        int tag = BubbleTags::kCellMarkTagFirst;
        // At most 100 cells come back, so the running tag stays within the mark range.
        for (const int c : colorRemoverMarkCells(board, value, inBand)) addCellMark(tag++, c);
    }
}

// There are three outcomes: at or below the shooter's line the cursor vanishes, over an unusable
// cell it flies back to its button, and on a ball the effect starts and one item is spent. All
// three end with the marks removed and the tool disarmed.
void BubbleItems::onToolReleased(eng::Vec2 point) {
    const int item = m_state.itemMode;
    eng::Sprite* toolCursor = cursor();
    if (toolCursor == nullptr) return;
    if (point.y <= m_field.shooterLineY) {
        toolCursor->removeFromParentAndCleanup(true);
    } else if (const int target = targetAt(point); target < 0) {
        const eng::Vec2 home = m_state.itemButtons[at(item)]->getPosition();
        // The flight home has a constant speed of 800 * fScaleX per second: with fScaleX 1, a
        // distance of 400 takes half a second.
        const float seconds = toolCursor->getPosition().distance(home) / (800.0f * fScaleX);
        // Without its tool tag the returning sprite is no longer found as that tool's cursor if
        // the tool is armed again during the flight.
        toolCursor->setTag(-1);
        toolCursor->runAction(eng::Sequence::create(eng::MoveTo::create(seconds, home), eng::RemoveSelf::create()));
    } else {
        m_cats.countBossShot();
        if (m_host.getMode().countsDailyMissions) m_host.updateDailyMission(0);
        if (item == kHammer) startHammer(target, toolCursor);
        if (item == kBrush) startBrush(target, toolCursor);
        if (item == kColorRemover) startColorRemover(target, toolCursor);
        eng::Sprite* flash =
            CommonUtiles::newBgSprite("mask.png", winSize.width / 2.0f, winSize.height / 2.0f, &m_host.layer(), 6);
        flash->setScale(5.0f);
        flash->runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::RemoveSelf::create()));
        // The cursor can still be read here because the start methods only queue its removal at
        // the end of the swing.
        m_host.showSpreadEffect(toolCursor->getPosition(), 0.5f, 1.0f);
        useOneCount(item);
    }
    if (item == kHammer) removeCellMarks(kHammerMark);
    if (item == kBrush) removeCellMarks(kBrushMarkLast);
    if (item == kColorRemover) removeCellMarks(kRemoverMarkLast);
    m_state.itemMode = -1;
    // Comes after useOneCount, because it decides from the remaining count whether the icon
    // breathes or sleeps.
    setBottomItemState(item);
}

// --- Hammer ---

void BubbleItems::startHammer(int cell, eng::Sprite* toolCursor) {
    // The board stays as it is during the 0.4 s swing; the callback finds its target in
    // hammerCell. It captures this, so the object must outlive the action.
    m_state.hammerCell = cell;
    CommonUtiles::playBtnClkSound(20);
    toolCursor->runAction(
        eng::Sequence::create(eng::RotateBy::create(0.2f, 50.0f), eng::RotateBy::create(0.2f, -50.0f),
                              eng::CallFuncN::create([this](eng::Node* node) { onHammerEffectRotateEnd(node); })));
}

void BubbleItems::onHammerEffectRotateEnd(eng::Node* toolCursor) {
    toolCursor->removeFromParentAndCleanup(true);
    const int cell = m_state.hammerCell;
    // The ball may have gone during the swing, so the cell is checked again before points are
    // given.
    if (cell < 0 || m_field.board.ballGrid[at(cell)] <= 0) return;
    const eng::Vec2 pos = m_field.cellPosition(cell);
    m_host.showBallEffect1(pos);
    m_host.showBallEffect2(pos);
    m_host.showGetScoreLabelTTF(kToolPoints, pos);
    m_host.addPoints(kToolPoints);
    m_cats.catHitProcess(cell, pos);
    m_specials.hexBallProcess(cell);
    m_field.removeBallSprite(cell);
    // The ball's kind decides what follows and is needed before setBall empties the cell.
    // Lightning and bomb effects start while the cell still has its value; for a coin or any other
    // ball the cell is emptied first, so that the search for separated balls no longer counts it.
    switch (m_field.board.ballGrid[at(cell)]) {
        case kBallCoin:
            m_cats.sendCoinToCounter(pos);
            m_field.board.setBall(cell, 0);
            m_host.removeAllSeperateBalls();
            break;
        case kBallLightning:
            m_specials.startLightning(cell, false, m_host.getMode().showsLightningLine);
            m_field.board.setBall(cell, 0);
            break;
        case kBallBomb:
            m_specials.removeBombBalls(cell);
            m_field.board.setBall(cell, 0);
            break;
        default:
            m_field.board.setBall(cell, 0);
            m_host.removeAllSeperateBalls();
            break;
    }
    m_state.hammerCell = -1;
    m_host.settleBoard();
}

// --- Brush ---

void BubbleItems::startBrush(int cell, eng::Sprite* toolCursor) {
    // Painting waits for the end of the 0.4 s swing, while the two strokes below start at once.
    m_state.brushCell = cell;
    toolCursor->runAction(
        eng::Sequence::create(eng::RotateBy::create(0.2f, 90.0f), eng::RotateBy::create(0.2f, -90.0f),
                              eng::CallFuncN::create([this](eng::Node* node) { onBrushEffectRotateEnd(node); })));
    const eng::Vec2 p = m_field.cellPosition(cell);
    // One stroke runs left and a mirrored one right, each growing to three times its width in half
    // a second and travelling one window width in a second.
    for (const int side : {-1, 1}) {
        eng::Sprite* stroke =
            CommonUtiles::newSpriteWidth("effect_4.png", p.x, p.y, &m_host.layer(), side < 0 ? 4 : 6, true, 0.8f);
        stroke->setFlippedX(side > 0);
        stroke->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.5f, stroke->getScaleX() * 3.0f, stroke->getScaleY()),
                               eng::MoveBy::create(1.0f, {static_cast<float>(side) * winSize.width, 0.0f})),
            eng::RemoveSelf::create()));
    }
}

void BubbleItems::onBrushEffectRotateEnd(eng::Node* toolCursor) {
    toolCursor->removeFromParentAndCleanup(true);
    const int cell = m_state.brushCell;
    if (cell < 0) return;
    BubbleBoard& board = m_field.board;
    // Both values are copied, since the board keeps them separately and a painted ball must match
    // the target in each. With a target of logic value 1, a row of 2, 0, 3 becomes 1, 0, 1.
    const int gridValue = board.ballGrid[at(cell)];
    const int logicValue = board.ballLogic[at(cell)];
    // Only balls that are still held on the board take the paint: a popping ball (out of ballLogic, its sprite still
    // there) must not be written back into ballLogic, nor paint the row with its 0.
    if (gridValue > 0 && logicValue > 0) {
        const int row = BubbleBoard::rowOf(cell);
        for (int column = 0; column < BubbleBoard::kColumns; ++column) {
            const int c = BubbleBoard::cellAt(row, column);
            if (board.ballLogic[at(c)] <= 0) continue;
            CommonUtiles::playBtnClkSound(4);
            // Picture and board values change together or not at all, so a cell without a sprite
            // keeps its old values.
            if (eng::Sprite* ball = m_field.ballSprite(c)) {
                m_field.showBallImage(ball, gridValue);
                board.ballGrid[at(c)] = gridValue;
                board.ballLogic[at(c)] = logicValue;
            }
        }
    }
    m_state.brushCell = -1;
}

// --- Colour remover ---

void BubbleItems::startColorRemover(int cell, eng::Sprite* toolCursor) {
    BubbleBoard& board = m_field.board;
    // Must be read before the loop below sets the matching cells, normally the target among them,
    // to 0.
    const int color = board.ballLogic[at(cell)];
    m_state.removeColorCell = cell;
    m_state.removeColorCount = 0;
    m_state.removeColorStep = 0;
    // The timer of an earlier run has to stop before the list is refilled, or it would step
    // through the new cells.
    m_host.layer().unschedule(kRemoverTimer);
    m_host.flush();
    m_state.removeColorBalls.fill(-1);
    const BubbleRowTest onScreen = [this](int row) { return m_field.geometry.rowCenterY(row) <= winSize.height; };
    const std::vector<int> cells = colorRemoverCells(board, color, onScreen);
    for (const int c : cells) {
        m_state.removeColorBalls[at(m_state.removeColorCount++)] = c;
        // The balls leave ballLogic at once, so they are no longer targets during the swing, while
        // ballGrid and the sprites stay until each one pops.
        board.ballLogic[at(c)] = 0;
    }
    toolCursor->runAction(eng::Sequence::create(
        eng::RotateBy::create(0.1f, -45.0f), eng::RotateBy::create(0.2f, 90.0f), eng::RotateBy::create(0.1f, -45.0f),
        eng::CallFuncN::create([this](eng::Node* node) { onRemoveColorEffectRotateEnd(node); })));
}

// Gives the effects and points of one ball but leaves its sprite and ballGrid to the caller,
// because the timer keeps those of a boss ball.
void BubbleItems::removerPops(int cell, bool withHitBurst) {
    const eng::Vec2 pos = m_field.cellPosition(cell);
    if (withHitBurst) m_host.showBallEffect1(pos);
    m_host.showBallEffect2(pos);
    m_host.showGetScoreLabelTTF(kToolPoints, pos);
    m_host.addPoints(kToolPoints);
    m_cats.catHitProcess(cell, pos);
    m_specials.hexBallProcess(cell);
}

void BubbleItems::onRemoveColorEffectRotateEnd(eng::Node* toolCursor) {
    toolCursor->removeFromParentAndCleanup(true);
    // stopEffects sets the count to 0, so a swing that ends after it pops nothing.
    if (m_state.removeColorCount > 0) {
        const int first = m_state.removeColorBalls[0];
        // The first ball may have lost its sprite during the swing; then it gives no points.
        if (m_field.hasBallSprite(first)) {
            removerPops(first, m_host.getMode().removerHitBurst);
            m_field.removeBallSprite(first);
            m_field.board.ballGrid[at(first)] = 0;
        }
        // The first ball is popped here and the timer takes the others. With 5 balls, four ticks
        // pop entries 1 to 4 and a fifth stops the timer and settles the board, about 0.2 s in
        // all.
        if (m_state.removeColorCount > 1) {
            CommonUtiles::playBtnClkSound(12);
            m_host.layer().schedule([this](float dt) { onRemoveColorEffectTimer(dt); }, kTickInterval, kRemoverTimer);
        }
    }
    // This need not wait for the timer, as the balls still to pop are already out of ballLogic.
    m_host.removeAllSeperateBalls();
    m_state.removeColorCell = -1;
}

void BubbleItems::onRemoveColorEffectTimer(float) {
    if (m_state.removeColorStep >= m_state.removeColorCount - 1) {
        m_host.layer().unschedule(kRemoverTimer);
        m_host.settleBoard();
        return;
    }
    // The step counts from 0 but entry 0 was handled at the end of the swing, hence the + 1.
    const int cell = m_state.removeColorBalls[at(m_state.removeColorStep + 1)];
    removerPops(cell, false);
    // A boss ball gives its points and effects like the others but keeps its sprite and its
    // ballGrid value.
    if (!m_cats.isBossBallCell(cell)) {
        m_field.removeBallSprite(cell);
        m_field.board.ballGrid[at(cell)] = 0;
    }
    ++m_state.removeColorStep;
}

// Only the remover's list is emptied, since its swing may still be under way and reads the count
// when it ends. The bomb's list is filled anew before its timer is scheduled again.
void BubbleItems::stopEffects() {
    m_host.layer().unschedule(kRemoverTimer);
    m_host.layer().unschedule(kItemBombTimer);
    m_state.removeColorCount = 0;
    m_state.removeColorStep = 0;
    m_state.removeColorBalls.fill(-1);
}

// --- Bomb shot ---

void BubbleItems::removeBombBallsByBombItem(int cell) {
    if (cell < 0 || cell >= BubbleBoard::kCells) return;
    // An earlier blast's timer must not run on into the list that is rebuilt below.
    m_host.layer().unschedule(kItemBombTimer);
    m_host.flush();
    m_host.showBombEffect(m_field.cellPosition(cell));
    m_state.itemBombBalls.fill(-1);
    const std::vector<int> cells = itemBombBlastCells(m_field.board, cell);
    // Counts list entries, not distinct cells: a touched cell with a ball in ballLogic is in the
    // list twice. The blast's shape limits the list to 20 entries.
    m_state.itemBombBallCount = static_cast<int>(cells.size());
    m_state.itemBombBallStep = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        m_state.itemBombBalls[i] = cells[i];
        m_field.board.ballLogic[at(cells[i])] = 0;
    }
    m_host.layer().schedule([this](float dt) { onRemoveBombByItemEffectTimer(dt); }, kTickInterval, kItemBombTimer);
    // The whole blast is out of ballLogic by now, so balls that hung on it can be found before the
    // timer has popped anything.
    m_host.removeAllSeperateBalls();
}

void BubbleItems::onRemoveBombByItemEffectTimer(float) {
    // blastTick works through the list using the shared step and returns true while the blast goes
    // on. The bonus is therefore given once, at the end, before the board is settled.
    if (m_specials.blastTick(m_state.itemBombBalls, m_state.itemBombBallCount, m_state.itemBombBallStep)) return;
    m_host.layer().unschedule(kItemBombTimer);
    m_host.giveGroupBonus(m_state.itemBombBallCount);
    m_host.settleBoard();
}
