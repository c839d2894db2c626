// Where the special balls, the items, the cats, the coin balls and the boss meet the bubble scene: each hook hands
// its work to the collaborator that owns it.
#include "game/bubble/Bubble_Cats.h"
#include "game/bubble/Bubble_Game.h"
#include "game/bubble/Bubble_Items.h"
#include "game/bubble/Bubble_Specials.h"

// Passes calls on the scene straight through to the special-ball, item and cat objects it owns,
// with arguments and results unchanged. Each call runs to its end before returning, so the caller
// sees the board as the collaborator left it. None of the pointers is tested, so the three
// collaborators must exist before the first hook is called.
void Bubble_Game::hexBallProcess(int cell) {
    m_specials->hexBallProcess(cell);
}

void Bubble_Game::startWaterWave(int cell, int color) {
    m_specials->startWaterWave(cell, color);
}

void Bubble_Game::startBrokenGrowth(int cell) {
    m_specials->startBrokenGrowth(cell);
}

void Bubble_Game::startLightning(int cell, bool withFlush, bool showLine) {
    m_specials->startLightning(cell, withFlush, showLine);
}

void Bubble_Game::removeBombBalls(int cell) {
    m_specials->removeBombBalls(cell);
}

// Goes to the items object, not the special balls: the bomb shot keeps its own blast list,
// itemBombBalls, apart from bombBalls.
void Bubble_Game::removeBombBallsByBombItem(int cell) {
    m_items->removeBombBallsByBombItem(cell);
}

void Bubble_Game::onItemButton(int tag) {
    m_items->onItemButton(tag);
}

void Bubble_Game::onToolMoved(eng::Vec2 point) {
    m_items->onToolMoved(point);
}

void Bubble_Game::onToolReleased(eng::Vec2 point) {
    m_items->onToolReleased(point);
}

void Bubble_Game::setBottomItemState(int item) {
    m_items->setBottomItemState(item);
}

void Bubble_Game::catHitProcess(int cell, eng::Vec2 pos) {
    m_cats->catHitProcess(cell, pos);
}

void Bubble_Game::sendCoinToCounter(eng::Vec2 pos) {
    m_cats->sendCoinToCounter(pos);
}

// The result must reach the caller, since true means the shot has ended.
bool Bubble_Game::bossCollision(eng::Vec2 b) {
    return m_cats->bossCollision(b);
}

void Bubble_Game::bossShootBalls() {
    m_cats->bossShootBalls();
}

void Bubble_Game::onBoardDescended() {
    m_cats->onBoardDescended();
}

void Bubble_Game::buildBoss() {
    m_cats->buildBoss();
}

void Bubble_Game::placeCats() {
    m_cats->placeCats();
}
