/*
 * Checks the geometry of nodes: bounding boxes, conversions between node and world space, and the
 * sine and cosine behind rotations. Expected values are worked out by hand or in double precision,
 * apart from the engine's own matrices, so a sign or order mistake there cannot cancel itself out.
 * Positions are compared within a small tolerance, while quarter turns have to match exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/Mat4.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"

namespace eng::test {
namespace {

// In points; wide enough for float rounding through several nested transforms.
constexpr float kTolerance = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

void expectNear(const Rect& actual, const Rect& expected) {
    expectNear(actual.origin, expected.origin);
    EXPECT_NEAR(actual.size.width, expected.size.width, kTolerance);
    EXPECT_NEAR(actual.size.height, expected.size.height, kTolerance);
}

// Clockwise on a y-up screen, worked by hand rather than through the engine's matrices.
Vec2 turnClockwise(const Vec2& p, float degrees) {
    // For example (1, 0) turned by 90 degrees gives (0, -1): a point on the right moves to the
    // bottom.
    const double r = degrees * 3.14159265358979323846 / 180.0;
    return {static_cast<float>(p.x * std::cos(r) + p.y * std::sin(r)),
            static_cast<float>(-p.x * std::sin(r) + p.y * std::cos(r))};
}

// The returned RefPtr keeps the node alive without a parent. The position names the centre of the
// box, since a plain node is anchored in its middle.
RefPtr<Node> box(const Vec2& position, const Size& size) {
    RefPtr<Node> node(Node::create());
    node->setContentSize(size);
    node->setPosition(position);
    return node;
}

using NodeSpace = CoreFixture;

TEST_F(NodeSpace, BoundingBoxIsNormalisedUnderRotationAndNegativeScale) {
    struct Case {
        const char* name;
        float rotation;
        float scaleX;
        float scaleY;
        Rect expected;
    };
    // The box turns and scales about its centre (200, 100), and its size stays positive even when
    // mirrored. A quarter turn swaps the sides to 50 x 100, so the origin is (175, 50). An eighth
    // turn makes both sides (100 + 50) * 0.7071 = 106.066, so the left edge is 200 - 53.033 =
    // 146.967.
    const Case cases[] = {
        {"plain", 0.0f, 1.0f, 1.0f, {150, 75, 100, 50}},
        {"quarter turn", 90.0f, 1.0f, 1.0f, {175, 50, 50, 100}},
        {"mirrored x", 0.0f, -2.0f, 1.0f, {100, 75, 200, 50}},
        {"mirrored both", 0.0f, -1.0f, -3.0f, {150, 25, 100, 150}},
        {"mirrored and turned", 90.0f, -1.0f, 2.0f, {150, 50, 100, 100}},
        {"eighth turn", 45.0f, 1.0f, 1.0f, {146.967f, 46.967f, 106.066f, 106.066f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<Node> node = box({200, 100}, {100, 50});
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        expectNear(node->getBoundingBox(), c.expected);
        EXPECT_GT(node->getBoundingBox().size.width, 0.0f);
    }
}

TEST_F(NodeSpace, AZeroSizedBoxContainsNoPoint) {
    RefPtr<Node> node = box({200, 100}, {100, 50});
    EXPECT_TRUE(node->getBoundingBox().containsPoint({200, 100}));
    // The flattened box still passes through (200, 100), so a test that only compared edges
    // inclusively would report a hit.
    node->setScaleY(0.0f);
    EXPECT_FALSE(node->getBoundingBox().containsPoint({200, 100}));
    node->setScale(1.0f);
    node->setContentSize({0, 50});
    EXPECT_FALSE(node->getBoundingBox().containsPoint({200, 100}));
    EXPECT_FALSE(Rect(0, 0, 0, 0).containsPoint({0, 0}));
}

TEST_F(NodeSpace, ALayerScalesAboutItsAnchorWhileItsPositionNamesItsCorner) {
    RefPtr<Layer> layer(Layer::create());
    layer->setPosition(10, 20);
    expectNear(layer->convertToWorldSpace({0, 0}), {10, 20});
    layer->setAnchorPoint({0.5f, 1.0f});
    layer->setScale(0.8f);
    // The anchor (0.5, 1) of a 1024 x 768 layer is its pivot (512, 768), which scaling leaves in
    // place. The corner moves towards it by a fifth of the distance, 102.4 and 153.6, although
    // getPosition stays (10, 20).
    expectNear(layer->convertToWorldSpace({512, 768}), {522, 788});
    expectNear(layer->convertToWorldSpace({0, 0}), {10 + 102.4f, 20 + 153.6f});
    EXPECT_EQ(layer->getPosition(), Vec2(10, 20));
}

TEST_F(NodeSpace, ConversionsGoThroughARotatedSqueezedLayer) {
    RefPtr<Scene> scene(Scene::create());
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setAnchorPoint({0.5f, 1.0f});
    layer->setScale(0.8f);
    layer->setRotation(30.0f);
    Node* holder = Node::create();
    holder->setContentSize({200, 100});
    holder->setPosition(700, 500);
    holder->setRotation(-90.0f);
    layer->addChild(holder);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setPosition(50, 30);
    child->setScale(-1.0f, 2.0f);
    holder->addChild(child);

    // By hand: child -> holder -> layer -> scene (identity).
    const Vec2 inChild{5, 15};
    const Vec2 childAnchor{20, 10};
    Vec2 p{(inChild.x - childAnchor.x) * -1.0f, (inChild.y - childAnchor.y) * 2.0f};
    p = Vec2(50, 30) + p;
    const Vec2 holderAnchor{100, 50};
    p = Vec2(700, 500) + turnClockwise(p - holderAnchor, -90.0f);
    const Vec2 layerPivot{512, 768};
    p = layerPivot + turnClockwise((p - layerPivot) * 0.8f, 30.0f);

    expectNear(child->convertToWorldSpace(inChild), p);
    expectNear(child->convertToNodeSpace(p), inChild);
    // The AR variants measure from the node's anchor instead of its bottom-left corner, so they
    // differ by exactly childAnchor.
    expectNear(child->convertToNodeSpaceAR(p), inChild - childAnchor);
    expectNear(child->convertToWorldSpaceAR(inChild - childAnchor), p);
}

TEST_F(NodeSpace, QuarterTurnsAreExactAndOtherTurnsWithinAFloatsRounding) {
    struct Quarter {
        float degrees;
        float sine;
        float cosine;
    };
    // Clockwise on screen is a negative mathematical angle; large and negative angles wrap.
    const Quarter quarters[] = {
        {0, 0, 1},    {90, -1, 0},   {180, 0, -1},  {270, 1, 0},      {-90, 1, 0},
        {450, -1, 0}, {-540, 0, -1}, {36000, 0, 1}, {8388810, -1, 0}, {std::ldexp(360.0f, 80), 0, 1}};
    for (const Quarter& q : quarters) {
        SCOPED_TRACE(q.degrees);
        // Neither value is a possible sine or cosine, so an output left unwritten shows up as a
        // failure.
        float sine = 9.0f;
        float cosine = 9.0f;
        Mat4::turnSinCos(q.degrees, sine, cosine);
        EXPECT_EQ(sine, q.sine);
        EXPECT_EQ(cosine, q.cosine);
        // The matrix has to carry the same exact values, with the cosine in m[0] and the sine in
        // m[1].
        const Mat4 turn = Mat4::createRotationZ(q.degrees);
        EXPECT_EQ(turn.m[1], q.sine);
        EXPECT_EQ(turn.m[0], q.cosine);
    }
    for (float degrees = -1000.0f; degrees <= 1000.0f; degrees += 0.37f) {
        float sine = 0.0f;
        float cosine = 0.0f;
        Mat4::turnSinCos(degrees, sine, cosine);
        // The reference is computed in double, so the difference measured is the float error of
        // turnSinCos alone.
        const double radians = -static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        // ASSERT ends the test at the first bad angle instead of reporting thousands of them.
        ASSERT_NEAR(sine, std::sin(radians), 2e-7) << degrees;
        ASSERT_NEAR(cosine, std::cos(radians), 2e-7) << degrees;
    }
    float sine = 0.0f;
    float cosine = 0.0f;
    // An infinite angle has no direction, and both outputs have to say so as NaN.
    Mat4::turnSinCos(std::numeric_limits<float>::infinity(), sine, cosine);
    EXPECT_TRUE(std::isnan(sine) && std::isnan(cosine));
}

}  // namespace
}  // namespace eng::test
