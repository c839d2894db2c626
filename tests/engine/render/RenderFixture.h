#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace eng::test {

using Pixel = std::array<uint8_t, 4>;

// A headless 1024 x 768 window, so one design point is one pixel of the screen, and a scene to draw into it.
// Every test starts with a fresh director and empty texture and frame caches, and a folder of its own for files.
class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the scene on the screen as a frame of the game does.
    void drawFrame();
    // A pixel of the frame just drawn, in design points (origin bottom left).
    Pixel screenAt(int x, int y) const;
    // Lit (alpha above 0) pixels of the frame in a rectangle of design points.
    int countLit(int x, int y, int width, int height) const;

    // A file path in this test's own folder.
    std::string pathFor(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& contents) const;
    void writePng(const std::string& name, const Image& image) const;

    static Image solidImage(int width, int height, const Pixel& color);
    // Quadrants: top left red, top right green, bottom left blue, bottom right white.
    static Image quadrantImage(int width, int height);

    Scene& scene() { return *m_scene; }

private:
    static inline std::unique_ptr<Window> s_window;
    RefPtr<Scene> m_scene;
    std::filesystem::path m_folder;
    std::string m_savedWritablePath;
};

// True when each channel is within `tolerance` of the expected one.
::testing::AssertionResult near(const Pixel& actual, const Pixel& expected, int tolerance = 2);

}  // namespace eng::test
