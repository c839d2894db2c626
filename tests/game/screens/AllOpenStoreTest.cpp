// The store the monkey starts from to reach every scene: the level map and the mini-game menu built on it show every
// house and every tile open, and the launch that follows keeps it.
#include "game/screens/AllOpenStore.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/FirstRunDefaults.h"
#include "game/app/Globals.h"
#include "game/app/MiniGameTiles.h"
#include "game/app/PixelCollision.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

class AllOpenStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
    }
    void TearDown() override { PixelCollision::destroyInstance(); }

    eng::test::Harness h;
};

TEST_F(AllOpenStoreTest, TheMapShowsEveryHouseOpenAndTheMenuEveryTile) {
    eng::Settings& store = eng::Settings::getInstance();
    ASSERT_FALSE(store.getBool(kFirstRunDoneKey));
    openEveryHouseAndMiniGame(store);
    // The launch writes no first-run progress over it, and the rest of that progress is there.
    EXPECT_TRUE(store.getBool(kFirstRunDoneKey));
    EXPECT_EQ(store.getInt("current_level", 0), 1);
    EXPECT_EQ(store.getInt("Spot_the_difference_1", 0), 1);

    h.run(Level_Screen::createScene());
    Level_Screen* map = mainLayer<Level_Screen>(h.getScene());
    ASSERT_NE(map, nullptr);
    for (int house = 1; house <= Level_Screen::kHouseCount; ++house) {
        EXPECT_EQ(map->getHouse(house)->getColor(), eng::Color3B::WHITE) << "house " << house;
    }

    h.run(minigame_levelscreen::createScene());
    minigame_levelscreen* menu = mainLayer<minigame_levelscreen>(h.getScene());
    ASSERT_NE(menu, nullptr);
    h.advance(0.3f);
    for (const MiniGameTile& tile : miniGameTiles()) {
        EXPECT_NE(menu->getTile(tile.number)->getColor(), eng::Color3B::GRAY) << "mini-game " << tile.number;
        EXPECT_FALSE(menu->getLock(tile.number)->isVisible()) << "mini-game " << tile.number;
    }
}

TEST_F(AllOpenStoreTest, AStoreWithProgressKeepsItAndOnlyOpensTheRest) {
    eng::Settings& store = eng::Settings::getInstance();
    store.setBool(kFirstRunDoneKey, true);
    store.setInt("Total_Coin", 250);
    store.setInt("Jigsaw_Maintain_4", 1);
    openEveryHouseAndMiniGame(store);
    EXPECT_EQ(store.getInt("Total_Coin", 0), 250);
    EXPECT_EQ(store.getInt("Jigsaw_Maintain_4", 0), 1);
    EXPECT_FALSE(store.getBool("MakeupTool_Unlock_1_1")) << "no first-run progress written over a store that has it";
    EXPECT_TRUE(store.getBool("Main_Level_Open_7"));
    EXPECT_TRUE(store.getBool(miniGameOpenKey(9)));
}

}  // namespace
