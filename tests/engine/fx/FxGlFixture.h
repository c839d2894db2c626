#pragma once

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/platform/Window.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// An opaque sprite of one colour, width x height points, anchored at its bottom-left corner.
inline eng::Sprite* solidSprite(const eng::Color3B& color, int width, int height) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        rgba.insert(rgba.end(), {color.r, color.g, color.b, 255});
    }
    auto* texture = eng::Texture2D::createWithImage(eng::Image(width, height, std::move(rgba), false));
    auto* sprite = eng::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0.0f, 0.0f});
    return sprite;
}

// A headless GL window for the effects' render tests, and helpers that draw a node off-screen and read it back.
class FxGlFixture : public ::testing::Test {
protected:
    using Pixel = std::array<std::uint8_t, 4>;

    static void SetUpTestSuite() { s_window = eng::Window::open({.headless = true}); }
    static void TearDownTestSuite() {
        eng::Director::getInstance()->reset();
        eng::TextureCache::destroyInstance();
        eng::GLProgramCache::destroyInstance();
        eng::Renderer::destroyInstance();
        s_window.reset();
    }
    void SetUp() override {
        ASSERT_NE(s_window, nullptr) << "no headless GL context";
        eng::Director::getInstance()->reset();
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    // Draws the node (with the identity as its parent's transform) into a fresh target of width x height points.
    void drawInto(eng::Node& node, int width, int height) {
        m_width = width;
        m_target = eng::RenderTexture::create(width, height);
        ASSERT_NE(m_target, nullptr);
        m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        node.visit(*eng::Renderer::getInstance(), eng::Mat4::IDENTITY, eng::Node::kFlagTransformDirty);
        m_target->end();
        m_pixels = m_target->readPixels(0, 0, width, height);
    }

    // The pixel at (x, y) of the last drawInto, origin at the bottom left.
    Pixel at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
        return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
    }

    int countLit() const {
        int lit = 0;
        for (size_t i = 3; i < m_pixels.size(); i += 4) {
            lit += m_pixels[i] > 0 ? 1 : 0;
        }
        return lit;
    }

    static inline std::unique_ptr<eng::Window> s_window;
    eng::RefPtr<eng::RenderTexture> m_target;
    std::vector<std::uint8_t> m_pixels;
    int m_width = 0;
};
