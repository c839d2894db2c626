// The more-games panel and the full-screen promotion played on the virtual clock: the banner ad calls in order,
// the open marker, the store pages and the download button's tags.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/app/Globals.h"
#include "game/app/More_Game.h"
#include "tests/support/Harness.h"

namespace {

class More_GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        more = eng::create<More_Game>();
        h.runInNewScene(more);
    }

    // The banner requests sent to the ad SDK, in order.
    std::vector<std::string> bannerCalls() const {
        std::vector<std::string> calls;
        for (const eng::HostCall& call : h.getHostCalls()) {
            // Calls to other Java classes are left out, so the expected lists and counts below
            // concern the ad SDK alone.
            if (call.classPath == "com/brellix/sdk/brellixsdk") calls.push_back(call.methodName);
        }
        return calls;
    }

    eng::Node* node(const std::string& name) const { return h.findByName(name); }

    eng::test::Harness h;
    More_Game* more = nullptr;
};

TEST_F(More_GameTest, ThePanelSlidesUpHidesTheBannerAndABannerTapOpensItsStorePage) {
    EXPECT_EQ(node("MorePanel")->getPosition(), eng::Vec2(0, -1200));
    // The promotion starts at -1000 but is put at -1200 when it closes, as the end of the next
    // test shows; the panel uses -1200 both times.
    EXPECT_EQ(node("MorePromotion")->getPosition(), eng::Vec2(0, -1000));
    EXPECT_EQ(more->getOpenMarker(), More_Game::kClosedMarker);

    more->MoreAppOpen();
    EXPECT_TRUE(isPromotionOpen);
    EXPECT_EQ(more->getOpenMarker(), More_Game::kOpenMarker);
    // The flag and the marker change at once, while the panel needs time to slide; a quarter of a
    // second is enough for it to arrive.
    h.advance(0.25f);
    EXPECT_EQ(node("MorePanel")->getPosition(), eng::Vec2(0, 0));

    // This point lies on the banner of product 3. Opening its page leaves the panel open.
    h.tap(848, 380);
    ASSERT_EQ(h.getOpenedUrls().size(), 1u);
    EXPECT_EQ(h.getOpenedUrls()[0], More_Game::storePageUrl(3));
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    EXPECT_TRUE(h.logContains("Button clicked ENDED"));
    EXPECT_EQ(more->getOpenMarker(), More_Game::kOpenMarker);

    // A tap on the panel's background is taken by it and does nothing.
    h.tap(512, 600);
    EXPECT_EQ(h.getOpenedUrls().size(), 1u);

    h.tap(node("MorePanelClose"));
    EXPECT_FALSE(isPromotionOpen);
    EXPECT_EQ(more->getOpenMarker(), More_Game::kClosedMarker);
    h.advance(0.25f);
    EXPECT_EQ(node("MorePanel")->getPosition(), eng::Vec2(0, -1200));

    // Closing a panel that is already closed asks for the banner again, which is why
    // Show_Banner_Bottom is expected twice.
    more->MoreAppClose();
    EXPECT_EQ(bannerCalls(), (std::vector<std::string>{"hide_Banner", "Show_Banner_Bottom", "Show_Banner_Bottom"}));
}

TEST_F(More_GameTest, ThePromotionShowsOneProductWhosePageItsPictureAndDownloadButtonOpen) {
    // Before any promotion the download button names no product.
    more->MoreAppCall(node("PromotionDownload")->getTag() - More_Game::kDownloadTag);
    // The button's tag is kDownloadTag plus the product number. Before a promotion has been shown
    // the difference is no valid product, so no page opens.
    EXPECT_TRUE(h.getOpenedUrls().empty());

    std::set<int> tags;
    // The product changes from one showing to another, so forty showings are made to meet all
    // three. The tag is 100 plus the product: 101 to 103.
    for (int shown = 0; shown < 40; ++shown) {
        more->MP_FullAds();
        // Unlike MoreAppOpen, the full-screen promotion sets the marker but leaves this flag
        // false.
        EXPECT_FALSE(isPromotionOpen);
        EXPECT_EQ(more->getOpenMarker(), More_Game::kOpenMarker);
        const int tag = node("PromotionDownload")->getTag();
        ASSERT_GE(tag, 101);
        ASSERT_LE(tag, 103);
        tags.insert(tag);
        // Product 1 has its download button 20 points lower than the other two.
        EXPECT_EQ(node("PromotionDownload")->getPosition(), tag == 101 ? eng::Vec2(764, 64) : eng::Vec2(764, 84));
    }
    EXPECT_EQ(tags.size(), 3u);

    h.advance(0.25f);
    EXPECT_EQ(node("MorePromotion")->getPosition(), eng::Vec2(0, 0));
    // The page is worked out before the taps, from the product shown last: tag 102, for example,
    // means product 2.
    const std::string page = More_Game::storePageUrl(node("PromotionDownload")->getTag() - 100);
    h.tap(node("PromotionDownload"));
    h.tap(300, 500);  // the picture
    EXPECT_EQ(h.getOpenedUrls(), (std::vector<std::string>{page, page}));
    // Only the buttons sound.
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);

    h.tap(node("PromotionClose"));
    EXPECT_EQ(more->getOpenMarker(), More_Game::kClosedMarker);
    h.advance(0.25f);
    EXPECT_EQ(node("MorePromotion")->getPosition(), eng::Vec2(0, -1200));
    const std::vector<std::string> calls = bannerCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "Show_Banner_Bottom");
    // Forty showings send one banner request each and the close sends one more, which makes 41.
    EXPECT_EQ(calls.size(), 41u);
}

TEST_F(More_GameTest, StorePagesAreTheThreeSettingsAndNothingElse) {
    for (int product : {1, 2, 3}) EXPECT_FALSE(More_Game::storePageUrl(product).empty()) << product;
    EXPECT_NE(More_Game::storePageUrl(1), More_Game::storePageUrl(2));
    // Numbers on either side of 1 to 3 have an empty page, and MoreAppCall must then open nothing.
    for (int product : {0, 4, -1}) {
        more->MoreAppCall(product);
        EXPECT_TRUE(More_Game::storePageUrl(product).empty());
    }
    EXPECT_TRUE(h.getOpenedUrls().empty());
}

}  // namespace
