/*
 * Checks that unlockBannerText returns the exact wording for the kinds that unlock a mini game and
 * a null pointer for the others tried, including -1 and 16.
 */
#include "game/app/UnlockBannerText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UnlockBannerText, TheEightKindsThatUnlockAMiniGame) {
    const std::pair<int, const char*> banners[] = {
        {2, "your jigsaw puzzle mini game is unlocked.."}, {4, "your memory match mini game is unlocked.."},
        {6, "your hidden object mini game is unlocked.."}, {8, "your flappy pony mini game is unlocked.."},
        {9, "your cake making mini game is unlocked.."},   {10, "your jump view mini game is unlocked.."},
        {12, "your block puzzle mini game is unlocked.."}, {13, "your race mini game is unlocked.."},
    };
    for (const auto& [kind, text] : banners) {
        // Has to stop the test on null, because building a std::string from a null pointer is
        // undefined.
        ASSERT_NE(unlockBannerText(kind), nullptr) << kind;
        EXPECT_EQ(std::string(unlockBannerText(kind)), text);
    }
    for (int kind : {-1, 0, 1, 3, 5, 7, 11, 14, 15, 16}) {
        EXPECT_EQ(unlockBannerText(kind), nullptr) << kind;
    }
}

}  // namespace
