/*
 * Runs the shared BubbleGame with the rules from bubbleLevelMode().
 */
#include "game/bubble/GameScene.h"

eng::Scene* GameScene::scene() {
    return Screen_Template::createScene<GameScene>();
}

GameScene::GameScene() : BubbleGame(bubbleLevelMode()) {}
