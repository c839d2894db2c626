#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/screens/Level_Screen.h"
#include "tests/support/Harness.h"

namespace game_test {

// The child opens the house on the level map: the house is stored open, the map entered and past its lock, the
// world dragged leftwards (at most `passes` drags, `pauseSeconds` after each) until the door shows, and tapped.
inline void tapHouseOnMap(eng::test::Harness& h, int house, int passes, float pauseSeconds) {
    eng::Settings::getInstance().setBool("Main_Level_Open_" + std::to_string(house), true);
    eng::Settings::getInstance().flush();
    h.run(Level_Screen::createScene());
    auto* map = dynamic_cast<Level_Screen*>(h.getScene()->getChildren().front());
    ASSERT_NE(map, nullptr);
    h.advance(1.8f);
    const eng::Sprite* sprite = map->getHouse(house);
    const auto door = [sprite] {
        return sprite->convertToWorldSpace(
            {sprite->getContentSize().width * 0.5f, sprite->getContentSize().height * 0.25f});
    };
    for (int pass = 0; pass < passes && door().x > 900.0f; ++pass) {
        h.press(900, 300);
        for (float x = 800; x >= 300; x -= 100) {
            h.move(x, 300);
        }
        h.release(300, 300);
        if (pauseSeconds > 0.0f) {
            h.advance(pauseSeconds);
        }
    }
    ASSERT_GT(door().x, 100.0f);
    ASSERT_LT(door().x, 900.0f);
    h.tap(door());
}

}  // namespace game_test
