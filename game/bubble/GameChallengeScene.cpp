/*
 * Runs the shared BubbleGame with the rules that bubbleChallengeMode() supplies.
 */
#include "game/bubble/GameChallengeScene.h"

eng::Scene* GameChallengeScene::scene() {
    return Screen_Template::createScene<GameChallengeScene>();
}

GameChallengeScene::GameChallengeScene() : BubbleGame(bubbleChallengeMode()) {}
