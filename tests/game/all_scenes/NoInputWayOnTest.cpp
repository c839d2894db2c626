// A child who stops playing is never stuck: every scene the level map and the mini-game menu open, entered with
// 4, 1 and 0 lives and then left alone, either shows a level popup whose buttons lead on, leaves by itself, or
// waits for the child with its input open when it has no time limit. One ctest entry per row, so they run side by
// side.
//
// The countdown of a timed game is fast-forwarded: whenever it shows more than kCountdownShown seconds it is set
// back to that, so a 180 s turn runs out in a few seconds through the very same timeout path. Limits below are in
// that shortened time.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/PerPlayReset.h"
#include "game/app/PixelCollision.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/setting_panel.h"
#include "game/screens/LevelSceneTable.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/game/support/FindPanel.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/LaunchLayout.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

constexpr float kCountdownShown = 3.0f;
constexpr float kPollSeconds = 0.25f;
// The popup's buttons have slid in well before this.
constexpr float kPopupSettles = 1.5f;
// From a popup button's tap to the next scene running: the fade of the longest navigation.
constexpr float kButtonLeadsOnWithin = 3.0f;
constexpr float kGrace = 5.0f;

enum class Outcome {
    Popup,  // a level popup opens and a tap on one of its buttons changes the scene
    Waits,  // no time limit: the scene stays, no popup, input open
};

enum class Entry { House, Tile };

struct Row {
    Entry entry;
    int number;  // house 1..14 or tile tag 1..9
    int lives;
    Outcome outcome;
    float limit;  // seconds of the scene's own time limit (shortened countdown), before the grace
};

std::string rowName(const Row& row) {
    return std::string(row.entry == Entry::House ? "House" : "Tile") + std::to_string(row.number) + "Lives" +
           std::to_string(row.lives);
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << rowName(row);
}

// Scenes without a time limit are watched this long: past every entry sequence (the make-up's walk-in ends at 8 s)
// and a few hint cycles.
constexpr float kWaitWatch = 20.0f;

// Time limits, shortened countdown, per life: the turn's slide-in and first-tick delay plus kCountdownShown plus
// the gap to the next turn; the level-failed popup follows the last life 1 s later.
constexpr float kCakeTurn = 5.0f + kCountdownShown + 3.0f;
constexpr float kHiddenObjectTurn = 5.0f + kCountdownShown + 3.0f;
constexpr float kMemoryTurn = 5.0f + kCountdownShown + 3.0f;
constexpr float kJigsawTurn = 1.2f + kCountdownShown + 3.0f;

// The bubble challenge's board comes down by itself until it reaches the cannon.
constexpr float kBubbleDescent = 100.0f;

// The mini-game menu starts every game with four fresh lives, whatever the last play left.
float fourLives(float seconds) {
    return seconds * static_cast<float>(kFreshLives) + 1.0f;
}

std::vector<Row> everyRow() {
    std::vector<Row> rows;
    for (const int lives : {4, 1, 0}) {
        // Houses: the care scenes and the story modes have no clock, the level screens wait for a pick, and the
        // arcade games hover until the first tap.
        for (int house = 1; house <= 14; ++house) {
            rows.push_back({Entry::House, house, lives, Outcome::Waits, kWaitWatch});
        }
        const std::array<Row, 9> tiles = {{
            {Entry::Tile, 1, lives, Outcome::Popup, fourLives(kJigsawTurn)},
            {Entry::Tile, 2, lives, Outcome::Popup, fourLives(kMemoryTurn)},
            {Entry::Tile, 3, lives, Outcome::Popup, fourLives(kHiddenObjectTurn)},
            // The flying game and the runners do nothing until the first tap.
            {Entry::Tile, 4, lives, Outcome::Waits, kWaitWatch},
            {Entry::Tile, 5, lives, Outcome::Popup, fourLives(kCakeTurn)},
            {Entry::Tile, 6, lives, Outcome::Waits, kWaitWatch},
            // The block puzzle has neither a clock nor lives.
            {Entry::Tile, 7, lives, Outcome::Waits, kWaitWatch},
            {Entry::Tile, 8, lives, Outcome::Waits, kWaitWatch},
            {Entry::Tile, 9, lives, Outcome::Popup, kBubbleDescent},
        }};
        rows.insert(rows.end(), tiles.begin(), tiles.end());
    }
    return rows;
}

eng::Node* findNamed(eng::Node* node, const std::string& name) {
    if (node->getName() == name) {
        return node;
    }
    for (eng::Node* child : node->getChildren()) {
        if (eng::Node* found = findNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool onScreen(const eng::Node& node) {
    if (!node.isVisible()) {
        return false;
    }
    const eng::Vec2 centre = eng::test::Harness::centreOnScreen(node);
    return centre.x > 0.0f && centre.x < 1024.0f && centre.y > 0.0f && centre.y < 768.0f;
}

// The level popup's buttons that lead somewhere, on the screen.
std::vector<eng::Node*> popupButtonsShown(setting_panel& panel) {
    std::vector<eng::Node*> shown;
    const eng::Node* card = panel.getChildByName(setting_panel::kCardName);
    if (card == nullptr || card->getPosition() != eng::Vec2(512.0f, 384.0f)) {
        return shown;
    }
    for (const PopupButton button : {PopupButton::Replay, PopupButton::Menu, PopupButton::Next, PopupButton::Home}) {
        eng::Node* node = findNamed(&panel, setting_panel::popupButtonName(button));
        if (node != nullptr && onScreen(*node)) {
            shown.push_back(node);
        }
    }
    return shown;
}

class NoInputWayOnTest : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override {
        game_test::writeFirstRunDefaults();
        eng::Settings& store = eng::Settings::getInstance();
        for (int n = 1; n <= 15; ++n) {
            store.setBool("Main_Level_Open_" + std::to_string(n), true);
        }
        for (int n = 1; n <= kMiniGameCount; ++n) {
            store.setBool(miniGameOpenKey(n), true);
        }
        store.flush();
        // The bubble games lay their field out by the launch's layout.
        game_test::useLaunchLayout();
    }
    void TearDown() override { PixelCollision::destroyInstance(); }

    // The map's way in: its per-play reset, then the house's scene; the lives are what the play carries in.
    void enterHouse(int house, int lives) {
        Level_Screen::Reset_All_level();
        which_level = house;
        Yes_Open_MiniGame = false;
        total_life = lives;
        h.run(sceneFactoryForLevelKind(house)());
    }

    // The menu's way in: the real menu, paged to the tile and its tile tapped.
    void enterTile(int tag, int lives) {
        Level_Screen::Reset_All_level();
        which_level = kLastLevelKind;
        Yes_Open_MiniGame = true;
        total_life = lives;
        h.run(minigame_levelscreen::createScene());
        auto* menu = eng::test::mainLayer<minigame_levelscreen>(h.getScene());
        ASSERT_NE(menu, nullptr);
        h.advance(2.0f);
        const MiniGameTile* tile = miniGameTileOfTag(tag);
        ASSERT_NE(tile, nullptr);
        for (int page = 0; page < tile->page; ++page) {
            h.tap(menu->getNextButton());
            h.advance(1.5f);
        }
        h.tap(menu->getTile(tile->number));
        ASSERT_EQ(menu->getSelectedTag(), tag);
        h.advance(minigame_levelscreen::kGameStartDelay + minigame_levelscreen::kFadeSeconds + 0.2f);
        ASSERT_NE(h.getScene(), nullptr);
        ASSERT_EQ(eng::test::mainLayer<minigame_levelscreen>(h.getScene()), nullptr) << "the game has started";
    }

    bool hasLeft() const { return h.getScene() != m_entered || h.getDirector().isSceneChangePending(); }

    eng::test::Harness h;
    eng::Scene* m_entered = nullptr;
};

TEST_P(NoInputWayOnTest, APopupLeadsOnOrTheSceneWaitsWithInputOpen) {
    const Row& row = GetParam();
    if (row.entry == Entry::House) {
        enterHouse(row.number, row.lives);
    } else {
        ASSERT_NO_FATAL_FAILURE(enterTile(row.number, row.lives));
    }
    m_entered = h.getScene();
    const eng::Node* layer = m_entered->getChildren().empty() ? nullptr : m_entered->getChildren().front();
    const std::string sceneName = layer == nullptr ? "(empty)" : typeid(*layer).name();

    float elapsed = 0.0f;
    std::vector<eng::Node*> buttons;
    setting_panel* panel = nullptr;
    while (elapsed < row.limit + kGrace && !hasLeft()) {
        panel = game_test::findPanel(h.getScene());
        if (panel != nullptr) {
            if (panel->MiniGame_Time > kCountdownShown) {
                panel->MiniGame_Time = kCountdownShown;
            }
            buttons = popupButtonsShown(*panel);
            if (!buttons.empty()) {
                break;
            }
        }
        h.advance(kPollSeconds);
        elapsed += kPollSeconds;
    }

    if (row.outcome == Outcome::Waits) {
        EXPECT_FALSE(hasLeft()) << sceneName << " left by itself";
        EXPECT_TRUE(buttons.empty()) << sceneName << " opened a level popup after " << elapsed << " s";
        EXPECT_TRUE(h.getDirector().getEventDispatcher()->isEnabled()) << sceneName << " shut the child out";
        return;
    }
    if (hasLeft()) {
        return;
    }
    ASSERT_FALSE(buttons.empty()) << sceneName << " showed no popup and did not leave within " << row.limit + kGrace
                                  << " s (total_life " << total_life << ")";
    h.advance(kPopupSettles);
    buttons = popupButtonsShown(*panel);
    ASSERT_FALSE(buttons.empty()) << sceneName << ": the popup went away by itself";
    h.tap(buttons.front());
    h.advance(kButtonLeadsOnWithin);
    EXPECT_TRUE(hasLeft()) << sceneName << ": a tap on the popup's " << buttons.front()->getName() << " leads nowhere";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, NoInputWayOnTest, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<Row>& info) { return rowName(info.param); });

}  // namespace
