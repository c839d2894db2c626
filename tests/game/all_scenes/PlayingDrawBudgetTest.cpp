// Draw calls while a child plays: every scene, and the bubble shooter's level game, played for a while by a seeded
// player that taps what it sees and now and then drags one thing onto another (which is how the care and puzzle
// games are played, and a tap above the cannon shoots). The most draw calls of any frame are held to 60, 30 in the
// bubble games.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "game/app/GameApplication.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/bubble/GameScene.h"
#include "tests/game/all_scenes/SceneList.h"
#include "tests/support/Harness.h"

namespace {

constexpr unsigned kPlayingBudget = 60;
constexpr unsigned kBubbleBudget = 30;
constexpr int kActions = 24;
// A child's pause between two gestures, in frames: 150 to 400 ms.
constexpr int kPauseLowFrames = 9;
constexpr int kPauseHighFrames = 24;
constexpr int kDragSteps = 8;
// What a child aims at: not the backgrounds, not specks.
constexpr float kSmallestTarget = 20.0f;
constexpr float kLargestTarget = 500.0f;

struct PlayedScene {
    std::string name;
    std::function<eng::Scene*()> make;
    unsigned budget;
};

void PrintTo(const PlayedScene& scene, std::ostream* out) {
    *out << scene.name;
}

std::vector<PlayedScene> playedScenes() {
    std::vector<PlayedScene> scenes;
    for (const all_scenes::SceneEntry& entry : all_scenes::everyScene()) {
        const bool bubble = entry.name == "MiniGameTile9";
        scenes.push_back({entry.name, entry.make, bubble ? kBubbleBudget : kPlayingBudget});
    }
    scenes.push_back({"BubbleLevelGame", &GameScene::scene, kBubbleBudget});
    return scenes;
}

bool shownOnScreen(const eng::Node& node) {
    for (const eng::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible() || at->getOpacity() == 0) {
            return false;
        }
    }
    return true;
}

// Centres of what a child may aim at: shown nodes of a finger's size or more, on the screen, outside the popup
// panel (its buttons leave the scene or stop the music, which is not playing it).
void collectTargets(eng::Node& node, std::vector<eng::Vec2>& targets) {
    if (dynamic_cast<setting_panel*>(&node) != nullptr || !node.isVisible()) {
        return;
    }
    const eng::Rect box = node.getParent() != nullptr
                              ? node.getParent()->getNodeToWorldTransform().transformRect(node.getBoundingBox())
                              : node.getBoundingBox();
    const eng::Rect screen(0.0f, 0.0f, 1024.0f, 768.0f);
    const bool fingerSized = std::min(box.size.width, box.size.height) >= kSmallestTarget &&
                             std::max(box.size.width, box.size.height) <= kLargestTarget;
    const eng::Vec2 centre(box.getMidX(), box.getMidY());
    if (fingerSized && screen.containsPoint(centre) && shownOnScreen(node)) {
        targets.push_back(centre);
    }
    for (eng::Node* child : node.getChildren()) {
        collectTargets(*child, targets);
    }
}

class PlayingDrawBudget : public ::testing::TestWithParam<PlayedScene> {
protected:
    void TearDown() override { PixelCollision::destroyInstance(); }

    // Runs the frames of one step and keeps the most draw calls of a frame drawn in the scene being played.
    void look() {
        if (h.getScene() == m_scene) {
            m_most = std::max(m_most, eng::Renderer::getInstance()->getDrawCallsLastFrame());
        }
    }

    void enter() {
        h.run(GetParam().make());
        h.advance(2.0f);
        m_scene = h.getScene();
    }

    void pause(int frameCount) {
        // Every third frame drawn: effects that come and go last longer than that.
        for (int i = 0; i < frameCount; i += 3) {
            h.frames(3);
            look();
        }
    }

    void gesture(const std::vector<eng::Vec2>& targets) {
        const eng::Vec2 from = targets[pick(targets.size())];
        if (uniform(0, 9) < 7) {
            h.press(from.x, from.y);
            look();
            h.release(from.x, from.y);
            look();
            return;
        }
        const eng::Vec2 to = targets[pick(targets.size())];
        h.press(from.x, from.y);
        look();
        for (int step = 1; step <= kDragSteps; ++step) {
            const float t = static_cast<float>(step) / kDragSteps;
            h.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
            look();
        }
        h.release(to.x, to.y);
        look();
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_player); }
    size_t pick(size_t count) { return static_cast<size_t>(uniform(0, static_cast<int>(count) - 1)); }

    GameApplication game;
    eng::test::Harness h;
    std::mt19937 m_player{7};
    eng::Scene* m_scene = nullptr;
    unsigned m_most = 0;
};

TEST_P(PlayingDrawBudget, MostDrawCallsOfAFrameStayWithinTheBudget) {
    ASSERT_TRUE(h.launch(game));
    enter();
    for (int action = 0; action < kActions; ++action) {
        // A button that leads elsewhere (a popup's next or retry) ends a turn; the child starts the scene again.
        if (h.getScene() != m_scene) {
            enter();
        }
        std::vector<eng::Vec2> targets;
        collectTargets(*h.getScene(), targets);
        if (!targets.empty()) {
            gesture(targets);
        }
        pause(uniform(kPauseLowFrames, kPauseHighFrames));
    }
    RecordProperty("most_draw_calls", static_cast<int>(m_most));
    std::printf("%s: at most %u draw calls a frame while playing\n", GetParam().name.c_str(), m_most);
    EXPECT_LE(m_most, GetParam().budget);
    EXPECT_GT(m_most, 0u) << "nothing was drawn while playing";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, PlayingDrawBudget, ::testing::ValuesIn(playedScenes()),
                         [](const ::testing::TestParamInfo<PlayedScene>& info) { return info.param.name; });

}  // namespace
