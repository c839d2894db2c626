// The player's side of the bubble games: aiming, the dotted aim line, swapping, firing, the collision check, snapping
// into a free cell and the elastic push on the balls around.
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/GameSound.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleGame.h"
#include "game/bubble/BubbleSnap.h"
#include "game/bubble/CommonUtiles.h"

namespace {

constexpr double kPi = 3.141592;
constexpr float kShotSpeed = 30.0f;  // fScaleN units per frame
// Half the side of the square around the next ball that counts as a tap on it: 80 x 80 units,
// scaled by fScaleX in both directions.
constexpr float kSwapHalfSide = 40.0f;
constexpr float kHintSeconds = 0.1f;
constexpr const char* kHintTimer = "onHintMoveTimer";

BubblePoint toPoint(eng::Vec2 v) {
    return {v.x, v.y};
}

float radians(float degrees) {
    return static_cast<float>(degrees * kPi / 180.0);
}

// Maps the ball in the cannon to the number kept in loadedItem; plain colours give -1. It has to
// be asked again whenever currentValue changes, as swapWaitingBalls and fire do.
int loadedItemFor(int value) {
    switch (value) {
        case kBallRainbow:
            return 4;
        case kBallBombShot:
            return 2;
        case kBallFire:
            return 6;
        default:
            return -1;
    }
}

}  // namespace

// Does two jobs: it stores the shot's step per frame in shotVelocity and returns the cannon's
// rotation in degrees, with 0 straight up and positive to the right. A touch 100 right and 100
// above gives atan(1) = 45, so 90 - 45 = 45; 100 to the left gives 45 - 90 = -45.
float BubbleGame::getMovingValue(eng::Vec2 touch) {
    const float dx = touch.x - m_field.currentBallPos.x;
    const float dy = touch.y - m_field.currentBallPos.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A touch exactly on the ball would divide 0 by 0; with length 1 the velocity becomes zero and
    // the rotation 0.
    if (len == 0.0f) {
        len = 1.0f;
    }
    // The vertical part is made positive, so a touch below the ball still gives an upward shot.
    m_shooter.shotVelocity = {dx * kShotSpeed * fScaleN / len, std::fabs(dy * kShotSpeed * fScaleN / len)};
    const float vx = m_shooter.shotVelocity.x;
    const float vy = m_shooter.shotVelocity.y;
    if (vx > 0.0f) {
        return static_cast<float>(90.0 - std::atan(vy / vx) * 180.0 / kPi);
    }
    if (vx < 0.0f) {
        return static_cast<float>(std::fabs(std::atan(vy / vx) * 180.0 / kPi) - 90.0);
    }
    // With no sideways part there is no quotient to take, and the cannon stands upright.
    return 0.0f;
}

bool BubbleGame::onTouchesBegan(eng::Touch*, eng::InputEvent*) {
    if (Resume_Value) {
        return true;
    }
    const eng::Vec2 p = Touch_Point;
    // The button reacts only at rest and fully opaque. The action started here then counts as
    // running, so this touch and the move and release handlers are ignored for the 0.2 seconds
    // until the shop opens.
    if (m_shopButton->getBoundingBox().containsPoint(p) && m_shopButton->getNumberOfRunningActions() == 0 &&
        m_shopButton->getOpacity() == 255) {
        eng::AudioEngine::getInstance().playEffect(kTapSoundFile);
        m_shopButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.9f),
                                                      eng::ScaleTo::create(0.1f, 1.0f),
                                                      eng::CallFunc::create([this] { openShop(); })));
    }
    if (m_shopButton->getNumberOfRunningActions() > 0) {
        return true;
    }
    const float rotation = getMovingValue(p);
    // At or below the shooter line a touch does not aim or place a tool. It can only arm the swap,
    // which is carried out on release if the finger is still over the next ball.
    if (p.y <= m_field.shooterLineY) {
        if (std::fabs(p.x - m_field.nextBallPos.x) < kSwapHalfSide * fScaleX &&
            std::fabs(p.y - m_field.nextBallPos.y) < kSwapHalfSide * fScaleX) {
            m_shooter.swapArmed = true;
        }
        return true;
    }
    // In a tool mode the touch puts a cursor sprite on the screen instead of aiming. Its tag is
    // how onTouchesEnded knows that the tool was really picked up.
    if (itemState().itemMode == 5) {
        CommonUtiles::newSpriteWidth("bubble_36.png", p.x, p.y, this, 5, true, 1.0f)->setTag(kRemoverCursorTag);
    } else if (itemState().itemMode == 3) {
        eng::Sprite* brush = CommonUtiles::newSpriteWidth("bubble_34.png", p.x + 15.0f * fScaleX, p.y - 15.0f * fScaleX,
                                                          this, 5, true, 1.0f);
        brush->setAnchorPoint({0.7f, 0.3f});
        brush->setTag(kBrushCursorTag);
    } else if (itemState().itemMode == 1) {
        eng::Sprite* hammer = CommonUtiles::newSpriteWidth("bubble_32.png", p.x + 25.0f * fScaleX,
                                                           p.y - 25.0f * fScaleX, this, 5, true, 1.0f);
        hammer->setAnchorPoint({1.0f, 0.0f});
        hammer->setTag(kHammerCursorTag);
    } else if (m_shooter.aimLineOn) {
        drawHintLine(p);
        m_shooter.cannon->setRotation(rotation);
    }
    return true;
}

void BubbleGame::onTouchesMoved(eng::Touch*, eng::InputEvent*) {
    if (Resume_Value || m_shopButton->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = Touch_Point;
    const float rotation = getMovingValue(p);
    if (itemState().itemMode == 5 || itemState().itemMode == 3 || itemState().itemMode == 1) {
        m_items->onToolMoved(p);
        return;
    }
    // Dragging down to the shooter line takes the aim line away, and dragging back above it draws
    // the line again. An armed swap keeps it hidden for the whole touch.
    if (m_shooter.aimLineOn && !m_shooter.swapArmed && p.y > m_field.shooterLineY) {
        drawHintLine(p);
        m_shooter.cannon->setRotation(rotation);
    } else {
        removeHintLine();
    }
}

void BubbleGame::onTouchesEnded(eng::Touch*, eng::InputEvent*) {
    if (Resume_Value || m_shopButton->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = Touch_Point;
    removeHintLine();
    // An armed swap uses up the release whatever happens: let go over the next ball it swaps,
    // elsewhere it is cancelled, and in neither case is a shot fired.
    if (m_shooter.swapArmed) {
        if (std::fabs(p.x - m_field.nextBallPos.x) < kSwapHalfSide * fScaleX &&
            std::fabs(p.y - m_field.nextBallPos.y) < kSwapHalfSide * fScaleX) {
            swapWaitingBalls();
        }
        m_shooter.swapArmed = false;
        return;
    }
    m_play.boardSettled = false;
    if (itemState().itemMode == 5 || itemState().itemMode == 3 || itemState().itemMode == 1) {
        const int cursorTag = itemState().itemMode == 5   ? kRemoverCursorTag
                              : itemState().itemMode == 3 ? kBrushCursorTag
                                                          : kHammerCursorTag;
        // Without a cursor the touch began at or below the shooter line, so the tool is not spent
        // and its mode stays on for the next touch.
        if (getChildByTag(cursorTag) == nullptr) {
            return;
        }
        // The mode is copied because it is reset to -1 before the bottom bar is told which item
        // was used. onToolReleased runs while the mode is still set.
        const int item = itemState().itemMode;
        m_items->onToolReleased(p);
        itemState().itemMode = -1;
        m_items->setBottomItemState(item);
        return;
    }
    // The tag lookup allows one shot at a time. landShot leaves the old shot sprite in place until
    // the ball has settled, so the next shot also waits those 0.2 or 0.3 seconds.
    if (m_play.gameReady && !m_play.fastDropping && p.y > m_field.shooterLineY && getChildByTag(kShotTag) == nullptr &&
        !shotsUsedUp()) {
        fire(p);
    }
}

void BubbleGame::swapWaitingBalls() {
    CommonUtiles::playBtnClkSound(5);
    // The values are exchanged only at the end, so the ball about to enter the cannon is still
    // nextValue here.
    m_field.showBallImage(m_shooter.cannonBall, waitingBallValue(m_shooter.nextValue));
    auto* current = getChildByTag(kCurrentBallTag);
    // Both sprites are looked up before either is retagged; afterwards two children would share
    // kNextBallTag and the lookup could return the wrong one.
    auto* next = getChildByTag(kNextBallTag);
    if (current != nullptr) {
        // The ball may still be sliding in from generateNextBall, and that move would carry it
        // away from the place set below.
        current->stopAllActions();
        reorderChild(current, 1);
        current->setTag(kNextBallTag);
        current->setPosition(m_field.nextBallPos);
    }
    if (next != nullptr) {
        next->stopAllActions();
        reorderChild(next, -1);
        next->setTag(kCurrentBallTag);
        next->setPosition(m_field.currentBallPos);
    }
    std::swap(m_shooter.currentValue, m_shooter.nextValue);
    itemState().loadedItem = loadedItemFor(m_shooter.currentValue);
}

// Moves the queue up by one: with 3 in the cannon and 5 waiting, 3 is shot, 5 becomes current and
// a new ball is dealt as next. The board's colours are gathered before the deal.
void BubbleGame::fire(eng::Vec2 touch) {
    m_shooter.shotValue = m_shooter.currentValue;
    m_field.board.getBallTypes();
    m_shooter.currentValue = m_shooter.nextValue;
    m_shooter.nextValue = m_field.dealBall();
    // Called for its side effect: the velocity is taken from the release point, and the returned
    // rotation is not needed.
    getMovingValue(touch);
    generateShootBall();
    generateNextBall();
    // Comes after generateNextBall, which may still change currentValue through waitingBallValue.
    itemState().loadedItem = loadedItemFor(m_shooter.currentValue);
    if (catState().bossActive) {
        ++catState().bossShotCount;
        // Lets the boss throw again, once, when removeAllSeperateBalls next runs for this shot.
        catState().bossThrowDone = false;
    }
    // A limit of 0 means shots are not counted in this mode.
    if (m_mode.shotLimit > 0) {
        setBallCountValue(m_play.shotsLeft - 1);
    }
}

void BubbleGame::generateShootBall() {
    m_shooter.shotValue = waitingBallValue(m_shooter.shotValue);
    CommonUtiles::playBtnClkSound(13);
    m_shooter.shot = CommonUtiles::newSpriteWidth("bubble_" + std::to_string(m_shooter.shotValue) + ".png",
                                                  m_field.currentBallPos.x, m_field.currentBallPos.y, this, 1, true,
                                                  1.0f);
    // While a child with this tag exists, onTouchesEnded does not fire again.
    m_shooter.shot->setTag(kShotTag);
}

// Reuses the two waiting sprites instead of making new ones. The current one jumps to the next
// ball's place with its new picture and slides to the cannon, while the next one enters from
// beyond the left edge. Both stop 20 units short and close the gap in a last 0.1 seconds.
void BubbleGame::generateNextBall() {
    m_shooter.currentValue = waitingBallValue(m_shooter.currentValue);
    m_shooter.nextValue = waitingBallValue(m_shooter.nextValue);
    const float firstMove = m_mode.reloadSeconds;
    auto* current = dynamic_cast<eng::Sprite*>(getChildByTag(kCurrentBallTag));
    const std::string currentImage = "bubble_" + std::to_string(m_shooter.currentValue) + ".png";
    if (current != nullptr) {
        current->setPosition(m_field.nextBallPos);
        current->setTexture(currentImage);
        current->runAction(eng::Sequence::create(
            eng::MoveTo::create(firstMove, {m_field.currentBallPos.x - 20.0f * fScaleX, m_field.currentBallPos.y}),
            eng::MoveTo::create(0.1f, m_field.currentBallPos)));
    } else {
        // With no sprite to reuse, the ball is made in place without a slide, raised by the mode's
        // readyBallRise.
        const float y = m_field.currentBallPos.y + m_mode.readyBallRise;
        current = CommonUtiles::newSpriteWidth(currentImage, m_field.currentBallPos.x, y, this, -1, true, 1.0f);
        current->setTag(kCurrentBallTag);
    }
    auto* next = dynamic_cast<eng::Sprite*>(getChildByTag(kNextBallTag));
    const std::string nextImage = "bubble_" + std::to_string(m_shooter.nextValue) + ".png";
    if (next != nullptr) {
        next->setPosition(-60.0f * fScaleX, m_field.nextBallPos.y);
        next->setTexture(nextImage);
        next->runAction(eng::Sequence::create(
            eng::MoveTo::create(firstMove, {m_field.nextBallPos.x - 20.0f * fScaleX, m_field.nextBallPos.y}),
            eng::MoveTo::create(0.1f, m_field.nextBallPos)));
    } else {
        next =
            CommonUtiles::newSpriteWidth(nextImage, m_field.nextBallPos.x, m_field.nextBallPos.y, this, 3, true, 1.0f);
        next->setTag(kNextBallTag);
    }
    if (m_shooter.cannonBall != nullptr) {
        m_shooter.cannonBall->setTexture(currentImage);
    }
}

// --- Aim line ---

void BubbleGame::removeHintLine() {
    // The whole tag range is gone through because a line may have stopped early at a ball or lost
    // dots. The timer goes too, as it has nothing left to move.
    for (int tag = kAimDotTagBase; tag <= kAimDotTagLast; ++tag) {
        removeChildByTag(tag);
    }
    unschedule(kHintTimer);
}

namespace {

// Whether a ball of the board lies closer than 0.6 ball to the point.
bool nearBoardBall(const BubbleField& field, eng::Vec2 p) {
    // Measured between centres and shorter than the full ball size scanBoard uses. With balls of
    // 50 the dots stop within 30 of a ball, while the shot already hits within 50.
    const float limit = 0.6f * field.geometry.ballSize;
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (field.board.ballLogic[static_cast<size_t>(cell)] > 0 && (field.cellPosition(cell) - p).length() < limit) {
            return true;
        }
    }
    return false;
}

}  // namespace

void BubbleGame::drawHintLine(eng::Vec2 touch) {
    removeHintLine();
    const float a = getDegreeTwoPoints(toPoint(m_field.currentBallPos), toPoint(touch));
    // Too flat an angle gets no line, and the previous one has already been removed above.
    // aimAngle keeps its last value.
    if (a < 30.0f || a > 165.0f) {
        return;
    }
    m_shooter.aimAngle = a;
    // Values above 7 borrow picture 1.
    const int color = m_shooter.currentValue > 7 ? 1 : m_shooter.currentValue;
    m_field.showBallImage(m_shooter.cannonBall, color);
    const float step = 15.0f * fScaleX;
    float sx = step * std::cos(radians(a));
    const float sy = step * std::sin(radians(a));
    float x = m_field.currentBallPos.x;
    float d = a;
    const float left = m_field.geometry.gridLeftX;
    const float right = winSize.width - m_field.geometry.gridLeftX;
    const std::string image = "hint" + std::to_string(color) + ".png";
    for (int i = 0; i < kAimDots; ++i) {
        eng::Sprite* dot = CommonUtiles::newSpriteWidth(image, x, m_field.currentBallPos.y + static_cast<float>(i) * sy,
                                                        this, 1, true, 1.0f);
        dot->setTag(kAimDotTagBase + i);
        dot->setRotation(d);
        // Works out the place of the following dot. Past a side wall it is mirrored: with the wall
        // at 600, x = 610 becomes 590, the sideways step changes sign and a direction of 60
        // degrees becomes 120.
        x += sx;
        if (x > right) {
            x = 2.0f * right - x;
            sx = -sx;
            d = 180.0f - d;
        }
        if (x < left) {
            x = 2.0f * left - x;
            sx = -sx;
            d = 180.0f - d;
        }
        // The first dot to reach a ball or rise above the grid's top is dropped and ends the line.
        // Tags after it stay unused, which is why the timer below has to accept missing dots.
        if (nearBoardBall(m_field, dot->getPosition()) || dot->getPositionY() > m_field.geometry.gridTopY) {
            dot->removeFromParentAndCleanup(true);
            break;
        }
    }
    // Makes the line flow: every 0.1 seconds each dot moves 2 units along its own direction. The
    // sprite's rotation serves as the store for that direction, so a bounce has to write it back.
    schedule(
        [this](float) {
            const float left = m_field.geometry.gridLeftX;
            const float right = winSize.width - m_field.geometry.gridLeftX;
            for (int i = 0; i < kAimDots; ++i) {
                eng::Node* dot = getChildByTag(kAimDotTagBase + i);
                if (dot == nullptr) {
                    continue;
                }
                float d = dot->getRotation();
                eng::Vec2 p = dot->getPosition() +
                              eng::Vec2(std::cos(radians(d)), std::sin(radians(d))) * (2.0f * fScaleX);
                if (p.x > right) {
                    p.x = 2.0f * right - p.x;
                    d = 180.0f - d;
                }
                if (p.x < left) {
                    p.x = 2.0f * left - p.x;
                    d = 180.0f - d;
                }
                dot->setPosition(p);
                dot->setRotation(d);
                // A dot that runs into a ball starts again at the cannon with the angle of the
                // current aim, so the line keeps its number of dots.
                if (nearBoardBall(m_field, p)) {
                    dot->setPosition(m_field.currentBallPos);
                    dot->setRotation(m_shooter.aimAngle);
                }
            }
        },
        kHintSeconds, kHintTimer);
}

// --- Collision check ---

void BubbleGame::checkCollisionTimer(float) {
    // The pointer is null from the moment a shot lands or blows up, which ends the checks even
    // though a landed shot's sprite is still on screen for a moment.
    if (Resume_Value || m_shooter.shot == nullptr) {
        return;
    }
    const eng::Vec2 b = m_shooter.shot->getPosition();
    m_shooter.landingCell = -1;
    m_shooter.touchedCellCount = 0;
    // In modes with cats, a shot that gets 200 units above the grid's top has met nothing and is
    // placed in the top row. A fire ball is left out because it does not settle.
    if (m_mode.hasCats && b.y > m_field.geometry.gridTopY + 200.0f && m_shooter.shotValue != kBallFire) {
        topLanding(b);
        return;
    }
    // A shot dealt with by the boss must not be tested against the board in the same frame.
    if (m_cats->bossCollision(b)) {
        return;
    }
    scanBoard(b);
}

void BubbleGame::addTouchedCell(int cell) {
    if (m_shooter.touchedCellCount < static_cast<int>(m_shooter.touchedCells.size())) {
        m_shooter.touchedCells[static_cast<size_t>(m_shooter.touchedCellCount++)] = cell;
    } else {
        // When the list is full the newest cell replaces the last entry, so the index cannot run
        // past the array; a ball left out merely gets no push.
        m_shooter.touchedCells.back() = cell;
    }
}

void BubbleGame::scanBoard(eng::Vec2 b) {
    const float D = m_field.geometry.ballSize;
    bool landed = false;
    // Runs from the last cell to the first, so if several balls are within reach, the one with the
    // highest cell number decides what happens to the shot.
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        const size_t c = static_cast<size_t>(cell);
        const float rowY = m_field.geometry.rowCenterY(BubbleBoard::rowOf(cell));
        // Under the top bar the shot meets the balls in play; without it, every ball sprite up to just above the
        // screen.
        if (m_mode.hasCats) {
            if (m_field.board.ballLogic[c] <= 0 || rowY < m_field.currentBallPos.y) {
                continue;
            }
        } else if (rowY < m_field.currentBallPos.y || rowY > winSize.height + 200.0f) {
            continue;
        }
        eng::Sprite* ball = m_field.ballSprite(cell);
        if (ball == nullptr) {
            continue;
        }
        const eng::Vec2 q = ball->getPosition();
        if ((q - b).length() >= D) {
            continue;
        }
        // Once the shot has landed, the rest of the scan only collects the balls it touched, for the push.
        if (landed) {
            addTouchedCell(cell);
            continue;
        }
        // The shot is used up before the blast, and the scan stops because the blast changes the
        // board it is walking over.
        if (m_shooter.shotValue == kBallBombShot) {
            if (m_shooter.shot != nullptr) {
                m_shooter.shot->removeFromParentAndCleanup(true);
                m_shooter.shot = nullptr;
            }
            m_items->removeBombBallsByBombItem(cell);
            return;
        }
        // The fire ball is not stopped: it pops each ball within reach and flies on, so one frame
        // may pop several.
        if (m_shooter.shotValue == kBallFire) {
            fireBallPops(cell, q);
            continue;
        }
        if (m_field.board.ballLogic[c] == kBallBomb) {
            if (m_shooter.shot != nullptr) {
                m_shooter.shot->removeFromParentAndCleanup(true);
                m_shooter.shot = nullptr;
            }
            m_specials->removeBombBalls(cell);
            m_field.removeBallSprite(cell);
            m_field.board.setBall(cell, 0);
            return;
        }
        // Hitting a coin collects it without stopping the shot, which goes on next frame. The scan
        // ends here because removeAllSeperateBalls may have taken other balls off the board.
        if (m_field.board.ballLogic[c] == kBallCoin) {
            m_cats->sendCoinToCounter(q);
            m_field.removeBallSprite(cell);
            m_field.board.setBall(cell, 0);
            removeAllSeperateBalls();
            return;
        }
        const int value = m_field.board.ballLogic[c];
        // Plain water takes the colour of the shot and needs a colour ball to start. The other
        // water balls carry their own colour, which is their value less 7.
        if ((value >= kBallWaterFirst && value <= kBallWaterLast) ||
            (value == kBallWaterPlain && isColorBall(m_shooter.shotValue))) {
            m_specials->startWaterWave(cell, value == kBallWaterPlain ? m_shooter.shotValue : value - 7);
        }
        addTouchedCell(cell);
        if (m_shooter.shot != nullptr) {
            const int n =
                getNearestValue(cell, toPoint(q), toPoint(b), [this](int m) { return m_field.hasBallSprite(m); });
            // If there is no free cell beside this ball, the shot stays in flight and the scan
            // tries the next ball it touches.
            if (n >= 0 && n < BubbleBoard::kCells) {
                landShot(n, b, false);
                landed = true;
            }
        }
    }
    for (int i = 0; i < m_shooter.touchedCellCount; ++i) {
        // Sprites are looked up again by cell, since landShot may already have removed some of the
        // touched balls.
        eng::Sprite* ball = m_field.ballSprite(m_shooter.touchedCells[static_cast<size_t>(i)]);
        if (ball != nullptr) {
            moveTopNextBall(ball, b, m_shooter.shotVelocity.length(),
                            getDegreeTwoPoints(toPoint(b), toPoint(ball->getPosition())), 3);
        }
    }
}

void BubbleGame::fireBallPops(int cell, eng::Vec2 q) {
    const size_t c = static_cast<size_t>(cell);
    showBallEffect2(q);
    showGetScoreLabelTTF(14, q);
    m_cats->catHitProcess(cell, q);
    m_specials->hexBallProcess(cell);
    // The kind is read from ballGrid and its effect started before the cell is emptied below;
    // afterwards there would be nothing left to tell a coin from a bomb.
    if (m_field.board.ballGrid[c] == kBallCoin) {
        m_cats->sendCoinToCounter(q);
    } else if (m_field.board.ballGrid[c] == kBallLightning) {
        m_specials->startLightning(cell, true, true);
    } else if (m_field.board.ballGrid[c] == kBallBomb) {
        m_specials->removeBombBalls(cell);
    }
    m_field.removeBallSprite(cell);
    m_field.board.setBall(cell, 0);
    // Runs once the cell is empty, so balls that hung on this one fall right away. They earn 7
    // points each, the ball hit directly 14.
    removeAllSeperateBalls();
    addPoints(14);
}

void BubbleGame::topLanding(eng::Vec2 b) {
    const int k = topLandingColumn(b.x, m_field.geometry.gridLeftX, m_field.geometry.ballSize);
    // Cells of row 0 are numbered from 0, so the column is also the cell number. If it is taken,
    // the search starts from its centre: with a left edge of 25 and balls of 50, column 3 lies at
    // 25 + 3 x 50 = 175.
    int n = k;
    if (m_field.hasBallSprite(n)) {
        const eng::Vec2 centre(m_field.geometry.gridLeftX + static_cast<float>(k) * m_field.geometry.ballSize,
                               m_field.geometry.gridTopY);
        n = getNearestValue(n, toPoint(centre), toPoint(b), [this](int m) { return m_field.hasBallSprite(m); });
    }
    // With no free cell near the top, the ball flies on and is tried again next frame.
    if (n < 0) {
        return;
    }
    // A bomb shot that met nothing stays at the top as a bomb ball, which goes off when a later
    // shot hits it. The value must change first because landShot uses it for both picture and
    // board.
    if (m_shooter.shotValue == kBallBombShot) {
        m_shooter.shotValue = kBallBomb;
    }
    landShot(n, b, true);
}

// Replaces the flying shot with a ball that belongs to the cell, enters it on the board and starts
// the colour search. The caller must pass a valid cell and have a shot in flight.
void BubbleGame::landShot(int cell, eng::Vec2 from, bool top) {
    eng::Sprite* ball = CommonUtiles::newSpriteWidth("bubble_" + std::to_string(m_shooter.shotValue) + ".png", from.x,
                                                     from.y, this, 1, true, 1.0f);
    // Whatever still carries the cell's tag has to go before the new ball gets it, so that a
    // lookup by tag finds one sprite.
    removeChildByTag(kBallTagBase + cell);
    ball->setTag(kBallTagBase + cell);
    const eng::Vec2 target = m_field.cellPosition(cell);
    // Matches the length of the moves below: one of 0.2 seconds at the top, or three of 0.1 at a
    // ball.
    const float settle = top ? 0.2f : 0.3f;
    // The board sinks while the ball settles, and a move to a fixed point does not follow it: the ball ends on its
    // cell as the board stands then.
    eng::CallFunc* onCell =
        eng::CallFunc::create([this, ball] { ball->setPosition(m_field.cellPosition(ball->getTag() - kBallTagBase)); });
    if (top) {
        ball->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, target), onCell));
    } else {
        // The ball overshoots by one frame of flight, springs back and then slides into its cell.
        ball->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, m_shooter.shotVelocity),
                                              eng::MoveBy::create(0.1f, m_shooter.shotVelocity * -1.0f),
                                              eng::MoveTo::create(0.1f, target), onCell));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(settle),
                                    eng::CallFunc::create([this] { removeChildByTag(kShotTag); })));
    // The shot is made almost invisible rather than removed, because its tag holds back the next
    // shot until the delayed call above takes it away.
    m_shooter.shot->setOpacity(1);
    m_shooter.shot = nullptr;
    m_shooter.landingCell = cell;
    // The board must hold the new ball before the search, which starts from this cell and counts
    // it as part of the group.
    m_field.board.setBall(cell, m_shooter.shotValue);
    removeSameColorBalls(cell);
}

// Passes a push on from ball to ball, up to three deep as scanBoard calls it. Each ball gets only
// the share that points its way: a strength of 30 at 60 degrees off gives 30 x cos 60 = 15, and
// that 15 is what its neighbours start from.
void BubbleGame::moveTopNextBall(eng::Node* ball, eng::Vec2 from, float strength, float angle, int depth) {
    // A ball already moving is left alone. This stops neighbours from pushing each other back and
    // forth, and keeps the ball that has just landed out of the push.
    if (ball == nullptr || depth < 1 || ball->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = ball->getPosition();
    const float a = getDegreeTwoPoints(toPoint(from), toPoint(p));
    if (std::fabs(angle - a) >= 90.0f) {
        return;
    }
    const float k = static_cast<float>(strength * std::cos((angle - a) * kPi / 180.0));
    const eng::Vec2 push = eng::Vec2(std::cos(radians(a)), std::sin(radians(a))) * k;
    // The way back is the exact opposite of the push, so the ball ends where it would have been
    // without it.
    ball->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, push), eng::MoveBy::create(0.1f, push * -1.0f)));
    const int cell = ball->getTag() - kBallTagBase;
    for (int direction = 0; direction < 6; ++direction) {
        const int m = BubbleBoard::getNextBallWithDirection(cell, direction);
        if (eng::Sprite* neighbour = m_field.ballSprite(m)) {
            // Neighbours are pushed away from p, this ball's place before its own move.
            moveTopNextBall(neighbour, p, k, a, depth - 1);
        }
    }
}
