// The shared read-change-write steps on the stored coins and houses, on a store of its own.
#include <gtest/gtest.h>

#include <climits>

#include "engine/storage/Settings.h"
#include "game/app/StoredKeys.h"
#include "tests/support/TestFolder.h"

namespace {

class StoredKeysTest : public ::testing::Test {
protected:
    eng::test::TestFolder folder;
    // Declared after the folder, because members are built in order and destroyed in reverse: the
    // folder exists before the store opens in it and outlives it.
    eng::Settings store{folder.path()};
};

TEST_F(StoredKeysTest, SpendingTakesThePriceOnlyWhenTheTotalCoversIt) {
    struct Case {
        int held;
        int price;
        bool spent;
        int left;
    };
    // A price equal to the total is covered. A total above the cap counts as the cap, so INT_MAX
    // less 1 leaves kMaxStoredCoins - 1. A negative price is refused, since it would add coins.
    for (const Case& c :
         {Case{100, 100, true, 0}, Case{100, 30, true, 70}, Case{29, 30, false, 29}, Case{-50, 10, false, -50},
          Case{INT_MAX, 1, true, kMaxStoredCoins - 1}, Case{100, -5, false, 100}}) {
        SCOPED_TRACE(testing::Message() << c.held << " - " << c.price);
        store.setInt(kTotalCoinKey, c.held);
        EXPECT_EQ(spendStoredCoins(store, c.price), c.spent);
        EXPECT_EQ(store.getInt(kTotalCoinKey), c.left);
    }
}

TEST_F(StoredKeysTest, AHouseOpensUnderItsNumberedKeyAndNoOther) {
    EXPECT_FALSE(isHouseOpen(store, 3));
    openHouse(store, 3);
    EXPECT_TRUE(isHouseOpen(store, 3));
    EXPECT_TRUE(store.getBool("Main_Level_Open_3"));
    // 13 ends in the same digit as 3, yet it has a key of its own.
    EXPECT_FALSE(isHouseOpen(store, 13));
    EXPECT_EQ(storedKey(kMakeupToolUnlockKey, 10, 2), "MakeupTool_Unlock_10_2");
}

}  // namespace
