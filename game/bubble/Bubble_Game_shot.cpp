// The player's side of the bubble games: aiming, the dotted aim line, swapping, firing, the collision check, snapping
// into a free cell and the elastic push on the balls around.
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/bubble/BubbleSnap.h"
#include "game/bubble/Bubble_Game.h"
#include "game/bubble/CommonUtiles.h"

namespace {

// Shared by the degree and radian conversions in this file, among them radians(), getMovingValue
// and the cosine in moveTopNextBall.
constexpr double kPi = 3.141592;
constexpr float kShotSpeed = 30.0f;  // fScaleN units per frame
// Half the side of the square around the waiting ball that counts as a swap tap. Both axes scale
// it by fScaleX, so the area stays square on any screen shape.
constexpr float kSwapHalfSide = 40.0f;
constexpr float kHintSeconds = 0.1f;
// The key ties schedule in drawHintLine to unschedule in removeHintLine, so both must use this
// constant.
constexpr const char* kHintTimer = "onHintMoveTimer";

BubblePoint toPoint(eng::Vec2 v) {
    return {v.x, v.y};
}

float radians(float degrees) {
    return static_cast<float>(degrees * kPi / 180.0);
}

// Gives the item number for a special ball, or -1 for any other value. It is worked out again
// whenever currentValue changes, in swapWaitingBalls and in fire.
int loadedItemFor(int value) {
    switch (value) {
        case kBallRainbow: return 4;
        case kBallBombShot: return 2;
        case kBallFire: return 6;
        default: return -1;
    }
}

}  // namespace

// Has two results: it stores the velocity of a shot towards the touch in shotVelocity and returns
// the cannon's rotation in degrees, 0 for straight up and positive to the right. With dx = dy the
// arctangent is 45, so the result is 90 - 45 = 45; with dx = -dy it is |-45| - 90 = -45.
float Bubble_Game::getMovingValue(eng::Vec2 touch) {
    const float dx = touch.x - currentBallPos.x;
    const float dy = touch.y - currentBallPos.y;
    float len = std::sqrt(dx * dx + dy * dy);
    // A touch exactly on the ball would divide by zero; with 1 the velocity simply becomes zero.
    if (len == 0.0f) {
        len = 1.0f;
    }
    // Dividing by the length gives each shot the same speed however far the touch is. The absolute
    // value keeps the vertical part upwards, even for a touch below the ball.
    shotVelocity = {dx * kShotSpeed * fScaleN / len, std::fabs(dy * kShotSpeed * fScaleN / len)};
    const float vx = shotVelocity.x;
    const float vy = shotVelocity.y;
    if (vx > 0.0f) {
        return static_cast<float>(90.0 - std::atan(vy / vx) * 180.0 / kPi);
    }
    if (vx < 0.0f) {
        return static_cast<float>(std::fabs(std::atan(vy / vx) * 180.0 / kPi) - 90.0);
    }
    // A zero vx would make vy / vx a division by zero, so a vertical aim gets its own result.
    return 0.0f;
}

// Sorts a press by priority: shop button, then the swap area below the shooter line, then the tool
// in hand, and last the aim line. Nothing is fired here; firing waits for onTouchesEnded.
bool Bubble_Game::onTouchesBegan(eng::Touch*, eng::Event*) {
    if (Resume_Value) {
        return true;
    }
    const eng::Vec2 p = Touch_Point;
    // A running action or partial opacity makes the button deaf, so a quick second tap can't queue
    // openShop twice.
    if (m_shopButton->getBoundingBox().containsPoint(p) && m_shopButton->getNumberOfRunningActions() == 0 &&
        m_shopButton->getOpacity() == 255) {
        eng::AudioEngine::getInstance().playEffect("tap button.mp3");
        m_shopButton->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.9f),
                                                      eng::ScaleTo::create(0.1f, 1.0f),
                                                      eng::CallFunc::create([this] { openShop(); })));
    }
    // The tap accepted above ends here as well, because its sequence is now running; without this
    // return it would go on to aim or swap.
    if (m_shopButton->getNumberOfRunningActions() > 0) {
        return true;
    }
    const float rotation = getMovingValue(p);
    // At or below this line a press never aims. It can only arm the swap, which is carried out
    // when the finger lifts inside the same square.
    if (p.y <= shooterLineY) {
        if (std::fabs(p.x - nextBallPos.x) < kSwapHalfSide * fScaleX &&
            std::fabs(p.y - nextBallPos.y) < kSwapHalfSide * fScaleX) {
            swapArmed = true;
        }
        return true;
    }
    // Each tool mode puts its own cursor sprite under the finger. The tag matters: onTouchesEnded
    // looks for it to decide whether the tool may be used.
    if (itemMode == 5) {
        CommonUtiles::newSpriteWidth("bubble_36.png", p.x, p.y, this, 5, true, 1.0f)->setTag(kRemoverCursorTag);
    } else if (itemMode == 3) {
        eng::Sprite* brush = CommonUtiles::newSpriteWidth("bubble_34.png", p.x + 15.0f * fScaleX,
                                                          p.y - 15.0f * fScaleX, this, 5, true, 1.0f);
        brush->setAnchorPoint({0.7f, 0.3f});
        brush->setTag(kBrushCursorTag);
    } else if (itemMode == 1) {
        eng::Sprite* hammer = CommonUtiles::newSpriteWidth("bubble_32.png", p.x + 25.0f * fScaleX,
                                                           p.y - 25.0f * fScaleX, this, 5, true, 1.0f);
        hammer->setAnchorPoint({1.0f, 0.0f});
        hammer->setTag(kHammerCursorTag);
    } else if (aimLineOn) {
        drawHintLine(p);
        m_cannon->setRotation(rotation);
    }
    return true;
}

void Bubble_Game::onTouchesMoved(eng::Touch*, eng::Event*) {
    if (Resume_Value || m_shopButton->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = Touch_Point;
    const float rotation = getMovingValue(p);
    // With a tool in hand the finger drags the cursor, so neither the aim line nor the cannon
    // follows it.
    if (itemMode == 5 || itemMode == 3 || itemMode == 1) {
        onToolMoved(p);
        return;
    }
    // Dropping to the shooter line or lower takes the dots away, and lifting the finger there
    // fires nothing, so a player can cancel a shot this way.
    if (aimLineOn && !swapArmed && p.y > shooterLineY) {
        drawHintLine(p);
        m_cannon->setRotation(rotation);
    } else {
        removeHintLine();
    }
}

// Finishes what the press began, in a fixed order: an armed swap first, then a tool, then a shot.
// Each of the first two returns, so one release never does two things.
void Bubble_Game::onTouchesEnded(eng::Touch*, eng::Event*) {
    if (Resume_Value || m_shopButton->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = Touch_Point;
    removeHintLine();
    if (swapArmed) {
        // Both press and release must fall in the square. A release outside it only disarms the
        // swap and doesn't fire.
        if (std::fabs(p.x - nextBallPos.x) < kSwapHalfSide * fScaleX &&
            std::fabs(p.y - nextBallPos.y) < kSwapHalfSide * fScaleX) {
            swapWaitingBalls();
        }
        swapArmed = false;
        return;
    }
    boardSettled = false;
    if (itemMode == 5 || itemMode == 3 || itemMode == 1) {
        const int cursorTag = itemMode == 5 ? kRemoverCursorTag : itemMode == 3 ? kBrushCursorTag : kHammerCursorTag;
        // No cursor means that the press did not place one, for instance because it began below
        // the shooter line. The tool then stays in hand and itemMode is kept.
        if (getChildByTag(cursorTag) == nullptr) {
            return;
        }
        // itemMode is reset before setBottomItemState runs, so the number has to be saved first.
        const int item = itemMode;
        onToolReleased(p);
        itemMode = -1;
        setBottomItemState(item);
        return;
    }
    // A node tagged kShotTag stays in the scene until the last shot has settled, so this test
    // allows one shot at a time. Level games ignore shotsLeft; the other mode needs at least one.
    if (gameReady && !fastDropping && p.y > shooterLineY && getChildByTag(kShotTag) == nullptr &&
        (m_table.levelGame || shotsLeft >= 1)) {
        fire(p);
    }
}

void Bubble_Game::swapWaitingBalls() {
    CommonUtiles::playBtnClkSound(5);
    // The cannon gets the picture of nextValue because that ball becomes the current one below.
    showBallImage(m_cannonBall, waitingBallValue(nextValue));
    // Both nodes are fetched before either tag changes. After the first retagging two nodes would
    // carry kNextBallTag, and a lookup could return the wrong one.
    auto* current = getChildByTag(kCurrentBallTag);
    auto* next = getChildByTag(kNextBallTag);
    if (current != nullptr) {
        // A slide from generateNextBall may still be running and would drag the ball back to its
        // old place.
        current->stopAllActions();
        reorderChild(current, 1);
        current->setTag(kNextBallTag);
        current->setPosition(nextBallPos);
    }
    if (next != nullptr) {
        next->stopAllActions();
        reorderChild(next, -1);
        next->setTag(kCurrentBallTag);
        next->setPosition(currentBallPos);
    }
    std::swap(currentValue, nextValue);
    loadedItem = loadedItemFor(currentValue);
}

// Moves the queue up by one and launches the front ball. With current 3 and next 5, the shot is 3,
// current becomes 5 and next is newly dealt. shotValue must be taken first, since currentValue is
// overwritten two lines later.
void Bubble_Game::fire(eng::Vec2 touch) {
    shotValue = currentValue;
    board.getBallTypes();
    currentValue = nextValue;
    nextValue = dealBall();
    // Sets shotVelocity from the release point, which may differ from the last point aimed at; the
    // returned angle isn't needed.
    getMovingValue(touch);
    generateShootBall();
    generateNextBall();
    loadedItem = loadedItemFor(currentValue);
    if (bossActive) {
        ++bossShotCount;
        bossThrowDone = false;
    }
    if (!m_table.levelGame) {
        setBallCountValue(shotsLeft - 1);
    }
}

// Creates the flying ball at the cannon. Setting m_shot wakes checkCollisionTimer, and the tag
// holds back further shots until landShot has it removed.
void Bubble_Game::generateShootBall() {
    shotValue = waitingBallValue(shotValue);
    CommonUtiles::playBtnClkSound(13);
    m_shot = CommonUtiles::newSpriteWidth("bubble_" + std::to_string(shotValue) + ".png", currentBallPos.x,
                                          currentBallPos.y, this, 1, true, 1.0f);
    m_shot->setTag(kShotTag);
}

// Shows the queue moving up with the same two sprites: the current one jumps to the next ball's
// place with its new picture and slides to the cannon, while the next one slides in from beyond
// the left edge. When a sprite is missing, it is created in place without a slide.
void Bubble_Game::generateNextBall() {
    currentValue = waitingBallValue(currentValue);
    nextValue = waitingBallValue(nextValue);
    const float firstMove = m_table.levelGame ? 0.1f : 0.15f;
    auto* current = dynamic_cast<eng::Sprite*>(getChildByTag(kCurrentBallTag));
    const std::string currentImage = "bubble_" + std::to_string(currentValue) + ".png";
    if (current != nullptr) {
        current->setPosition(nextBallPos);
        current->setTexture(currentImage);
        // The slide stops 20 units to the left of the target and covers the rest in its own 0.1 s
        // step.
        current->runAction(eng::Sequence::create(
            eng::MoveTo::create(firstMove, {currentBallPos.x - 20.0f * fScaleX, currentBallPos.y}),
            eng::MoveTo::create(0.1f, currentBallPos)));
    } else {
        const float y = m_table.levelGame ? currentBallPos.y + 50.0f : currentBallPos.y;
        current = CommonUtiles::newSpriteWidth(currentImage, currentBallPos.x, y, this, -1, true, 1.0f);
        current->setTag(kCurrentBallTag);
    }
    auto* next = dynamic_cast<eng::Sprite*>(getChildByTag(kNextBallTag));
    const std::string nextImage = "bubble_" + std::to_string(nextValue) + ".png";
    if (next != nullptr) {
        next->setPosition(-60.0f * fScaleX, nextBallPos.y);
        next->setTexture(nextImage);
        next->runAction(eng::Sequence::create(
            eng::MoveTo::create(firstMove, {nextBallPos.x - 20.0f * fScaleX, nextBallPos.y}),
            eng::MoveTo::create(0.1f, nextBallPos)));
    } else {
        next = CommonUtiles::newSpriteWidth(nextImage, nextBallPos.x, nextBallPos.y, this, 3, true, 1.0f);
        next->setTag(kNextBallTag);
    }
    if (m_cannonBall != nullptr) {
        m_cannonBall->setTexture(currentImage);
    }
}

// --- Aim line ---

void Bubble_Game::removeHintLine() {
    // Goes through the whole tag range, because a line cut short by a ball or by the grid top
    // leaves tags unused.
    for (int tag = kAimDotTagBase; tag <= kAimDotTagLast; ++tag) {
        removeChildByTag(tag);
    }
    // Without dots the timer would run on for nothing, and drawHintLine schedules it afresh.
    unschedule(kHintTimer);
}

namespace {

// Whether a ball of the board lies closer than 0.6 ball to the point.
bool nearBoardBall(const Bubble_Game& game, eng::Vec2 p) {
    const float limit = 0.6f * game.geometry.ballSize;
    // Tests ballLogic instead of sprites, so a ball already cleared there no longer blocks the
    // dots while its sprite waits to be removed.
    for (int cell = 0; cell < BubbleBoard::kCells; ++cell) {
        if (game.board.ballLogic[static_cast<size_t>(cell)] > 0 && (game.cellPosition(cell) - p).length() < limit) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Rebuilds the dotted line from scratch for each touch position, then starts a timer that lets the
// dots creep along it.
void Bubble_Game::drawHintLine(eng::Vec2 touch) {
    removeHintLine();
    const float a = getDegreeTwoPoints(toPoint(currentBallPos), toPoint(touch));
    // Too flat an aim gets no line. The old dots are already gone by now, and aimAngle keeps its
    // last value.
    if (a < 30.0f || a > 165.0f) {
        return;
    }
    aimAngle = a;
    // Values above 7 borrow the picture of colour 1, for the dots and for the cannon ball.
    const int color = currentValue > 7 ? 1 : currentValue;
    showBallImage(m_cannonBall, color);
    const float step = 15.0f * fScaleX;
    // The side walls are upright, so a bounce flips only the sign of sx; sy stays the same and the
    // height is simply i * sy.
    float sx = step * std::cos(radians(a));
    const float sy = step * std::sin(radians(a));
    float x = currentBallPos.x;
    float d = a;
    const float left = geometry.gridLeftX;
    const float right = winSize.width - geometry.gridLeftX;
    const std::string image = "hint" + std::to_string(color) + ".png";
    for (int i = 0; i < kAimDots; ++i) {
        eng::Sprite* dot = CommonUtiles::newSpriteWidth(image, x, currentBallPos.y + static_cast<float>(i) * sy, this,
                                                        1, true, 1.0f);
        dot->setTag(kAimDotTagBase + i);
        dot->setRotation(d);
        x += sx;
        if (x > right) {
            // Mirrors the overshoot at the wall: with right = 600, an x of 608 becomes 592, and a
            // heading of 60 degrees becomes 120.
            x = 2.0f * right - x;
            sx = -sx;
            d = 180.0f - d;
        }
        if (x < left) {
            x = 2.0f * left - x;
            sx = -sx;
            d = 180.0f - d;
        }
        // The dot that reaches a ball or passes the top of the grid is dropped and ends the line.
        // It must exist first, as its own position is tested.
        if (nearBoardBall(*this, dot->getPosition()) || dot->getPositionY() > geometry.gridTopY) {
            dot->removeFromParentAndCleanup(true);
            break;
        }
    }
    schedule(
        [this](float) {
            // The walls are worked out again because the lambda captures only this; the locals of
            // drawHintLine are gone when it runs.
            const float left = geometry.gridLeftX;
            const float right = winSize.width - geometry.gridLeftX;
            for (int i = 0; i < kAimDots; ++i) {
                eng::Node* dot = getChildByTag(kAimDotTagBase + i);
                if (dot == nullptr) {
                    continue;
                }
                // Each dot carries its heading in its rotation, so after a bounce it needs no
                // other state between ticks.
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
                // A dot that meets a ball starts over at the cannon with the original angle, which
                // keeps the line flowing.
                if (nearBoardBall(*this, p)) {
                    dot->setPosition(currentBallPos);
                    dot->setRotation(aimAngle);
                }
            }
        },
        kHintSeconds, kHintTimer);
}

// --- Collision check ---

void Bubble_Game::checkCollisionTimer(float) {
    // m_shot is null between shots, so the check costs nothing then.
    if (Resume_Value || m_shot == nullptr) {
        return;
    }
    const eng::Vec2 b = m_shot->getPosition();
    // Both results belong to one check. Without the reset, cells touched in an earlier frame would
    // be pushed again.
    landingCell = -1;
    touchedCellCount = 0;
    // In level games a shot well above the grid sticks to the top. The fire ball is left out and
    // flies on, since it never lands.
    if (m_table.levelGame && b.y > geometry.gridTopY + 200.0f && shotValue != kBallFire) {
        topLanding(b);
        return;
    }
    if (m_table.levelGame && bossCollision(b)) {
        return;
    }
    scanBoard(b);
}

// When the array is full the newest cell replaces the last entry, so the index can't run past the
// end.
void Bubble_Game::addTouchedCell(int cell) {
    if (touchedCellCount < static_cast<int>(touchedCells.size())) {
        touchedCells[static_cast<size_t>(touchedCellCount++)] = cell;
    } else {
        touchedCells.back() = cell;
    }
}

// Compares the shot with each ball in reach and lets the first contact decide: blow up, burn
// through, collect or land. Only after a landing does the scan go on to gather the other balls
// touched, which are then pushed.
void Bubble_Game::scanBoard(eng::Vec2 b) {
    const float D = geometry.ballSize;
    bool landed = false;
    for (int cell = BubbleBoard::kCells - 1; cell >= 0; --cell) {
        const size_t c = static_cast<size_t>(cell);
        const float rowY = geometry.rowCenterY(BubbleBoard::rowOf(cell));
        if (m_table.levelGame) {
            if (board.ballLogic[c] <= 0 || rowY < currentBallPos.y) {
                continue;
            }
        } else if (rowY < currentBallPos.y || rowY > winSize.height + 200.0f) {
            continue;
        }
        eng::Sprite* ball = ballSprite(cell);
        if (ball == nullptr) {
            continue;
        }
        // Uses the sprite's position, not the cell centre, so a ball in motion is hit where the
        // player sees it.
        const eng::Vec2 q = ball->getPosition();
        if ((q - b).length() >= D) {
            continue;
        }
        // Once the shot has landed, the rest of the scan only collects the balls it touched, for the push.
        if (landed) {
            addTouchedCell(cell);
            continue;
        }
        if (shotValue == kBallBombShot) {
            // The pointer is cleared along with the sprite, so the next check finds no shot
            // instead of a removed node.
            if (m_shot != nullptr) {
                m_shot->removeFromParentAndCleanup(true);
                m_shot = nullptr;
            }
            removeBombBallsByBombItem(cell);
            return;
        }
        // The fire ball isn't used up: it pops this ball and the scan continues, so several can go
        // in one frame.
        if (shotValue == kBallFire) {
            fireBallPops(cell, q);
            continue;
        }
        if (board.ballLogic[c] == kBallBomb) {
            if (m_shot != nullptr) {
                m_shot->removeFromParentAndCleanup(true);
                m_shot = nullptr;
            }
            removeBombBalls(cell);
            removeBallSprite(cell);
            board.setBall(cell, 0);
            return;
        }
        // The coin is collected but m_shot is left alone, so the shot flies on and can land in a
        // later frame.
        if (board.ballLogic[c] == kBallCoin) {
            sendCoinToCounter(q);
            removeBallSprite(cell);
            board.setBall(cell, 0);
            removeAllSeperateBalls();
            return;
        }
        const int value = board.ballLogic[c];
        // Coloured water holds its colour as value - 7, while plain water takes the colour of the
        // shot and ignores special shots. This comes before landShot, which goes on to look for a
        // group of the same colour.
        if ((value >= kBallWaterFirst && value <= kBallWaterLast) ||
            (value == kBallWaterPlain && isColorBall(shotValue))) {
            startWaterWave(cell, value == kBallWaterPlain ? shotValue : value - 7);
        }
        addTouchedCell(cell);
        if (m_shot != nullptr) {
            // The lambda reports occupied cells, so the search picks a free one near the contact.
            // If none is found the shot stays in flight, and the next ball touched gets its try.
            const int n = getNearestValue(cell, toPoint(q), toPoint(b), [this](int m) { return hasBallSprite(m); });
            if (n >= 0 && n < BubbleBoard::kCells) {
                landShot(n, b, false);
                landed = true;
            }
        }
    }
    // The push waits until the scan is over, so that moving balls can't affect the distance tests.
    // A touched ball may have been removed by the landing, hence the null check.
    for (int i = 0; i < touchedCellCount; ++i) {
        eng::Sprite* ball = ballSprite(touchedCells[static_cast<size_t>(i)]);
        if (ball != nullptr) {
            moveTopNextBall(ball, b, shotVelocity.length(),
                            getDegreeTwoPoints(toPoint(b), toPoint(ball->getPosition())), 3);
        }
    }
}

// Pops one ball in the fire ball's path. The value in ballGrid is read for hex balls and for coin,
// lightning and bomb effects, so the cell may be cleared only after them.
void Bubble_Game::fireBallPops(int cell, eng::Vec2 q) {
    const size_t c = static_cast<size_t>(cell);
    showBallEffect2(q);
    showGetScoreLabelTTF(14, q);
    if (m_table.levelGame) {
        catHitProcess(cell, q);
    }
    hexBallProcess(cell);
    if (board.ballGrid[c] == kBallCoin) {
        sendCoinToCounter(q);
    } else if (board.ballGrid[c] == kBallLightning) {
        startLightning(cell, true, true);
    } else if (board.ballGrid[c] == kBallBomb) {
        removeBombBalls(cell);
    }
    removeBallSprite(cell);
    board.setBall(cell, 0);
    removeAllSeperateBalls();
    addPoints(14);
}

void Bubble_Game::topLanding(eng::Vec2 b) {
    const int k = topLandingColumn(b.x, geometry.gridLeftX, geometry.ballSize);
    // The column is used directly as a cell number, which works because the top row holds the
    // first cells.
    int n = k;
    if (hasBallSprite(n)) {
        const eng::Vec2 centre(geometry.gridLeftX + static_cast<float>(k) * geometry.ballSize, geometry.gridTopY);
        n = getNearestValue(n, toPoint(centre), toPoint(b), [this](int m) { return hasBallSprite(m); });
    }
    // With no free cell near the top, the ball flies on and is tried again next frame.
    if (n < 0) {
        return;
    }
    // With no ball to blow up, the bomb shot stays on the board as an ordinary bomb. The change
    // must precede landShot, which takes picture and board value from shotValue.
    if (shotValue == kBallBombShot) {
        shotValue = kBallBomb;
    }
    landShot(n, b, true);
}

// Turns the flying shot into a board ball. It needs a live m_shot and a valid cell; both callers
// see to that.
void Bubble_Game::landShot(int cell, eng::Vec2 from, bool top) {
    eng::Sprite* ball = CommonUtiles::newSpriteWidth("bubble_" + std::to_string(shotValue) + ".png", from.x, from.y,
                                                     this, 1, true, 1.0f);
    // Any old sprite of the cell goes before the new one takes the tag; in the other order the new
    // ball could be removed.
    removeChildByTag(kBallTagBase + cell);
    ball->setTag(kBallTagBase + cell);
    const eng::Vec2 target = cellPosition(cell);
    // Matches the length of the moves below: 0.2 s at the top, or 3 * 0.1 = 0.3 s for the bounce.
    const float settle = top ? 0.2f : 0.3f;
    // The board sinks while the ball settles, and a move to a fixed point does not follow it: the ball ends on its
    // cell as the board stands then.
    eng::CallFunc* onCell = eng::CallFunc::create([this, ball] { ball->setPosition(cellPosition(ball->getTag() - kBallTagBase)); });
    if (top) {
        ball->runAction(eng::Sequence::create(eng::MoveTo::create(0.2f, target), onCell));
    } else {
        // The ball first overshoots by one velocity step and comes back, then slides into its
        // cell.
        ball->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, shotVelocity),
                                              eng::MoveBy::create(0.1f, shotVelocity * -1.0f),
                                              eng::MoveTo::create(0.1f, target), onCell));
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(settle),
                                    eng::CallFunc::create([this] { removeChildByTag(kShotTag); })));
    // The old shot is made almost invisible but keeps its tag until the delay ends, which holds
    // back the next shot meanwhile.
    m_shot->setOpacity(1);
    m_shot = nullptr;
    landingCell = cell;
    // The ball must be on the board before the search for its colour group, or it would not count.
    board.setBall(cell, shotValue);
    removeSameColorBalls(cell);
}

// Pushes a ball away from a point and back, then passes a weaker push to its neighbours. Depth 3
// reaches the touched ball, its neighbours and theirs. A ball with a running action is skipped,
// which also stops the push from travelling back to balls already moving.
void Bubble_Game::moveTopNextBall(eng::Node* ball, eng::Vec2 from, float strength, float angle, int depth) {
    if (ball == nullptr || depth < 1 || ball->getNumberOfRunningActions() > 0) {
        return;
    }
    const eng::Vec2 p = ball->getPosition();
    const float a = getDegreeTwoPoints(toPoint(from), toPoint(p));
    // At 90 degrees or more the ball lies sideways or behind the push, so the cosine would be zero
    // or negative.
    if (std::fabs(angle - a) >= 90.0f) {
        return;
    }
    // Only the part of the push along the line between the balls is passed on: strength 30 at 60
    // degrees off gives 30 * 0.5 = 15.
    const float k = static_cast<float>(strength * std::cos((angle - a) * kPi / 180.0));
    const eng::Vec2 push = eng::Vec2(std::cos(radians(a)), std::sin(radians(a))) * k;
    // Equal moves out and back leave the ball where it was.
    ball->runAction(eng::Sequence::create(eng::MoveBy::create(0.1f, push), eng::MoveBy::create(0.1f, push * -1.0f)));
    const int cell = ball->getTag() - kBallTagBase;
    for (int direction = 0; direction < 6; ++direction) {
        const int m = BubbleBoard::getNextBallWithDirection(cell, direction);
        if (eng::Sprite* neighbour = ballSprite(m)) {
            moveTopNextBall(neighbour, p, k, a, depth - 1);
        }
    }
}
