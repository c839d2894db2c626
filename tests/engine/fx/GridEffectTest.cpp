#include "engine/fx/GridNode.h"
#include "engine/fx/Waves.h"

#include "FxGlFixture.h"
#include "engine/core/RefPtr.h"
#include "engine/core/RepeatForever.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

TEST(GridMesh, CoversItsRectangleWithTwoTrianglesPerCell) {
    const eng::GridMesh mesh(10, 1, eng::Rect(-200.0f, -10.0f, 1250.0f, 768.0f));
    EXPECT_EQ(mesh.getVertices().size(), 22u);
    EXPECT_EQ(mesh.getIndices().size(), 60u);
    EXPECT_EQ(mesh.getVertex(0, 0), (eng::Vec2{-200.0f, -10.0f}));
    EXPECT_EQ(mesh.getVertex(10, 1), (eng::Vec2{1050.0f, 758.0f}));
    EXPECT_EQ(mesh.getTextureCoordinates()[21], (eng::Vec2{1.0f, 1.0f}));
}

TEST(Waves, RollTheMeshByTheAmplitudeAndEndWhereTheyBegan) {
    eng::RefPtr<eng::GridNode> grid = eng::GridNode::create(eng::Rect(-200.0f, -10.0f, 1250.0f, 768.0f));
    EXPECT_EQ(grid->getGrid(), nullptr);
    eng::RefPtr<eng::Waves> waves = eng::Waves::create(10.0f, eng::Size(10.0f, 1.0f), 2, 10.0f, true, true);
    waves->startWithTarget(grid.get());
    ASSERT_NE(grid->getGrid(), nullptr);
    const eng::GridMesh& mesh = *grid->getGrid();
    EXPECT_EQ(mesh.getColumns(), 10);
    EXPECT_EQ(mesh.getRows(), 1);

    waves->update(0.1f);
    float largest = 0.0f;
    for (int row = 0; row <= 1; ++row) {
        for (int column = 0; column <= 10; ++column) {
            const eng::Vec2 moved = mesh.getVertex(column, row) - mesh.getOriginalVertex(column, row);
            EXPECT_LE(std::abs(moved.x), 10.0f + 1e-3f);
            EXPECT_LE(std::abs(moved.y), 10.0f + 1e-3f);
            largest = std::max({largest, std::abs(moved.x), std::abs(moved.y)});
        }
    }
    EXPECT_GT(largest, 5.0f);
    // Horizontal waves lift the mesh by x, vertical ones push it by y: 2 waves, a fifth of the way through.
    const eng::Vec2 original = mesh.getOriginalVertex(3, 1);
    const float phase = 0.1f * 2.0f * std::numbers::pi_v<float> * 2.0f;
    EXPECT_NEAR(mesh.getVertex(3, 1).y, original.y + 10.0f * std::sin(phase + original.x * 0.01f), 1e-3f);
    EXPECT_NEAR(mesh.getVertex(3, 1).x, original.x + 10.0f * std::sin(phase + original.y * 0.01f), 1e-3f);

    waves->update(0.0f);
    const eng::Vec2 atStart = mesh.getVertex(5, 0);
    waves->update(1.0f);
    EXPECT_NEAR(mesh.getVertex(5, 0).x, atStart.x, 1e-3f);
    EXPECT_NEAR(mesh.getVertex(5, 0).y, atStart.y, 1e-3f);
}

TEST(Waves, OnANodeWithoutAGridDoNothing) {
    eng::RefPtr<eng::Node> node = eng::Node::create();
    eng::RefPtr<eng::Waves> waves = eng::Waves::create(1.0f, eng::Size(4.0f, 4.0f), 1, 10.0f, true, false);
    waves->startWithTarget(node.get());
    waves->update(0.5f);
    EXPECT_EQ(node->getPosition(), eng::Vec2::ZERO);
}

using GridRender = FxGlFixture;

TEST_F(GridRender, AGridNodeShowsItsChildrenAndWavesMoveTheirPixels) {
    eng::RefPtr<eng::GridNode> grid = eng::GridNode::create(eng::Rect(0.0f, 0.0f, 64.0f, 64.0f));
    grid->setPosition(32.0f, 32.0f);
    grid->addChild(solidSprite(eng::Color3B::WHITE, 64, 64));

    drawInto(*grid, 128, 128);
    EXPECT_EQ(at(40, 34)[0], 255);
    EXPECT_EQ(at(40, 101)[3], 0);

    // A quarter of one wave: the whole mesh rises by up to 10 points.
    eng::RefPtr<eng::Waves> waves = eng::Waves::create(1.0f, eng::Size(8.0f, 8.0f), 1, 10.0f, true, false);
    waves->startWithTarget(grid.get());
    waves->update(0.25f);
    drawInto(*grid, 128, 128);
    EXPECT_GT(at(40, 101)[0], 200);  // above the flat top edge
    EXPECT_EQ(at(40, 34)[3], 0);     // the bottom edge has lifted off
}

// The bath's grid rectangle is larger than the screen; a small picture in it costs only its own pixels, and one
// that moves leaves nothing behind: the frame after the move is the frame of a grid that never saw it elsewhere.
TEST_F(GridRender, OnlyThePartTheChildrenCoverIsClearedAndShown) {
    auto wavingGridWithPicture = [](eng::Vec2 at) {
        eng::RefPtr<eng::GridNode> grid = eng::GridNode::create(eng::Rect(-200.0f, -10.0f, 1250.0f, 768.0f));
        eng::Sprite* picture = solidSprite(eng::Color3B::WHITE, 16, 16);
        picture->setPosition(at);
        grid->addChild(picture);
        eng::RefPtr<eng::Waves> waves = eng::Waves::create(1.0f, eng::Size(10.0f, 1.0f), 1, 10.0f, true, true);
        waves->startWithTarget(grid.get());
        waves->update(0.25f);
        return grid;
    };
    eng::Renderer& renderer = *eng::Renderer::getInstance();
    constexpr double kTargetPixels = 1024.0 * 768.0;
    // The picture's 16 x 16 pixels with a pixel of margin, rounded out to whole pixels.
    constexpr double kPicturePixels = 19.0 * 19.0;

    eng::RefPtr<eng::GridNode> moved = wavingGridWithPicture({100.0f, 100.0f});
    double before = renderer.getPixelsClearedTotal();
    drawInto(*moved, 1024, 768);
    EXPECT_LE(renderer.getPixelsClearedTotal() - before, kTargetPixels + kPicturePixels);
    EXPECT_GT(countLit(), 16 * 16 / 2);

    moved->getChildren().front()->setPosition(106.0f, 103.0f);
    before = renderer.getPixelsClearedTotal();
    drawInto(*moved, 1024, 768);
    // This frame's area and what of the last one's lies outside it.
    EXPECT_LE(renderer.getPixelsClearedTotal() - before, kTargetPixels + 2.0 * kPicturePixels);
    const std::vector<std::uint8_t> afterTheMove = m_pixels;

    drawInto(*wavingGridWithPicture({106.0f, 103.0f}), 1024, 768);
    EXPECT_TRUE(afterTheMove == m_pixels);
}

TEST_F(GridRender, TheBathWaterFormRunsForeverInARunningScene) {
    auto* director = eng::Director::getInstance();
    auto* scene = eng::Scene::create();
    auto* grid = eng::GridNode::create(eng::Rect(-200.0f, -10.0f, 1250.0f, 768.0f));
    grid->addChild(solidSprite(eng::Color3B::BLUE, 16, 16));
    scene->addChild(grid);
    grid->runAction(
        eng::RepeatForever::create(eng::Waves::create(10.0f, eng::Size(10.0f, 1.0f), 2, 10.0f, true, true)));
    director->runWithScene(scene);
    for (int i = 0; i < 60 * 25; ++i) {
        director->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(grid->getNumberOfRunningActions(), 1u);
    ASSERT_NE(grid->getGrid(), nullptr);
    EXPECT_NE(grid->getGrid()->getVertex(4, 1), grid->getGrid()->getOriginalVertex(4, 1));
    drawInto(*scene, 1024, 768);
    EXPECT_GT(countLit(), 0);
}

}  // namespace
