/*
 * Sets up and clears away what a rendering test needs, and offers helpers to draw a frame, read
 * pixels and make images and files. One window with its GL context serves a whole suite, while the
 * scene, the folder and the writable path are renewed for each test. A test fills the scene, calls
 * drawFrame() and then reads the screen. The image helpers work in rows from the top down, while
 * screen coordinates run from the bottom up.
 */
#include "tests/engine/render/RenderFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "engine/assets/FileUtils.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace eng::test {

void RenderFixture::SetUpTestSuite() {
    s_window = Window::open({.headless = true});
}

// The window goes last, because GL objects held by the caches and the renderer can only be deleted
// while its context exists.
void RenderFixture::TearDownTestSuite() {
    Director::getInstance()->reset();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    GLProgramCache::destroyInstance();
    Renderer::destroyInstance();
    s_window.reset();
}

void RenderFixture::SetUp() {
    // A fatal failure here makes GoogleTest skip the test body, so no test draws without a
    // context.
    ASSERT_NE(s_window, nullptr) << "no headless GL context";
    Director::getInstance()->reset();
    m_scene = Scene::create();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test name and process id keep the folders of parallel runs apart, as in
    // render-test-SpriteRenderTest-OpacityAndColourTintTheImage-4242.
    m_folder = std::filesystem::temp_directory_path() / ("render-test-" + std::string(info->test_suite_name()) + "-" +
                                                         info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    m_savedWritablePath = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().addSearchPath(m_folder.string(), true);
    // A file the engine saves under a bare name lands in the test's folder, where pathFor() finds
    // it.
    FileUtils::getInstance().setWritablePath(m_folder.string() + "/");
}

void RenderFixture::TearDown() {
    // The fixture lets go of the scene before the caches behind its sprites are destroyed.
    m_scene = nullptr;
    Director::getInstance()->reset();
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    FileUtils::getInstance().setAssetRoot(FileUtils::getInstance().getAssetRoot());
    FileUtils::getInstance().setWritablePath(m_savedWritablePath);
    std::filesystem::remove_all(m_folder);
}

void RenderFixture::drawFrame() {
    Renderer::getInstance()->renderScene(*m_scene);
}

Pixel RenderFixture::screenAt(int x, int y) const {
    const std::vector<uint8_t> rgba = Renderer::getInstance()->readScreenPixels(x, y, 1, 1);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

int RenderFixture::countLit(int x, int y, int width, int height) const {
    const std::vector<uint8_t> rgba = Renderer::getInstance()->readScreenPixels(x, y, width, height);
    int lit = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // A pixel counts when red, green or blue is above 0. Alpha is not looked at, so the opaque
        // black background counts as dark.
        lit += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0 ? 1 : 0;
    }
    return lit;
}

std::string RenderFixture::pathFor(const std::string& name) const {
    return (m_folder / name).string();
}

void RenderFixture::writeFile(const std::string& name, const std::string& contents) const {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // caller reads it.
    std::ofstream(pathFor(name), std::ios::binary) << contents;
}

void RenderFixture::writePng(const std::string& name, const Image& image) const {
    // ASSERT_TRUE returns from this helper only; the calling test records the failure and carries
    // on.
    ASSERT_TRUE(ImageCodec::writePng(image, pathFor(name)));
}

Image RenderFixture::solidImage(int width, int height, const Pixel& color) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), color.begin(), color.end());
    }
    return Image(width, height, std::move(rgba), false);
}

Image RenderFixture::quadrantImage(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Row 0 is the top row. With an odd size the middle row or column goes to the lower or
            // right half: for a height of 5, rows 0 and 1 are the top.
            const bool top = y < height / 2;
            const bool left = x < width / 2;
            const Pixel color = top ? (left ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255})
                                    : (left ? Pixel{0, 0, 255, 255} : Pixel{255, 255, 255, 255});
            std::copy(color.begin(), color.end(), image.pixelAt(x, y));
        }
    }
    return image;
}

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected, int tolerance) {
    for (size_t c = 0; c < 4; ++c) {
        // The bytes are promoted to int before the subtraction, so 0 - 255 gives -255 and does not
        // wrap.
        if (std::abs(actual[c] - expected[c]) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2]) << ", "
                   << int(actual[3]) << ") expected (" << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]) << ", " << int(expected[3]) << ") within " << tolerance;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace eng::test
