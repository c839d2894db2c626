/*
 * Parses small atlas texts held in memory and checks the pages, regions, texture coordinates and
 * log lines they give. A fault in a page's size makes the parse return null, while a fault inside
 * a region costs at most that region and leaves the atlas usable. Both the older syntax, with
 * separate xy, size, orig and offset lines, and the newer one, with bounds and offsets, must lead
 * to the same region fields. The file name passed to the parser serves as the label to look for in
 * the log.
 */
#include "engine/skeleton/Atlas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/skeleton/SkeletonTestSupport.h"

namespace eng {
namespace {

TEST(AtlasTest, ReadsPagesAndRegionsWithTheirTextureCoordinates) {
    // The blank line before second.png ends the first page's regions and opens a new page, so bare
    // belongs to page index 1. It also leaves out the optional keys to exercise their defaults.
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
    // The far edge is position plus size over the page size: (8 + 16) / 64 across and (4 + 8) / 32
    // down. The packed size counts here, not the larger original of 20 by 10.
    EXPECT_FLOAT_EQ(plain->u2, 24.0f / 64);
    EXPECT_FLOAT_EQ(plain->v2, 12.0f / 32);

    // A turned region occupies its height across the page and its width down it.
    const AtlasRegion* turned = atlas->findRegion("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->index, 3);
    // The size is given as 8 by 4 before turning, so the region covers 4 pixels across, (32 + 4) /
    // 64, and 8 down, (0 + 8) / 32.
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
        // A new capture for each case keeps a line logged by one text from satisfying the check of
        // another.
        test::LogCapture log;
        EXPECT_EQ(Atlas::parse(c.text, "bad.atlas"), nullptr) << c.text;
        EXPECT_TRUE(log.contains("bad.atlas")) << c.text;
        EXPECT_TRUE(log.contains(c.log)) << c.text;
    }
}

TEST(AtlasTest, ReadsTheNewerSyntaxLikeTheOlder) {
    test::LogCapture log;
    // bounds holds x, y, width, height, and offsets holds offset x, offset y, original width,
    // original height. rotate is an angle here instead of true or false: 90 means turned and 0
    // means upright. A page scale of 1 passes silently, unlike other scales.
    const std::string text =
        "page.png\nsize: 64, 32\nformat: RGBA8888\nfilter: Nearest, Nearest\nrepeat: x\npma: true\nscale: 1\n"
        "trimmed\n  bounds: 8, 4, 16, 8\n  offsets: 2, 1, 20, 10\n"
        "turned\n  bounds: 32, 0, 8, 4\n  rotate: 90\n  index: 3\n"
        "upright\n  bounds: 0, 16, 4, 4\n  rotate: 0\n";
    const auto atlas = Atlas::parse(text, "newer.atlas");
    ASSERT_NE(atlas, nullptr);
    const AtlasPage& page = atlas->getPages()[0];
    EXPECT_EQ(page.width, 64);
    EXPECT_FALSE(page.linearFilter);
    EXPECT_TRUE(page.repeatX && !page.repeatY);
    EXPECT_TRUE(page.premultipliedAlpha);

    const AtlasRegion* trimmed = atlas->findRegion("trimmed");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->x, 8);
    EXPECT_EQ(trimmed->height, 8);
    EXPECT_EQ(trimmed->offsetX, 2);
    EXPECT_EQ(trimmed->offsetY, 1);
    EXPECT_EQ(trimmed->originalWidth, 20);
    EXPECT_EQ(trimmed->originalHeight, 10);
    EXPECT_FLOAT_EQ(trimmed->u2, 24.0f / 64);
    EXPECT_FLOAT_EQ(trimmed->v2, 12.0f / 32);

    const AtlasRegion* turned = atlas->findRegion("turned");
    ASSERT_NE(turned, nullptr);
    EXPECT_TRUE(turned->rotated);
    EXPECT_EQ(turned->index, 3);
    EXPECT_EQ(turned->originalWidth, 8) << "no offsets: the original is the packed size";
    EXPECT_FLOAT_EQ(turned->u2, 36.0f / 64);
    EXPECT_FLOAT_EQ(turned->v2, 8.0f / 32);
    EXPECT_FALSE(atlas->findRegion("upright")->rotated);
    EXPECT_FALSE(log.contains("newer.atlas")) << "every line is understood";
}

TEST(AtlasTest, ContentItCannotUseIsNamedInTheLog) {
    const std::string page = "\np.png\nsize: 32,32\n";
    const struct {
        const char* name;
        // An owning string, because the texts are joined at run time and a plain pointer into the
        // temporary result would dangle.
        std::string text;
        const char* log;
        bool regionKept;
    } cases[] = {
        {"unknown region key", page + "r\n  xy: 0, 0\n  size: 4, 4\n  sparkle: 3\n", "p.atlas:7: 'sparkle'", true},
        {"unknown page key", page + "shimmer: on\nr\n  xy: 0, 0\n  size: 4, 4\n", "p.atlas:4: 'shimmer'", true},
        {"nine-patch borders", page + "r\n  xy: 0, 0\n  size: 4, 4\n  split: 1, 1, 1, 1\n", "'split'", true},
        {"page scale", page + "scale: 0.5\nr\n  xy: 0, 0\n  size: 4, 4\n", "'scale' is 0.5", true},
        {"other angle", page + "r\n  bounds: 0, 0, 4, 4\n  rotate: 180\n", "region 'r' is turned 180 degrees", true},
        {"older zero size", page + "r\n  xy: 0, 0\n  size: 0, 4\n", "region 'r' has no size", false},
        {"newer zero size", page + "r\n  bounds: 4, 4, 4, 0\n", "region 'r' has no size", false},
        {"no size at all", page + "r\n  xy: 2, 2\n", "region 'r' has no size", false},
        {"short bounds", page + "r\n  bounds: 4, 4\n", "'bounds' expects four integers", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        const auto atlas = Atlas::parse(c.text, "p.atlas");
        ASSERT_NE(atlas, nullptr);
        EXPECT_TRUE(log.contains("atlas p.atlas"));
        EXPECT_TRUE(log.contains(c.log));
        // An unknown key or an unsupported angle still leaves a region to draw, but one whose
        // width or height is zero, absent or unreadable is dropped.
        EXPECT_EQ(atlas->findRegion("r") != nullptr, c.regionKept);
    }

    // A key the reader does not know is reported once per file, not once per region.
    std::vector<std::string> lines;
    // The lines are collected directly because the check is on their number, which a search for a
    // substring cannot give.
    setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    Atlas::parse(page + "a\n  xy: 0, 0\n  size: 4, 4\n  glow: 1\nb\n  xy: 4, 0\n  size: 4, 4\n  glow: 2\n", "p.atlas");
    // The sink refers to the local vector, so it has to be taken out before the test returns.
    setLogSink({});
    EXPECT_EQ(lines.size(), 1u);
}

TEST(AtlasTest, BadRegionValuesAreLoggedAndDefaulted) {
    test::LogCapture log;
    const auto atlas = Atlas::parse("\np.png\nsize: 8,8\nr\n  xy: 1\n  size: 4, 4\n", "odd.atlas");
    ASSERT_NE(atlas, nullptr);
    // A lone number is not a valid xy pair, so the position falls back to 0. The size is good,
    // which keeps the region in the atlas.
    EXPECT_EQ(atlas->findRegion("r")->x, 0);
    EXPECT_TRUE(log.contains("odd.atlas:5"));
}

TEST(AtlasTest, NumbersBeyondAnyTextureAreRefused) {
    test::LogCapture log;
    // 2147483647 is the largest 32-bit signed int, so adding a size to such a position would
    // overflow. The limit is applied to each value as it is read, before any sum is made.
    const auto atlas =
        Atlas::parse("p.png\nsize: 64, 64\nr\n  xy: 2147483647, 2147483647\n  size: 2147483647, 1\n", "huge.atlas");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->findRegion("r"), nullptr);  // its refused size leaves it empty, so it is left out
    EXPECT_TRUE(log.contains("huge.atlas:4: 'xy' expects two integers within 65536"));
    EXPECT_TRUE(log.contains("huge.atlas:5: 'size' expects two integers within 65536"));
    // The same limit on a page's size leaves no usable page, so here the whole parse fails.
    EXPECT_FALSE(Atlas::parse("p.png\nsize: 99999999, 64\n", "wide.atlas"));
}

}  // namespace
}  // namespace eng
