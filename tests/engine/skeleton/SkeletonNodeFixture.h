#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FileUtils.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/Harness.h"

// A running scene on the headless harness, the skeleton fixtures on the asset search path, and off-screen drawing
// with read-back.
//
// "two_bones": the upper bone stands up from the origin (length 100) with a red 20 x 20 square centred 50 up it
// and an additive green square 60 up it; the lower bone starts at its tip and points right, with a blue square
// 30 along it. So, in the skeleton's space: red centred (0, 50), green (0, 60), blue (30, 100).
class SkeletonNodeFixture : public ::testing::Test {
public:
    using Pixel = std::array<uint8_t, 4>;

protected:
    void SetUp() override {
        eng::FileUtils::getInstance().addSearchPath(SKELETON_FIXTURES);
        m_scene = eng::Scene::create();
        m_harness.run(m_scene);
    }

    eng::SkeletonAnimation* twoBones() {
        return eng::SkeletonAnimation::create("two_bones.json", "two_bones.atlas", 1.0f);
    }

    // Draws the node on its own (its parent's transform left out) into a 256 x 256 target and reads it back.
    void drawInto(eng::Node& node) {
        eng::RefPtr<eng::RenderTexture> target = eng::RenderTexture::create(kSize, kSize);
        ASSERT_TRUE(target);
        target->beginWithClear(0, 0, 0, 0);
        node.visit(*eng::Renderer::getInstance(), eng::Mat4::IDENTITY, eng::Node::kFlagTransformDirty);
        target->end();
        m_pixels = target->readPixels(0, 0, kSize, kSize);
    }

    // Origin at the bottom left, as drawn.
    Pixel at(int x, int y) const {
        const size_t i = (size_t(y) * kSize + size_t(x)) * 4;
        return {m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]};
    }

    static constexpr int kSize = 256;
    eng::test::Harness m_harness;
    eng::Scene* m_scene = nullptr;
    std::vector<uint8_t> m_pixels;
};
