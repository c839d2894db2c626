#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GLProgramState.h"

namespace eng {
class GLProgram;
class RenderTexture;
class ShadedNode;
class SkeletonAnimation;
class Sprite;
}  // namespace eng

// Pixel-exact hit tests: a point on a sprite's drawn pixels (the level map's houses, spot the difference) and a
// sprite against a skeleton (the runners' obstacles against the pony). Each test draws the nodes concerned into an
// off-screen target the size of the design screen, in world (design) space with their full world transform, reads
// the pixels back and answers at once; only the rectangle read back is cleared and drawn. The nodes are not moved, and
// each node's program and blend function are put back as they were. Game thread only, with the GL context current (a
// frame update or a touch handler).
class PixelCollision final {
public:
    // Reads a rectangle of the framebuffer being drawn into, when the renderer reaches the node's command.
    class PixelReaderNode final : public eng::Node {
    public:
        // Origin in pixels of the target.
        static PixelReaderNode* create(const eng::Vec2& originPx);

        using eng::Node::init;
        bool init(const eng::Vec2& originPx);
        void draw(eng::Renderer& renderer, const eng::Mat4& transform, uint32_t flags) override;

        void setReadOrigin(const eng::Vec2& originPx) { m_readOrigin = originPx; }
        // Width and height in pixels; the buffer grows to hold them and never shrinks.
        void setReadSize(const eng::Size& sizePx);
        const eng::Vec2& getReadOrigin() const { return m_readOrigin; }
        const eng::Size& getReadSize() const { return m_readSize; }
        // Zeroes the bytes of the current read size, so a read that does not happen leaves nothing behind.
        void clearBuffer();
        // RGBA bytes, rows from the bottom up; at least 4 per pixel of the read size.
        const std::vector<uint8_t>& getBuffer() const { return m_buffer; }
        size_t getPixelCount() const;

    private:
        void onDraw();

        eng::CustomCommand m_readCommand;
        eng::Vec2 m_readOrigin;
        eng::Size m_readSize{1.0f, 1.0f};
        std::vector<uint8_t> m_buffer;
    };

    // An overlap pixel needs alpha above this (0..255) as well as red and blue.
    static constexpr uint8_t kOverlapAlphaThreshold = 50;
    // The skeleton's hit region starts this many points above the bottom of its box.
    static constexpr float kSkeletonFootClearance = 25.0f;

    // The one instance, made on the first call. Its program and target belong to the GL context of that moment and
    // come back by themselves after a lost context; a test that ends its window calls destroyInstance first.
    static PixelCollision* getInstance();
    static void destroyInstance();

    // Only getInstance makes one.
    struct Key {
    private:
        friend class PixelCollision;
        Key() = default;
    };
    explicit PixelCollision(Key);
    ~PixelCollision();
    PixelCollision(const PixelCollision&) = delete;
    PixelCollision& operator=(const PixelCollision&) = delete;

    // Whether the sprite draws a pixel with red above 0 under `point`, given in the space of the sprite's parent.
    // The sprite is drawn with its children, its own program and blending, as the screen shows it. A point outside
    // the screen, or a sprite that is not shown (it or an ancestor invisible), is a miss.
    bool collidesWithPoint(eng::Sprite* sprite, const eng::Vec2& point);
    // Whether the sprite overlaps the front (right half) and upper part of the skeleton: with pixelPerfect, only where
    // both draw a pixel (the sprite alone in red, the skeleton alone in blue, overlap alpha above 50); without, where
    // their boxes meet. Boxes that do not meet answer false without drawing.
    bool collidesWithSkeleton(eng::Sprite* sprite, eng::SkeletonAnimation* skeleton, bool pixelPerfect);
    // The same for two sprites over their whole boxes.
    bool collidesWithSprite(eng::Sprite* spriteA, eng::Sprite* spriteB, bool pixelPerfect);
    bool collidesWithSprite(eng::Sprite* spriteA, eng::Sprite* spriteB) {
        return collidesWithSprite(spriteA, spriteB, true);
    }

    // The reader, holding the last test's read rectangle and pixels.
    const PixelReaderNode& getReader() const { return *m_reader; }

    // The rectangle to read for two boxes (points in, pixels out): it always holds their intersection.
    static eng::Rect getIntersection(const eng::Rect& rectA, const eng::Rect& rectB);
    // Whether one of the first `pixelCount` RGBA pixels has red and blue above 0 and alpha above the threshold.
    static bool hasOverlapPixel(const uint8_t* rgba, size_t pixelCount);
    // The node's bounding box taken on to world (design) space through every ancestor.
    static eng::Rect worldBoundingBox(const eng::Node& node);

private:
    // What a solid-colour draw changes on a node, to be put back.
    struct SavedLook {
        eng::RefPtr<eng::GLProgramState> programState;
        eng::BlendFunc blend;
    };

    bool collidesInRegion(eng::Sprite* sprite, eng::ShadedNode* other, const eng::Rect& otherRegion, bool pixelPerfect);
    // Queues the node alone (no children) in solid red or blue, at its world transform.
    SavedLook renderSolid(eng::ShadedNode& node, bool red);
    static void resetLook(eng::ShadedNode& node, const SavedLook& look);
    // The pixel rectangle of the target that `rectPx` covers, clamped to the target; empty when it misses it.
    bool clampToTarget(const eng::Rect& rectPx, int& x, int& y, int& width, int& height) const;

    static std::unique_ptr<PixelCollision> s_instance;

    eng::RefPtr<eng::GLProgram> m_solidProgram;
    eng::RefPtr<eng::GLProgramState> m_redState;
    eng::RefPtr<eng::GLProgramState> m_blueState;
    eng::RefPtr<eng::RenderTexture> m_target;
    eng::RefPtr<PixelReaderNode> m_reader;
    bool m_reportedNoProgram = false;
};
