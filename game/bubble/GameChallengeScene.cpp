#include "game/bubble/GameChallengeScene.h"

#include "engine/core/Log.h"

eng::Scene* GameChallengeScene::scene() {
    return Screen_Template::createScene<GameChallengeScene>();
}

GameChallengeScene::GameChallengeScene() : Screen_Template({}) {}

void GameChallengeScene::buildContent() {
    eng::log("GameChallengeScene is not built yet");
}
