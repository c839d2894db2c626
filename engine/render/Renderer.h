#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Types.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/DrawState.h"
#include "engine/render/Quad.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Vertex.h"

namespace eng {

class Node;
class RenderTexture;
class Scene;

// Collects draw commands while the node tree is visited and draws them when asked.
//
// Order: by global z order (lower first), then in the order the commands were added, which is the tree order of the
// visit. Consecutive triangle commands with an equal DrawState (and projection) are drawn with one GL call.
// Render targets, clip rectangles and colour masks open a group: what is added until the matching end/pop is ordered
// within the group, and the group takes one place in the order around it.
//
// Positions are in points of design space (1024 x 768, origin bottom left); the renderer maps them onto the
// viewport, stretched on each axis.
class Renderer final {
public:
    static Renderer* getInstance();
    // Drops the renderer and what it has queued (tests start clean); a GL context must still be current.
    static void destroyInstance();

    // --- Collecting, while nodes are visited ---
    void addQuads(const DrawState& state, float globalZOrder, const Quad* quads, size_t count);
    void addQuad(const DrawState& state, float globalZOrder, const Quad& quad) {
        addQuads(state, globalZOrder, &quad, 1);
    }
    // Indices count from the first of these vertices; at most 65536 vertices in one call.
    void addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount);
    // The same with positions mapped by `projection` instead of the target's own orthographic projection
    // (a perspective view for a page flip, say). `projection` maps points to clip space.
    void addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                      const uint16_t* indices, size_t indexCount, const Mat4& projection);
    // A quad of one flat black over the whole of its target, as Sprite::setDimsWhatIsBelow marks it: drawn as addQuad
    // draws it, unless the renderer darkens what lies below it instead (engine/render/Dimmers.h), to the same pixels
    // and without filling them again.
    void addDimmer(const DrawState& state, float globalZOrder, const Quad& quad);
    void addCommand(const CustomCommand& command);
    void addCallback(float globalZOrder, std::function<void()> callback);

    // Clips what is added until popClip() to a rectangle in world points, intersected with any clip around it.
    void pushClip(const Rect& worldRect, float globalZOrder = 0.0f);
    void popClip();
    // Lets only the channels set to true be written until popColorMask().
    void pushColorMask(bool red, bool green, bool blue, bool alpha, float globalZOrder = 0.0f);
    void popColorMask();
    // What is added until endTarget() goes into the render texture, cleared first when `clearColor` is given (0..1).
    // With `areaPx` (pixels of the target), the clear and every draw stay inside that rectangle.
    // RenderTexture::begin and end call these.
    void beginTarget(RenderTexture& target, std::optional<Color4F> clearColor, float globalZOrder = 0.0f,
                     std::optional<Rect> areaPx = std::nullopt);
    void endTarget();

    // --- Drawing ---
    // Draws everything collected so far, now, and empties the queue. Groups still open are closed first (logged).
    void render();
    // One frame on the screen: clears it, visits the scene, renders. Director::setSceneDrawer takes this.
    void renderScene(Scene& scene);
    // Visits a node on its own (without its parent's transform, or with the one given) and draws it at once into
    // the current target.
    void drawSubtreeNow(Node& node);
    void drawSubtreeNow(Node& node, const Mat4& parentTransform);

    // True while renderScene visits the scene outside any render texture's begin and end: what is added now shows
    // on the screen, within getScreenRect() (design points), and can be left out when it lies wholly outside.
    bool isCollectingForScreen() const;
    Rect getScreenRect() const { return Rect(Vec2::ZERO, getDesignSize()); }

    // Colour the screen is cleared to before each frame (0..1); black by default.
    void setClearColor(const Color4F& color) { m_clearColor = color; }
    // The design size the projection maps onto the screen, in points.
    Size getDesignSize() const;
    // Points of design space to clip space, as used for the screen.
    Mat4 getDesignProjection() const;
    // While rendering: the projection of the target being drawn (a custom command may need it).
    const Mat4& getCurrentProjection() const { return m_currentProjection; }

    // GL draw calls made by the last renderScene frame, and since the start (or the last reset).
    unsigned getDrawCallsLastFrame() const { return m_drawCallsLastFrame; }
    unsigned long getDrawCallsTotal() const { return m_drawCallsTotal; }
    // Pixels filled: the area of every drawn triangle in pixels of its target, the part inside the target (and its
    // clip rectangle) only; overlapping triangles each count. Off-screen targets count in the total, and in the
    // frame's figure when they are drawn within renderScene. Counted only while fill counting is on (off by default:
    // it costs a pass over every vertex drawn, which the game itself never needs).
    void setFillCounting(bool on) { m_countingFill = on; }
    bool isFillCounting() const { return m_countingFill; }
    double getPixelsFilledLastFrame() const { return m_pixelsFilledLastFrame; }
    double getPixelsFilledTotal() const { return m_pixelsFilledTotal; }
    // Pixels cleared, of the screen and of render targets, since the start (or the last reset).
    double getPixelsClearedTotal() const { return m_pixelsClearedTotal; }
    // Resets the counters above.
    void resetDrawCalls();

    // What the screen shows now (the frame just drawn, before it is presented): RGBA bytes, rows from the bottom up,
    // of a rectangle in window pixels with its origin at the bottom left.
    std::vector<uint8_t> readScreenPixels(int xPx, int yPx, int widthPx, int heightPx) const;
    // The same, the whole frame, as a PNG (opaque). A relative path goes to the writable path.
    bool saveScreenshot(const std::string& path) const;

    // The platform calls these when the GL context is lost and when a new one is current: every texture, program
    // and render target forgets its GL names, then builds them again.
    void onContextLost();
    void onContextRestored();

    // Use getInstance(); public only for std::make_unique.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

private:
    // Where the commands being executed draw.
    struct TargetState {
        uint32_t framebuffer = 0;
        std::array<int, 4> viewport{0, 0, 0, 0};
        Mat4 projection;
        std::vector<std::array<int, 4>> scissors;
        // The colour it was cleared to, while nothing has been drawn into it since.
        std::optional<Color4F> clearedTo;
    };
    struct Batch;

    RenderQueue& collecting() { return *m_collecting; }
    void closeGroup(RenderQueue::GroupKind kind, const char* what);
    void execute(RenderQueue& queue, size_t listIndex);
    void executeGroup(RenderQueue& queue, const RenderQueue::Group& group);
    // Before a list that draws into the current target just after its clear: leaves out the dimmers it can.
    void darkenInsteadOfDimmers(RenderQueue& queue, size_t listIndex);
    void flushBatch();
    double filledPixels(const Batch& batch, const Mat4& projection);
    void applyScissor();
    // Clears the current target inside its scissor rectangle, or the whole of it without one.
    void clearTarget(const Color4F& color);

    std::unique_ptr<RenderQueue> m_collecting;
    std::vector<std::unique_ptr<RenderQueue>> m_spareQueues;
    std::vector<TargetState> m_targets;
    std::unique_ptr<Batch> m_batch;
    Mat4 m_currentProjection;
    Color4F m_clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    uint32_t m_screenFramebuffer = 0;
    bool m_visitingScreen = false;
    bool m_countingFill = false;
    std::vector<Vec2> m_fillCorners;
    unsigned m_drawCallsLastFrame = 0;
    unsigned long m_drawCallsTotal = 0;
    double m_pixelsFilledLastFrame = 0.0;
    double m_pixelsFilledTotal = 0.0;
    double m_pixelsClearedTotal = 0.0;
};

}  // namespace eng
