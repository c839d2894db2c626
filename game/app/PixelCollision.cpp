/*
 * Tells whether two nodes overlap, or a sprite covers a point, by drawing into an off-screen
 * target and reading the pixels back. A pixel test rules out hidden nodes, clamps the area to the
 * target, draws there, queues the reader behind the drawing and runs the renderer, which fills the
 * reader's buffer. One shared instance owns the target, the reader and the two solid-colour
 * states, so each test must take its answer from the buffer before the next one begins. Rectangles
 * are in world points until they are scaled to pixels for the target.
 */
#include "game/app/PixelCollision.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Mat4.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadedNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/gles2/Device.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace {

constexpr const char* kSolidVertexShader = "SolidColorShader.vsh";
constexpr const char* kSolidFragmentShader = "SolidColorShader.fsh";
constexpr const char* kUniformRed = "u_color_red";
constexpr const char* kUniformBlue = "u_color_blue";
constexpr int kChannelOn = 255;

// Marks transform and size as changed for the off-screen draw, so that the nodes do not rely on
// what they worked out for the normal frame.
constexpr uint32_t kRedrawFlags = eng::Node::kFlagTransformDirty | eng::Node::kFlagContentSizeDirty;

// Drawn on the screen: the node and every ancestor visible.
bool isShown(const eng::Node& node) {
    // A node's own flag is not enough, because a hidden ancestor hides it too; the walk ends at
    // the root, whose parent is null.
    for (const eng::Node* at = &node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return true;
}

eng::Rect readArea(int x, int y, int width, int height) {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// A node's bounding box and position are given in its parent's space, so the parent's transform
// leads to the world. A node without a parent is taken to be in world space already.
eng::Mat4 parentToWorld(const eng::Node& node) {
    return node.getParent() != nullptr ? node.getParent()->getNodeToWorldTransform() : eng::Mat4::IDENTITY;
}

}  // namespace

std::unique_ptr<PixelCollision> PixelCollision::s_instance;

// ---- the reader

PixelCollision::PixelReaderNode* PixelCollision::PixelReaderNode::create(const eng::Vec2& originPx) {
    return eng::create<PixelReaderNode>(originPx);
}

bool PixelCollision::PixelReaderNode::init(const eng::Vec2& originPx) {
    if (!eng::Node::init()) {
        return false;
    }
    m_readOrigin = originPx;
    setReadSize(m_readSize);
    // Last in its target: the read sees everything the test drew, whatever global z the drawn nodes have.
    setGlobalZOrder(std::numeric_limits<float>::max());
    return true;
}

void PixelCollision::PixelReaderNode::setReadSize(const eng::Size& sizePx) {
    m_readSize = sizePx;
    const size_t bytes = getPixelCount() * 4;
    // The buffer grows and never shrinks, which saves allocations between tests. After a large
    // read it is longer than a small one needs, so users must go by getPixelCount() and not by the
    // buffer's size.
    if (bytes > m_buffer.size()) {
        m_buffer.resize(bytes);
    }
}

size_t PixelCollision::PixelReaderNode::getPixelCount() const {
    const int width = static_cast<int>(m_readSize.width);
    const int height = static_cast<int>(m_readSize.height);
    // A zero or negative side counts as no pixels; without the check a negative number would turn
    // into an enormous size_t.
    return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
}

void PixelCollision::PixelReaderNode::clearBuffer() {
    // If the read does not take place, the zeros left here make the test a miss instead of
    // repeating the previous answer.
    std::fill_n(m_buffer.begin(), getPixelCount() * 4, uint8_t{0});
}

void PixelCollision::PixelReaderNode::draw(eng::Renderer& renderer, const eng::Mat4&, uint32_t) {
    m_readCommand.init(getGlobalZOrder());
    // Nothing is read yet: the command is queued and onDraw runs when the renderer works through
    // its queue. The command is a member and captures this, so the reader has to live until then.
    m_readCommand.func = [this] { onDraw(); };
    renderer.addCommand(m_readCommand);
}

void PixelCollision::PixelReaderNode::onDraw() {
    if (getPixelCount() == 0) {
        return;
    }
    eng::gles2::Device::readPixels(static_cast<int>(m_readOrigin.x), static_cast<int>(m_readOrigin.y),
                                   static_cast<int>(m_readSize.width), static_cast<int>(m_readSize.height),
                                   m_buffer.data());
}

// ---- the instance

PixelCollision* PixelCollision::getInstance() {
    if (!s_instance) {
        // The first call compiles the shaders and creates the target, so the engine must be able
        // to render by then. After destroyInstance a later call builds everything anew, and
        // pointers obtained earlier are no longer valid.
        s_instance = std::make_unique<PixelCollision>(Key{});
    }
    return s_instance.get();
}

void PixelCollision::destroyInstance() {
    s_instance.reset();
}

PixelCollision::PixelCollision(Key) {
    m_solidProgram = eng::GLProgram::createWithFilenames(kSolidVertexShader, kSolidFragmentShader);
    if (m_solidProgram) {
        // Both states share one program and differ only in their uniforms, red for the first node
        // and blue for the second. If the program fails to load they stay null, which is why
        // collidesInRegion tests m_solidProgram before drawing.
        m_redState = eng::GLProgramState::create(m_solidProgram.get());
        m_redState->setUniformInt(kUniformRed, kChannelOn);
        m_redState->setUniformInt(kUniformBlue, 0);
        m_blueState = eng::GLProgramState::create(m_solidProgram.get());
        m_blueState->setUniformInt(kUniformRed, 0);
        m_blueState->setUniformInt(kUniformBlue, kChannelOn);
    }
    const eng::Size screen = eng::Director::getInstance()->getWinSize();
    // The target has the size of the window, so whatever lies outside the screen cannot be hit by
    // a pixel test.
    m_target = eng::RenderTexture::create(static_cast<int>(screen.width), static_cast<int>(screen.height));
    if (!m_target) {
        eng::log("PixelCollision: no off-screen target of %d x %d points; every pixel test misses",
                 static_cast<int>(screen.width), static_cast<int>(screen.height));
    }
    m_reader = PixelReaderNode::create(eng::Vec2::ZERO);
}

PixelCollision::~PixelCollision() = default;

// ---- geometry

eng::Rect PixelCollision::getIntersection(const eng::Rect& rectA, const eng::Rect& rectB) {
    float x = 0.0f;
    float width = 0.0f;
    if (rectA.getMaxX() > rectB.getMinX()) {
        x = rectB.getMinX();
        width = rectA.getMaxX() - rectB.getMinX();
    } else {
        x = rectA.getMinX();
        width = rectB.getMaxX() - rectA.getMinX();
    }
    float y = 0.0f;
    float height = 0.0f;
    if (rectA.getMaxY() > rectB.getMaxY()) {
        y = rectA.getMinY();
        height = rectB.getMaxY() - rectA.getMinY();
    } else {
        y = rectB.getMinY();
        height = rectA.getMaxY() - rectB.getMinY();
    }
    const float scale = eng::contentScaleFactor();
    return {x * scale, y * scale, width * scale, height * scale};
}

eng::Rect PixelCollision::worldBoundingBox(const eng::Node& node) {
    return parentToWorld(node).transformRect(node.getBoundingBox());
}

// Rounds outward and cuts to the target: 10.4..12.2 becomes pixels 10 to 12, so x is 10 and width
// 3, while a start of -5 becomes 0. When nothing remains, or there is no target, it returns false
// and leaves the outputs untouched.
bool PixelCollision::clampToTarget(const eng::Rect& rectPx, int& x, int& y, int& width, int& height) const {
    if (!m_target) {
        return false;
    }
    // Whole pixels that the rectangle touches, so that clamping never loses a partly covered edge pixel.
    const int x0 = std::max(0, static_cast<int>(std::floor(rectPx.getMinX())));
    const int y0 = std::max(0, static_cast<int>(std::floor(rectPx.getMinY())));
    const int x1 = std::min(m_target->getPixelsWide(), static_cast<int>(std::ceil(rectPx.getMaxX())));
    const int y1 = std::min(m_target->getPixelsHigh(), static_cast<int>(std::ceil(rectPx.getMaxY())));
    if (x1 <= x0 || y1 <= y0) {
        return false;
    }
    x = x0;
    y = y0;
    width = x1 - x0;
    height = y1 - y0;
    return true;
}

bool PixelCollision::hasOverlapPixel(const uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        const uint8_t* pixel = rgba + i * 4;
        // One node was drawn in red and the other in blue with additive blending, so a pixel holds
        // both channels only where both nodes drew. The alpha threshold drops overlaps that are
        // too faint.
        if (pixel[0] != 0 && pixel[2] != 0 && pixel[3] > kOverlapAlphaThreshold) {
            return true;
        }
    }
    return false;
}

// ---- the tests

bool PixelCollision::collidesWithPoint(eng::Sprite* sprite, const eng::Vec2& point) {
    if (sprite == nullptr || !m_target || !isShown(*sprite)) {
        return false;
    }
    const eng::Mat4 toWorld = parentToWorld(*sprite);
    // The point is given in the space of the sprite's parent, like the sprite's own position. A
    // world x of 10.7 at a content scale of 2 is 21.4, so pixel 21 is tested.
    const eng::Vec2 world = toWorld.transformPoint(point);
    const float scale = eng::contentScaleFactor();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (!clampToTarget(eng::Rect(std::floor(world.x * scale), std::floor(world.y * scale), 1.0f, 1.0f), x, y, width,
                       height)) {
        return false;
    }
    m_reader->setReadOrigin(eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
    m_reader->setReadSize(eng::Size(1.0f, 1.0f));
    m_reader->clearBuffer();

    eng::Renderer& renderer = *eng::Renderer::getInstance();
    // Only the pixel that is read is cleared and drawn.
    m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, readArea(x, y, width, height));
    renderer.pushColorMask(true, false, false, true);
    // visit draws the sprite with its children in their usual look, so a child covering the point
    // counts too; the two-node tests draw each node alone.
    sprite->visit(renderer, toWorld, kRedrawFlags);
    renderer.popColorMask();
    m_reader->visit(renderer, eng::Mat4::IDENTITY, 0);
    m_target->end();
    // Everything above was only queued; the buffer holds the answer once render() has returned.
    renderer.render();
    // The target was cleared to zero and the mask let only red and alpha through, so a red value
    // here was drawn by the sprite.
    return m_reader->getBuffer()[0] != 0;
}

bool PixelCollision::collidesWithSkeleton(eng::Sprite* sprite, eng::SkeletonAnimation* skeleton, bool pixelPerfect) {
    if (skeleton == nullptr) {
        return false;
    }
    // For a box of x 400..600 the region starts at 500 and is 600 wide, so it ends at 1100.
    const eng::Rect box = worldBoundingBox(*skeleton);
    // The front half and the part above the hooves; the box's far corner serves as the region's size, which in
    // world space reaches past the box for any skeleton whose middle is on the screen.
    const eng::Rect region(box.getMidX(), box.getMinY() + kSkeletonFootClearance, box.getMaxX(), box.getMaxY());
    return collidesInRegion(sprite, skeleton, region, pixelPerfect);
}

bool PixelCollision::collidesWithSprite(eng::Sprite* spriteA, eng::Sprite* spriteB, bool pixelPerfect) {
    if (spriteB == nullptr) {
        return false;
    }
    return collidesInRegion(spriteA, spriteB, worldBoundingBox(*spriteB), pixelPerfect);
}

// Goes from cheap to costly: null and visibility, then the boxes, then pixels. Without
// pixelPerfect the boxes decide. A missing program also leaves the decision to them and returns
// true, whereas a missing target makes clampToTarget fail and the test a miss.
bool PixelCollision::collidesInRegion(eng::Sprite* sprite, eng::ShadedNode* other, const eng::Rect& otherRegion,
                                      bool pixelPerfect) {
    if (sprite == nullptr || other == nullptr || !isShown(*sprite) || !isShown(*other)) {
        return false;
    }
    const eng::Rect spriteBox = worldBoundingBox(*sprite);
    if (!spriteBox.intersectsRect(otherRegion)) {
        return false;
    }
    if (!pixelPerfect) {
        return true;
    }
    if (!m_solidProgram) {
        // The flag keeps the log to one line, since this branch would otherwise report on each
        // test.
        if (!m_reportedNoProgram) {
            eng::log("PixelCollision: no program from %s and %s; overlaps are judged by their boxes",
                     kSolidVertexShader, kSolidFragmentShader);
            m_reportedNoProgram = true;
        }
        return true;
    }
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (!clampToTarget(getIntersection(spriteBox, otherRegion), x, y, width, height)) {
        return false;
    }
    m_reader->setReadOrigin(eng::Vec2(static_cast<float>(x), static_cast<float>(y)));
    m_reader->setReadSize(eng::Size(static_cast<float>(width), static_cast<float>(height)));
    m_reader->clearBuffer();

    eng::Renderer& renderer = *eng::Renderer::getInstance();
    // Only the rectangle that is read is cleared and drawn.
    m_target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f, readArea(x, y, width, height));
    // Each node is drawn at its own world transform, so the two meet in the target exactly as they
    // do on the screen.
    const SavedLook spriteLook = renderSolid(*sprite, true);
    const SavedLook otherLook = renderSolid(*other, false);
    m_reader->visit(renderer, eng::Mat4::IDENTITY, 0);
    m_target->end();
    renderer.render();
    // The looks are put back after render(), when the queued draws have run. Both nodes need it,
    // or they would show up in plain red and blue in the next frame.
    resetLook(*sprite, spriteLook);
    resetLook(*other, otherLook);
    return hasOverlapPixel(m_reader->getBuffer().data(), m_reader->getPixelCount());
}

PixelCollision::SavedLook PixelCollision::renderSolid(eng::ShadedNode& node, bool red) {
    // The look has to be saved before the next two lines overwrite it, and the caller must hand it
    // to resetLook for the same node.
    SavedLook saved{node.getGLProgramState(), node.getBlendFunc()};
    node.setGLProgramState(red ? m_redState.get() : m_blueState.get());
    node.setBlendFunc(eng::BlendFunc::ADDITIVE);
    // The node alone: its children keep their own programs and would add colours of their own.
    node.draw(*eng::Renderer::getInstance(), node.getNodeToWorldTransform(), kRedrawFlags);
    return saved;
}

void PixelCollision::resetLook(eng::ShadedNode& node, const SavedLook& look) {
    node.setGLProgramState(look.programState.get());
    node.setBlendFunc(look.blend);
}
