#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The same for a house anywhere on the map: the world is dragged from the screen's centre, against the way to the
// door, until the door is near the centre or the world's edge stops it (at most 12 drags); then the door is tapped,
// or, when it stays off the screen, the middle of what the screen shows of the house.
inline void tapHouseNearCentre(eng::test::Harness& h, int house) {
    eng::Settings::getInstance().setBool("Main_Level_Open_" + std::to_string(house), true);
    eng::Settings::getInstance().flush();
    h.run(Level_Screen::createScene());
    auto* map = dynamic_cast<Level_Screen*>(h.getScene()->getChildren().front());
    ASSERT_NE(map, nullptr);
    h.advance(1.8f);
    const eng::Sprite* sprite = map->getHouse(house);
    const eng::Size size = sprite->getContentSize();
    const auto door = [sprite, size] { return sprite->convertToWorldSpace({size.width * 0.5f, size.height * 0.25f}); };
    const eng::Vec2 centre(512, 384);
    const auto away = [&] { return door() - centre; };
    for (int pass = 0; pass < 12 && (std::abs(away().x) > 300.0f || std::abs(away().y) > 200.0f); ++pass) {
        // The world follows the finger.
        const eng::Vec2 step = away() * (-1.0f / 6.0f);
        h.press(centre.x, centre.y);
        for (int m = 1; m <= 6; ++m) {
            h.move(centre.x + step.x * static_cast<float>(m), centre.y + step.y * static_cast<float>(m));
        }
        h.release(centre.x + step.x * 6.0f, centre.y + step.y * 6.0f);
    }
    const eng::Rect screen(0.0f, 0.0f, 1024.0f, 768.0f);
    if (screen.containsPoint(door())) {
        h.tap(door());
        return;
    }
    const eng::Vec2 low = sprite->convertToWorldSpace(eng::Vec2::ZERO);
    const eng::Vec2 high = sprite->convertToWorldSpace({size.width, size.height});
    const float left = std::max(std::min(low.x, high.x), 0.0f);
    const float right = std::min(std::max(low.x, high.x), 1024.0f);
    const float bottom = std::max(std::min(low.y, high.y), 0.0f);
    const float top = std::min(std::max(low.y, high.y), 768.0f);
    ASSERT_LT(left, right) << "house " << house << " is off the screen";
    ASSERT_LT(bottom, top) << "house " << house << " is off the screen";
    h.tap((left + right) / 2.0f, (bottom + top) / 2.0f);
}

}  // namespace game_test
