/*
 * Opens headless windows and checks their sizes, that GL calls made after opening really draw, and
 * that a new window can be opened once an earlier one is closed. The GL calls rely on the context
 * that opening a window provides, so the window must stay alive while they run.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

#include <cstdint>

// GL headers belong to the renderer; these three entry points are all it takes to prove the context really draws.
extern "C" {
void glClearColor(float red, float green, float blue, float alpha);
void glClear(unsigned mask);
void glReadPixels(int x, int y, int width, int height, unsigned format, unsigned type, void* pixels);
}

namespace {

// Values fixed by the OpenGL standard, repeated here because no GL header is included.
constexpr unsigned kColorBufferBit = 0x4000;
constexpr unsigned kRgba = 0x1908;
constexpr unsigned kUnsignedByte = 0x1401;

TEST(Window, OpensHeadlessWithTheDesignSizeInPointsAndPixels) {
    auto window = eng::Window::open({.headless = true});
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isHeadless());
    EXPECT_EQ(window->getSizeInPoints(), (eng::Window::Extent{1024, 768}));
    EXPECT_EQ(window->getSizeInPixels(), (eng::Window::Extent{1024, 768}));
    EXPECT_NE(window->getId(), 0u);
}

TEST(Window, ClearsAndReadsBackPixelsHeadless) {
    auto window = eng::Window::open({.headless = true});
    ASSERT_NE(window, nullptr);
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(kColorBufferBit);
    std::uint8_t pixel[4] = {};
    glReadPixels(512, 384, 1, 1, kRgba, kUnsignedByte, pixel);
    EXPECT_EQ(pixel[0], 255);
    // 0.5 of 255 is 127.5, which may be stored as 127 or 128.
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_EQ(pixel[3], 255);
    window->swap();
}

TEST(Window, ResizesAndCanBeOpenedAgainAfterClosing) {
    {
        // The inner block ends this window's life before the second one opens.
        auto first = eng::Window::open({.headless = true});
        ASSERT_NE(first, nullptr);
        first->setSizeInPoints({800, 600});
        EXPECT_EQ(first->getSizeInPoints(), (eng::Window::Extent{800, 600}));
    }
    auto second = eng::Window::open({.width = 640, .height = 480, .headless = true});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getSizeInPixels(), (eng::Window::Extent{640, 480}));
}

}  // namespace
