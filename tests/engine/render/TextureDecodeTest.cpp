/*
 * Follows image files from disk to screen: the header gives size and alpha kind at once, the
 * pixels are decoded later, and they are uploaded either by uploadDecoded or by the first draw.
 * Tests write their own PNG files through the fixture, load them through the shared TextureCache
 * and read back a screen pixel. Log lines are caught for the test that expects a failed decode to
 * be reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ImageHeader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

// 255, 0, 0 at half alpha: straight as a PNG stores it by its standard, or already multiplied by alpha.
Image halfRed(bool premultiplied) {
    Image image(8, 8, {}, premultiplied);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Both forms describe one colour: 255 * 128 / 255 = 128, so the two files should look
            // the same once drawn.
            image.pixelAt(x, y)[0] = premultiplied ? 128 : 255;
            image.pixelAt(x, y)[3] = 128;
        }
    }
    return image;
}

std::vector<uint8_t> bytesOf(const std::string& path) {
    // A failed read gives an empty vector, so a caller fails at its own expectation instead of
    // reading an empty optional.
    return ImageCodec::readBytes(path).value_or(std::vector<uint8_t>{});
}

class TextureDecodeTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        setLogSink([this](const std::string& line) { m_log.push_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to be gone before the fixture is.
        setLogSink(nullptr);
        RenderFixture::TearDown();
    }

    // Draws the texture at (100, 100) over the black screen and gives the pixel shown there.
    Pixel drawn(Texture2D* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(100, 100);
        // The sprite stays in the scene afterwards. A test that draws several textures has to
        // clear the scene in between, as they all land on the same spot.
        scene().addChild(sprite);
        drawFrame();
        return screenAt(100, 100);
    }

    std::vector<std::string> m_log;
};

TEST_F(TextureDecodeTest, HeadersGiveTheSizeAndWhetherColoursAreAlreadyPremultiplied) {
    writePng("straight.png", halfRed(false));
    writePng("marked.png", halfRed(true));
    // A JPEG's start: SOI, an APP0 segment, then a baseline start-of-frame of 24 x 40 (height first).
    const std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF,
                                       0xC0, 0x00, 0x11, 0x08, 0x00, 0x28, 0x00, 0x18, 0x03};
    std::vector<uint8_t> truncated = bytesOf(pathFor("marked.png"));
    // A PNG has 8 bytes of signature, 8 of chunk length and type, then 4 of width, so 20 bytes end
    // just before the height.
    truncated.resize(20);

    const std::optional<ImageHeader> straight = readImageHeader(bytesOf(pathFor("straight.png")));
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->width, 8);
    EXPECT_EQ(straight->height, 8);
    EXPECT_FALSE(straight->premultiplied);
    const std::optional<ImageHeader> marked = readImageHeader(bytesOf(pathFor("marked.png")));
    ASSERT_TRUE(marked);
    EXPECT_TRUE(marked->premultiplied);
    const std::optional<ImageHeader> fromJpeg = readImageHeader(jpeg);
    ASSERT_TRUE(fromJpeg);
    EXPECT_EQ(fromJpeg->width, 24);
    EXPECT_EQ(fromJpeg->height, 40);
    // A JPEG carries no alpha, so there is nothing left to multiply its colours by.
    EXPECT_TRUE(fromJpeg->premultiplied);
    EXPECT_FALSE(readImageHeader(truncated));
    // An unknown signature gives no header, just as cut-off and empty input do.
    EXPECT_FALSE(readImageHeader({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}));
    EXPECT_FALSE(readImageHeader({}));
}

TEST_F(TextureDecodeTest, AWrittenImageReadsBackWithItsOwnAlphaKind) {
    for (const bool premultiplied : {false, true}) {
        SCOPED_TRACE(premultiplied ? "premultiplied" : "straight");
        writePng("picture.png", halfRed(premultiplied));
        const std::optional<Image> read = ImageCodec::readFile(pathFor("picture.png"));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->isPremultiplied(), premultiplied);
        // The bytes must match exactly: neither writing nor reading may convert between the two
        // alpha kinds.
        EXPECT_EQ(read->getPixels(), halfRed(premultiplied).getPixels());
    }
}

// Straight and marked files show the same; neither a marked file nor a page its atlas calls premultiplied is
// multiplied by alpha a second time (which would show red 64 instead of 128 over the black screen).
TEST_F(TextureDecodeTest, EachFileIsPremultipliedExactlyOnce) {
    writePng("straight.png", halfRed(false));
    writePng("marked.png", halfRed(true));
    const struct {
        const char* file;
        bool saidPremultiplied;
    } cases[] = {{"straight.png", false}, {"marked.png", false}, {"marked.png", true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.file) + (each.saidPremultiplied ? " said premultiplied" : ""));
        // marked.png is asked for twice with different flags, so the cache is emptied to make each
        // case load its file anew.
        TextureCache::getInstance()->removeAllTextures();
        // A half-transparent sprite left from the case before would add to the next: 128 + 128 *
        // 127 / 255 gives a red of about 192.
        scene().removeAllChildren();
        EXPECT_TRUE(
            near(drawn(TextureCache::getInstance()->addImage(each.file, each.saidPremultiplied)), {128, 0, 0, 255}));
    }
}

TEST_F(TextureDecodeTest, AnImageHasItsSizeAtOnceAndItsPixelsWhenFirstDrawn) {
    writePng("late.png", solidImage(30, 20, {0, 255, 0, 255}));
    Texture2D* texture = TextureCache::getInstance()->addImage("late.png");
    ASSERT_NE(texture, nullptr);
    // No upload has happened yet, so the size below can only come from the header.
    EXPECT_TRUE(texture->isDecoding());
    EXPECT_EQ(texture->getPixelsWide(), 30);
    EXPECT_EQ(texture->getPixelsHigh(), 20);
    EXPECT_EQ(TextureCache::getInstance()->getDecodingCount(), 1u);
    // Nothing has called uploadDecoded so far; the draw itself must finish the decoding and
    // upload.
    EXPECT_TRUE(near(drawn(texture), {0, 255, 0, 255}));
    EXPECT_FALSE(texture->isDecoding());
    EXPECT_TRUE(TextureCache::getInstance()->uploadDecoded(1.0));
}

TEST_F(TextureDecodeTest, UploadsWithinABudgetUntilNoneIsLeft) {
    std::vector<Texture2D*> textures;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "many" + std::to_string(i) + ".png";
        writePng(name, solidImage(64, 64, {0, 0, 255, 255}));
        textures.push_back(TextureCache::getInstance()->addImage(name));
    }
    // The smallest budget still uploads one a call, so the loop ends.
    int calls = 1;
    while (!TextureCache::getInstance()->uploadDecoded(0.001)) {
        // Ends the test with a failure instead of hanging should uploadDecoded keep returning
        // false.
        ASSERT_LT(++calls, 1000000);
    }
    for (Texture2D* texture : textures) {
        // None of these textures was drawn, so uploadDecoded alone must have finished all six.
        EXPECT_FALSE(texture->isDecoding());
        EXPECT_NE(texture->getName(), 0u);
    }
    EXPECT_EQ(TextureCache::getInstance()->getDecodingCount(), 0u);
}

// Workers take a page as large as the decode-ahead allowance one at a time; a later one drawn before its turn
// decodes on the spot, and the others still come up.
TEST_F(TextureDecodeTest, PagesBeyondTheDecodeAheadShowWhenDrawnBeforeTheirTurn) {
    const Pixel colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    std::vector<Texture2D*> pages;
    for (int i = 0; i < 3; ++i) {
        const std::string name = "page" + std::to_string(i) + ".png";
        // At four bytes a pixel, each page decodes to 2048 * 2048 * 4 bytes, which is 16 MiB.
        writePng(name, solidImage(2048, 2048, colours[i]));
        pages.push_back(TextureCache::getInstance()->addImage(name));
    }
    // The page asked for last is drawn first, before any call to uploadDecoded.
    EXPECT_TRUE(near(drawn(pages[2]), {0, 0, 255, 255}));
    while (!TextureCache::getInstance()->uploadDecoded(1.0)) {
    }
    for (int i = 0; i < 2; ++i) {
        scene().removeAllChildren();
        EXPECT_TRUE(near(drawn(pages[i]), colours[i])) << i;
    }
}

TEST_F(TextureDecodeTest, ABrokenBodyBehindAGoodHeaderShowsTheCheckerAtTheHeadersSize) {
    writePng("broken.png", solidImage(40, 24, {0, 255, 0, 255}));
    std::vector<uint8_t> bytes = bytesOf(pathFor("broken.png"));
    // The signature and the header chunk take 8 + 25 = 33 bytes, so 40 keep the size readable but
    // cut off the pixel data.
    bytes.resize(40);
    // The temporary stream closes at the end of this statement, so the shortened file is on disk
    // before addImage reads it.
    std::ofstream(pathFor("broken.png"), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    Texture2D* texture = TextureCache::getInstance()->addImage("broken.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 40);
    EXPECT_EQ(texture->getPixelsHigh(), 24);
    // With one texture waiting, a single call must report that none is left, even with no time
    // budget.
    EXPECT_TRUE(TextureCache::getInstance()->uploadDecoded(0.0));
    const Pixel shown = drawn(texture);
    // The file's own colour was pure green, so full red and blue can only come from the substitute
    // picture.
    EXPECT_EQ(shown[0], 255);
    EXPECT_EQ(shown[2], 255);
    // The failure is logged once, although the texture is both uploaded and drawn. The assert also
    // guards the index below.
    ASSERT_EQ(m_log.size(), 1u);
    EXPECT_NE(m_log[0].find("broken.png"), std::string::npos);
}

}  // namespace
}  // namespace eng::test
