/*
 * These tests draw particle systems into a small target and read pixels back, to check what the
 * emitter's numbers look like on screen. Each one creates a system, steps it by hand with update,
 * draws it or its parent, and then samples points whose colour follows from the setup. Updating
 * and drawing are separate steps, so a test can move a node between a particle's birth and the
 * picture.
 */
#include "engine/fx/ParticleSystemQuad.h"

#include "FxGlFixture.h"
#include "engine/render/ImageCodec.h"
#include "tests/engine/fx/TextureImageDataEncoding.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One red particle that sits still where it was born, for a long life.
eng::ParticleConfig stillDot() {
    eng::ParticleConfig c;
    c.maxParticles = 1;
    // At this rate a single update of 1/60 second is enough to bear the one particle, so a test
    // needs just one step before drawing.
    c.emissionRate = 60.0f;
    c.life = 100.0f;
    c.startSize = 8.0f;
    c.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    c.finishColor = c.startColor;
    return c;
}

using ParticleRender = FxGlFixture;

// The angle variance of 180 degrees either way spreads the spray over a full circle. Thirty
// updates give about 30 particles, below the maximum of 40, and at 60 points per second the oldest
// are some 30 points out, well inside the 128-pixel target. The newest still lie near the emitter,
// which keeps the centre red.
TEST_F(ParticleRender, ASystemDrawsItsParticlesAsColouredSquares) {
    auto config = stillDot();
    config.maxParticles = 40;
    config.speed = 60.0f;
    config.angleVariance = 180.0f;
    auto* system = eng::ParticleSystemQuad::createWithConfig(config, "spray");
    system->setPosition(64.0f, 64.0f);
    for (int i = 0; i < 30; ++i) {
        system->update(kFrame);
    }
    drawInto(*system, 128, 128);
    EXPECT_GT(countLit(), 100);
    const Pixel centre = at(64, 64);
    EXPECT_GT(centre[0], 200);
    EXPECT_EQ(centre[1], 0);

    system->stopSystem();
    for (int i = 0; i < 60; ++i) {
        // Sixty of these long steps add up to 100 seconds, a full particle life, so the particles
        // born before the stop are gone and the picture has to be empty.
        system->update(100.0f / 60.0f);
    }
    drawInto(*system, 128, 128);
    EXPECT_EQ(countLit(), 0);
}

// Spells out the three position types. Free particles stay where they were born whichever node
// moves, relative ones follow the parent but not the emitter, and grouped ones follow both.
TEST_F(ParticleRender, PositionTypesDecideWhetherParticlesFollowTheEmitterOrItsParent) {
    struct Case {
        eng::ParticlePositionType type;
        bool moveParent;  // else the emitter moves
        bool follows;
    };
    const Case cases[] = {
        {eng::ParticlePositionType::Free, false, false},     {eng::ParticlePositionType::Free, true, false},
        {eng::ParticlePositionType::Relative, false, false}, {eng::ParticlePositionType::Relative, true, true},
        {eng::ParticlePositionType::Grouped, false, true},   {eng::ParticlePositionType::Grouped, true, true},
    };
    for (const Case& c : cases) {
        // Gives each table row its own number in a failure message: twice the type's value, plus 1
        // when the parent is the one that moves.
        SCOPED_TRACE(static_cast<int>(c.type) * 2 + (c.moveParent ? 1 : 0));
        eng::RefPtr<eng::Node> parent = eng::Node::create();
        auto* system = eng::ParticleSystemQuad::createWithConfig(stillDot(), "dot");
        system->setPositionType(c.type);
        system->setPosition(16.0f, 16.0f);
        parent->addChild(system);
        // The particle has to be born before the move below; born afterwards, it would appear at
        // the new place for each type and the cases would look alike.
        system->update(kFrame);
        ASSERT_EQ(system->getParticleCount(), 1u);

        if (c.moveParent) {
            // Both moves bring the emitter from 16, 16 to 48, 48: the parent's 32 adds to the
            // emitter's own 16. The dot is 8 points wide, so the two sampled places cannot both be
            // covered by it.
            parent->setPosition(32.0f, 32.0f);
        } else {
            system->setPosition(48.0f, 48.0f);
        }
        system->stopSystem();
        drawInto(*parent, 64, 64);
        EXPECT_EQ(at(16, 16)[0] > 0, !c.follows);
        EXPECT_EQ(at(48, 48)[0] > 0, c.follows);
    }
}

// Follows an embedded texture from the description file to the screen. The particle is white, so
// the green of the image shows unchanged, and its 16 points cover the sampled centre at 32, 32.
TEST_F(ParticleRender, ADescriptionFileWithAnEmbeddedTextureDrawsThatTexture) {
    const auto dir = std::filesystem::temp_directory_path() / "fx_embedded_texture_test";
    std::filesystem::create_directories(dir);
    const auto png = dir / "green.png";
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 16 * 16; ++i) {
        rgba.insert(rgba.end(), {0, 255, 0, 255});
    }
    ASSERT_TRUE(eng::ImageCodec::writePng(eng::Image(16, 16, rgba, false), png.string()));
    std::ifstream in(png, std::ios::binary);
    const std::vector<std::uint8_t> pngBytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // With the picture file deleted and the description naming a different file, the green can
    // only come from the embedded bytes.
    std::filesystem::remove(png);

    const auto plist = dir / "embedded.plist";
    // The stream is a temporary that closes at the end of this statement, so the description is
    // completely written before the system reads it.
    std::ofstream(plist) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>1</integer>
  <key>particleLifespan</key><real>100</real>
  <key>emissionRate</key><real>60</real>
  <key>startParticleSize</key><real>16</real>
  <key>finishParticleSize</key><real>-1</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
  <key>sourcePositionx</key><real>32</real><key>sourcePositiony</key><real>32</real>
  <key>textureFileName</key><string>fx_embedded_only_green.png</string>
  <key>textureImageData</key><string>)"
                         << eng::test::base64(eng::test::compress(pngBytes, 15 + 16)) << R"(</string>
</dict></plist>)";

    auto* system = eng::ParticleSystemQuad::create(plist.string());
    ASSERT_NE(system->getTexture(), nullptr);
    // A texture that could not be loaded may still be a non-null placeholder, so the pointer check
    // alone would not prove that the embedded image was used.
    EXPECT_FALSE(system->getTexture()->isPlaceholder());
    system->update(kFrame);
    drawInto(*system, 64, 64);
    const Pixel centre = at(32, 32);
    EXPECT_LT(centre[0], 10);
    EXPECT_GT(centre[1], 240);
    EXPECT_LT(centre[2], 10);
    std::filesystem::remove_all(dir);
}

}  // namespace
