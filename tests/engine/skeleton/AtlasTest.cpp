#include "engine/skeleton/Atlas.h"

#include <gtest/gtest.h>

#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

TEST(AtlasTest, ReadsPagesAndRegionsWithTheirTextureCoordinates) {
    const std::string text =
        "\nfirst.png\nsize: 64,32\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: xy\n"
        "plain\n  rotate: false\n  xy: 8, 4\n  size: 16, 8\n  orig: 20, 10\n  offset: 2, 1\n  index: -1\n"
        "turned\n  rotate: true\n  xy: 32, 0\n  size: 8, 4\n  orig: 8, 4\n  offset: 0, 0\n  index: 3\n"
        "\nsecond.png\nsize: 16,16\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n"
        "bare\n  xy: 0, 0\n  size: 4, 4\n";
    const auto atlas = Atlas::parse(text, "two_pages.atlas");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->getPages().size(), 2u);
    EXPECT_EQ(atlas->getPages()[0].name, "first.png");
    EXPECT_EQ(atlas->getPages()[0].width, 64);
    EXPECT_FALSE(atlas->getPages()[0].linearFilter);
    EXPECT_TRUE(atlas->getPages()[0].repeatX && atlas->getPages()[0].repeatY);
    EXPECT_TRUE(atlas->getPages()[1].linearFilter);

    const AtlasRegion* plain = atlas->findRegion("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->pageIndex, 0);
    EXPECT_EQ(plain->originalWidth, 20);
    EXPECT_EQ(plain->offsetY, 1);
    EXPECT_FLOAT_EQ(plain->u, 8.0f / 64);
    EXPECT_FLOAT_EQ(plain->v, 4.0f / 32);
    EXPECT_FLOAT_EQ(plain->u2, 24.0f / 64);
    EXPECT_FLOAT_EQ(plain->v2, 12.0f / 32);

    // A turned region occupies its height across the page and its width down it.
    const AtlasRegion* turned = atlas->findRegion("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->index, 3);
    EXPECT_FLOAT_EQ(turned->u2, 36.0f / 64);
    EXPECT_FLOAT_EQ(turned->v2, 8.0f / 32);

    const AtlasRegion* bare = atlas->findRegion("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->pageIndex, 1);
    EXPECT_EQ(bare->originalWidth, 4) << "orig defaults to the packed size";
    EXPECT_EQ(atlas->findRegion("absent"), nullptr);
}

TEST(AtlasTest, RefusesTextWithoutAUsablePage) {
    const struct {
        const char* text;
        const char* log;
    } cases[] = {
        {"", "no page"},
        {"\npage.png\nformat: RGBA8888\nregion\n  xy: 0, 0\n", "no valid 'size'"},
        {"\npage.png\nsize: wide, tall\n", "expects two integers"},
    };
    for (const auto& c : cases) {
        test::LogCapture log;
        EXPECT_EQ(Atlas::parse(c.text, "bad.atlas"), nullptr) << c.text;
        EXPECT_TRUE(log.contains("bad.atlas")) << c.text;
        EXPECT_TRUE(log.contains(c.log)) << c.text;
    }
}

TEST(AtlasTest, BadRegionValuesAreLoggedAndDefaulted) {
    test::LogCapture log;
    const auto atlas = Atlas::parse("\np.png\nsize: 8,8\nr\n  xy: 1\n  size: 4, 4\n", "odd.atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->findRegion("r")->x, 0);
    EXPECT_TRUE(log.contains("odd.atlas:5"));
}

TEST(AtlasTest, NumbersBeyondAnyTextureAreRefused) {
    test::LogCapture log;
    const auto atlas = Atlas::parse("p.png\nsize: 64, 64\nr\n  xy: 2147483647, 2147483647\n  size: 2147483647, 1\n",
                                    "huge.atlas");
    ASSERT_NE(atlas, nullptr);
    const AtlasRegion* region = atlas->findRegion("r");
    EXPECT_EQ(region->x, 0);
    EXPECT_EQ(region->width, 0);
    EXPECT_TRUE(log.contains("huge.atlas:4: 'xy' expects two integers within 65536"));
    EXPECT_TRUE(log.contains("huge.atlas:5: 'size' expects two integers within 65536"));
    EXPECT_FALSE(Atlas::parse("p.png\nsize: 99999999, 64\n", "wide.atlas"));
}

}  // namespace
}  // namespace eng
