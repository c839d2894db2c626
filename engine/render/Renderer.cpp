/*
 * Records what nodes add in a queue and later plays it back as GL draws. The add, push and begin
 * calls only write to m_collecting; render() takes that queue out, and execute() walks its sorted
 * lists, going through executeGroup() for nested ones. Neighbouring triangle runs gather in
 * m_batch until flushBatch() draws them, so a flush has to come before anything that changes the
 * target, scissor, colour mask or projection. The back of m_targets describes where drawing goes,
 * and it must exist whenever commands are executed.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/ContentScale.h"
#include "engine/render/Dimmers.h"
#include "engine/render/FillArea.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gles2/Device.h"
#include "engine/render/gles2/ProgramObject.h"

namespace eng {

using gles2::Device;

// The triangles waiting for one GL call. They sit either in the queue being executed, through the
// run pointers, or in the batch's own vectors. Borrowed pointers hold only while that queue is
// left alone, so the batch is flushed before render() clears the queue; commands added meanwhile
// go to another queue.
struct Renderer::Batch {
    bool active = false;
    DrawState state;
    std::optional<Mat4> projection;
    // A batch of one run draws straight from the queue; a second run first copies the first into the vectors.
    const Vertex* runVertices = nullptr;
    const uint16_t* runIndices = nullptr;
    size_t runVertexCount = 0;
    size_t runIndexCount = 0;
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indices;

    // A non-null vertex pointer is the only sign of which storage is in use, and the four
    // accessors below follow it. Setting it to null therefore switches all of them to the vectors
    // at once.
    bool borrowsRun() const { return runVertices != nullptr; }
    size_t vertexCount() const { return borrowsRun() ? runVertexCount : vertices.size(); }
    size_t indexCount() const { return borrowsRun() ? runIndexCount : indices.size(); }
    const Vertex* vertexData() const { return borrowsRun() ? runVertices : vertices.data(); }
    const uint16_t* indexData() const { return borrowsRun() ? runIndices : indices.data(); }
};

namespace {

std::unique_ptr<Renderer> s_instance;

// Depth range of the orthographic projections: wide enough for the z a page flip gives its vertices.
constexpr float kDepthRange = 1024.0f;

// Strictly less, so equal z orders compare as equivalent and a stable sort leaves them in the
// order they were added.
bool byGlobalZ(const RenderQueue::Command& a, const RenderQueue::Command& b) {
    return a.globalZOrder < b.globalZOrder;
}

const char* groupName(RenderQueue::GroupKind kind) {
    switch (kind) {
        case RenderQueue::GroupKind::Target:
            return "render texture begin()";
        case RenderQueue::GroupKind::Clip:
            return "pushClip()";
        case RenderQueue::GroupKind::Mask:
            return "pushColorMask()";
    }
    return "group";
}

}  // namespace

// Built on the first call. After destroyInstance() the next call builds a new one, so a pointer
// kept from before must not be used again.
Renderer* Renderer::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<Renderer>();
    }
    return s_instance.get();
}

void Renderer::destroyInstance() {
    s_instance.reset();
}

// Both pointers are filled here because collecting() and the batch code dereference them without a
// check.
Renderer::Renderer() : m_collecting(std::make_unique<RenderQueue>()), m_batch(std::make_unique<Batch>()) {}

// Defaulted here rather than in the header because deleting m_batch needs the full definition of
// Batch, which only this file has.
Renderer::~Renderer() = default;

void Renderer::addQuads(const DrawState& state, float globalZOrder, const Quad* quads, size_t count) {
    collecting().addQuads(state, globalZOrder, quads, count);
}

void Renderer::addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                            const uint16_t* indices, size_t indexCount) {
    // The null projection leaves the run without one of its own, so flushBatch() uses the
    // projection of the target it is drawn into.
    if (!collecting().addTriangles(state, globalZOrder, vertices, vertexCount, indices, indexCount, nullptr)) {
        log("Renderer: %zu vertices in one command, more than 16-bit indices reach; not drawn", vertexCount);
    }
}

void Renderer::addTriangles(const DrawState& state, float globalZOrder, const Vertex* vertices, size_t vertexCount,
                            const uint16_t* indices, size_t indexCount, const Mat4& projection) {
    if (!collecting().addTriangles(state, globalZOrder, vertices, vertexCount, indices, indexCount, &projection)) {
        log("Renderer: %zu vertices in one command, more than 16-bit indices reach; not drawn", vertexCount);
    }
}

void Renderer::addDimmer(const DrawState& state, float globalZOrder, const Quad& quad) {
    collecting().addDimmer(state, globalZOrder, quad);
}

void Renderer::addCommand(const CustomCommand& command) {
    // An empty function is dropped here because execute() calls callbacks unchecked, and calling
    // an empty std::function throws.
    if (command.func) {
        collecting().addCallback(command.getGlobalZOrder(), command.func);
    }
}

void Renderer::addCallback(float globalZOrder, std::function<void()> callback) {
    if (callback) {
        collecting().addCallback(globalZOrder, std::move(callback));
    }
}

// The rectangle stays in world points until executeGroup() runs, since only then is the target
// known whose projection and viewport turn it into pixels. The z order places the whole group in
// the list around it.
void Renderer::pushClip(const Rect& worldRect, float globalZOrder) {
    RenderQueue::Group group;
    group.kind = RenderQueue::GroupKind::Clip;
    group.clip = worldRect;
    collecting().openGroup(group, globalZOrder);
}

void Renderer::popClip() {
    closeGroup(RenderQueue::GroupKind::Clip, "popClip()");
}

void Renderer::pushColorMask(bool red, bool green, bool blue, bool alpha, float globalZOrder) {
    RenderQueue::Group group;
    group.kind = RenderQueue::GroupKind::Mask;
    group.mask = {red, green, blue, alpha};
    collecting().openGroup(group, globalZOrder);
}

void Renderer::popColorMask() {
    closeGroup(RenderQueue::GroupKind::Mask, "popColorMask()");
}

void Renderer::beginTarget(RenderTexture& target, std::optional<Color4F> clearColor, float globalZOrder,
                           std::optional<Rect> areaPx) {
    RenderQueue::Group group;
    group.kind = RenderQueue::GroupKind::Target;
    // Only the address is kept, so the render texture must stay alive until render() has executed
    // this group.
    group.target = &target;
    group.clearColor = clearColor;
    group.targetAreaPx = areaPx;
    collecting().openGroup(group, globalZOrder);
}

void Renderer::endTarget() {
    closeGroup(RenderQueue::GroupKind::Target, "render texture end()");
}

// The kind must be that of the group being closed; when the queue refuses, the call changes
// nothing beyond the log line.
void Renderer::closeGroup(RenderQueue::GroupKind kind, const char* what) {
    if (!collecting().closeGroup(kind)) {
        log("Renderer: %s without its matching begin; ignored", what);
    }
}

// May run again from inside a callback. The inner call then finds m_targets filled and draws into
// the target current at that moment, and m_batch is free for it because execute() flushes before
// each callback.
void Renderer::render() {
    RenderQueue& pending = collecting();
    // Closes from the inside out, since groups nest.
    while (pending.getOpenGroupCount() > 0) {
        const RenderQueue::GroupKind kind = pending.getInnermostOpenKind();
        log("Renderer: a %s was still open when rendering; closed there", groupName(kind));
        pending.closeGroup(kind);
    }
    if (pending.isEmpty()) {
        return;
    }
    // Commands added while these draw (a callback may visit nodes) wait for the next render.
    std::unique_ptr<RenderQueue> queue = std::move(m_collecting);
    // Queues finished by earlier renders are used again. More than one is needed when renders
    // nest, as each level holds its own queue until it is done.
    if (m_spareQueues.empty()) {
        m_collecting = std::make_unique<RenderQueue>();
    } else {
        m_collecting = std::move(m_spareQueues.back());
        m_spareQueues.pop_back();
    }

    // Outside renderScene() the stack is empty, so the framebuffer and viewport bound now become
    // its base entry. Its clearedTo stays unset because the contents are unknown, which makes
    // darkenInsteadOfDimmers() leave this target alone.
    const bool outermost = m_targets.empty();
    if (outermost) {
        TargetState current;
        current.framebuffer = Device::getBoundFramebuffer();
        const gles2::PixelRect viewport = Device::getViewport();
        current.viewport = {viewport.x, viewport.y, viewport.width, viewport.height};
        current.projection = getDesignProjection();
        m_targets.push_back(current);
    }
    const Mat4 outerProjection = m_currentProjection;
    m_currentProjection = m_targets.back().projection;
    Device::invalidateCache();
    // Has to precede execute(): it may clear the target again, which would wipe out anything
    // already drawn.
    darkenInsteadOfDimmers(*queue, 0);
    execute(*queue, 0);
    // execute() leaves its last batch pending. It may point into this queue and needs the back of
    // m_targets, so it is drawn before either goes away.
    flushBatch();
    m_currentProjection = outerProjection;
    if (outermost) {
        m_targets.pop_back();
    }
    queue->clear();
    m_spareQueues.push_back(std::move(queue));
}

// The frame's figures are the growth of the totals between start and end, so draws into render
// textures during the visit or the render count too.
void Renderer::renderScene(Scene& scene) {
    const unsigned long before = m_drawCallsTotal;
    const double filledBefore = m_pixelsFilledTotal;
    const Size frame = Director::getInstance()->getFrameSize();
    TargetState screen;
    screen.framebuffer = Device::getBoundFramebuffer();
    screen.viewport = {0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
    screen.projection = getDesignProjection();
    // Whatever is bound when the frame starts counts as the screen; readScreenPixels() reads from
    // it later.
    m_screenFramebuffer = screen.framebuffer;
    m_targets.push_back(screen);
    Device::setViewport({0, 0, screen.viewport[2], screen.viewport[3]});
    // GL clears obey the scissor test, so a rectangle left over from earlier would keep part of
    // the screen from being cleared.
    Device::setScissor(nullptr);
    clearTarget(m_clearColor);
    m_visitingScreen = true;
    scene.visit(*this, Mat4::IDENTITY, 0);
    // Ends before render(), so that what callbacks add while drawing is not taken for part of the
    // screen visit.
    m_visitingScreen = false;
    render();
    m_targets.pop_back();
    m_drawCallsLastFrame = static_cast<unsigned>(m_drawCallsTotal - before);
    m_pixelsFilledLastFrame = m_pixelsFilledTotal - filledBefore;
}

void Renderer::drawSubtreeNow(Node& node) {
    drawSubtreeNow(node, Mat4::IDENTITY);
}

// The node's commands join the queue in use, so anything collected before them is drawn by the
// same render() and groups still open are closed.
void Renderer::drawSubtreeNow(Node& node, const Mat4& parentTransform) {
    // Wherever it goes, it is not the screen frame being collected.
    const bool visitingScreen = std::exchange(m_visitingScreen, false);
    node.visit(*this, parentTransform, Node::kFlagTransformDirty);
    render();
    m_visitingScreen = visitingScreen;
}

bool Renderer::isCollectingForScreen() const {
    return m_visitingScreen && !m_collecting->hasOpenGroup(RenderQueue::GroupKind::Target);
}

Size Renderer::getDesignSize() const {
    return Director::getInstance()->getWinSize();
}

Mat4 Renderer::getDesignProjection() const {
    const Size design = getDesignSize();
    // With a design size of 1024 x 768, x = 0 maps to -1, x = 256 to -0.5 and x = 1024 to 1,
    // whatever the viewport's size in pixels.
    return Mat4::createOrthographic(0.0f, design.width, 0.0f, design.height, -kDepthRange, kDepthRange);
}

// Belongs between frames, because renderScene() subtracts totals it noted at its start.
void Renderer::resetDrawCalls() {
    m_drawCallsTotal = 0;
    m_drawCallsLastFrame = 0;
    m_pixelsFilledTotal = 0.0;
    m_pixelsFilledLastFrame = 0.0;
    m_pixelsClearedTotal = 0.0;
}

// Draws one list in z order, merging neighbouring runs of equal state. The last batch may still be
// pending on return, so the caller flushes while its target, scissor and mask are in force.
void Renderer::execute(RenderQueue& queue, size_t listIndex) {
    std::vector<RenderQueue::Command>& list = queue.getList(listIndex);
    if (!std::is_sorted(list.begin(), list.end(), byGlobalZ)) {
        std::stable_sort(list.begin(), list.end(), byGlobalZ);
    }
    Batch& batch = *m_batch;
    for (const RenderQueue::Command& command : list) {
        switch (command.kind) {
            case RenderQueue::CommandKind::Triangles: {
                const RenderQueue::TriangleRun& run = queue.getRun(command.index);
                // A merged batch is still addressed with 16-bit indices, so the limit for one run
                // holds for the sum as well. With a limit of 65536, a batch of 65532 vertices
                // takes one more quad of 4, and the quad after that starts a new batch.
                if (batch.active && (!(batch.state == run.state) || batch.projection != run.projection ||
                                     batch.vertexCount() + run.vertexCount > RenderQueue::kMaxVerticesPerRun)) {
                    flushBatch();
                }
                const Vertex* vertices = queue.getVertices() + run.firstVertex;
                const uint16_t* indices = queue.getIndices() + run.firstIndex;
                if (!batch.active) {
                    batch.active = true;
                    batch.state = run.state;
                    batch.projection = run.projection;
                    batch.runVertices = vertices;
                    batch.runIndices = indices;
                    batch.runVertexCount = run.vertexCount;
                    batch.runIndexCount = run.indexCount;
                    break;
                }
                // The second run needs both in one contiguous array. The first is copied before
                // its pointers are cleared, because from then on vertexCount() and the other
                // accessors read the vectors.
                if (batch.borrowsRun()) {
                    batch.vertices.assign(batch.runVertices, batch.runVertices + batch.runVertexCount);
                    batch.indices.assign(batch.runIndices, batch.runIndices + batch.runIndexCount);
                    batch.runVertices = nullptr;
                    batch.runIndices = nullptr;
                }
                // Indices of a run count from its own first vertex, so they are shifted by what
                // the batch already holds: after a quad of 4 vertices, the next quad's 0, 1, 2
                // become 4, 5, 6. The limit checked above keeps the sums within 16 bits.
                const auto base = static_cast<uint16_t>(batch.vertices.size());
                batch.vertices.insert(batch.vertices.end(), vertices, vertices + run.vertexCount);
                for (uint32_t i = 0; i < run.indexCount; ++i) {
                    batch.indices.push_back(static_cast<uint16_t>(base + indices[i]));
                }
                break;
            }
            case RenderQueue::CommandKind::Callback:
                flushBatch();
                // The callback may draw into the target, so its clear colour no longer counts as
                // all it shows. This comes before the call because a render() inside the callback
                // would otherwise be free to clear the target again.
                m_targets.back().clearedTo.reset();
                queue.getCallback(command.index)();
                // The callback may have changed GL state without going through Device.
                Device::invalidateCache();
                break;
            case RenderQueue::CommandKind::Group:
                // What came before the group must be drawn with the old target, scissor and mask.
                flushBatch();
                executeGroup(queue, queue.getGroup(command.index));
                break;
        }
    }
}

// Each kind sets its state, executes the group's own list, flushes while that state still holds,
// and puts the outer state back.
void Renderer::executeGroup(RenderQueue& queue, const RenderQueue::Group& group) {
    switch (group.kind) {
        case RenderQueue::GroupKind::Target: {
            RenderTexture& target = *group.target;
            const float scale = contentScaleFactor();
            TargetState state;
            state.framebuffer = target.getFramebufferName();
            state.viewport = {0, 0, target.getPixelsWide(), target.getPixelsHigh()};
            // The projection spans the texture in points: 512 pixels at a scale of 2 cover 256
            // points, so x = 128 lands on pixel 256.
            state.projection = Mat4::createOrthographic(0.0f, target.getPixelsWide() / scale, 0.0f,
                                                        target.getPixelsHigh() / scale, -kDepthRange, kDepthRange);
            if (group.targetAreaPx) {
                // Whole pixels the area touches, inside the target.
                const Rect& area = *group.targetAreaPx;
                // The lower edge rounds down and the upper one up: an area from x = 10.2 to 20.5
                // gives pixels 10 to 21, a width of 11.
                const int x0 = std::max(0, static_cast<int>(std::floor(area.getMinX())));
                const int y0 = std::max(0, static_cast<int>(std::floor(area.getMinY())));
                const int x1 = std::min(target.getPixelsWide(), static_cast<int>(std::ceil(area.getMaxX())));
                const int y1 = std::min(target.getPixelsHigh(), static_cast<int>(std::ceil(area.getMaxY())));
                // An area wholly outside the target would give a negative size, which GL rejects;
                // zero makes an empty box that lets nothing through.
                state.scissors.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
            }
            const Mat4 outerProjection = m_currentProjection;
            // Pushed first, since applyScissor() and clearTarget() both work on the back of the
            // stack. The scissor is then set before the clear, which keeps the clear inside the
            // area.
            m_targets.push_back(state);
            m_currentProjection = state.projection;
            Device::bindFramebuffer(state.framebuffer);
            Device::setViewport({0, 0, state.viewport[2], state.viewport[3]});
            applyScissor();
            if (group.clearColor) {
                clearTarget(*group.clearColor);
            }
            // Does nothing when the group gave no clear colour, as clearedTo is then unset.
            darkenInsteadOfDimmers(queue, group.list);
            execute(queue, group.list);
            // Must come before the pop and the projection's return, or the last triangles would be
            // drawn with the outer target's projection.
            flushBatch();
            m_targets.pop_back();
            m_currentProjection = outerProjection;
            const TargetState& outer = m_targets.back();
            Device::bindFramebuffer(outer.framebuffer);
            Device::setViewport({outer.viewport[0], outer.viewport[1], outer.viewport[2], outer.viewport[3]});
            applyScissor();
            break;
        }
        case RenderQueue::GroupKind::Clip: {
            TargetState& target = m_targets.back();
            const Rect& clip = group.clip;
            // World points to pixels of the target, through its projection and viewport.
            const Vec2 low = target.projection.transformPoint(Vec2(clip.getMinX(), clip.getMinY()));
            const Vec2 high = target.projection.transformPoint(Vec2(clip.getMaxX(), clip.getMaxY()));
            auto toPixelX = [&](float ndc) {
                // With a 1024-point-wide projection and a 2048-pixel viewport at 0, x = 100 gives
                // -0.8047 and then pixel 200, and x = 300 gives pixel 600. Rounding to the nearest
                // pixel gives two clips that share an edge the same pixel there, without gap or
                // overlap.
                return static_cast<int>(std::lround(target.viewport[0] + (ndc + 1.0f) * 0.5f * target.viewport[2]));
            };
            auto toPixelY = [&](float ndc) {
                return static_cast<int>(std::lround(target.viewport[1] + (ndc + 1.0f) * 0.5f * target.viewport[3]));
            };
            // Taking the smaller and larger of the two keeps the box the right way round even if
            // the projection mirrors an axis.
            int x0 = std::min(toPixelX(low.x), toPixelX(high.x));
            int x1 = std::max(toPixelX(low.x), toPixelX(high.x));
            int y0 = std::min(toPixelY(low.y), toPixelY(high.y));
            int y1 = std::max(toPixelY(low.y), toPixelY(high.y));
            if (!target.scissors.empty()) {
                // This reference is finished with before the push_back below, which may move the
                // stack's storage.
                const std::array<int, 4>& outer = target.scissors.back();
                x0 = std::max(x0, outer[0]);
                y0 = std::max(y0, outer[1]);
                x1 = std::min(x1, outer[0] + outer[2]);
                y1 = std::min(y1, outer[1] + outer[3]);
            }
            // Inside an outer box of 0 to 400, a clip of 300 to 600 leaves 300 to 400, a width of
            // 100. Inside 0 to 200 nothing remains: x1 - x0 is -100, and the width becomes 0.
            target.scissors.push_back({x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
            applyScissor();
            execute(queue, group.list);
            flushBatch();
            // Looks up the back again instead of using `target`: targets pushed while the list ran
            // may have made m_targets grow and move its entries.
            m_targets.back().scissors.pop_back();
            applyScissor();
            break;
        }
        case RenderQueue::GroupKind::Mask: {
            const gles2::ChannelMask outer = Device::getColorMask();
            // Replaces the outer mask instead of narrowing it, unlike nested clips, so an inner
            // mask can let through a channel the outer one blocks.
            Device::setColorMask(group.mask);
            execute(queue, group.list);
            flushBatch();
            Device::setColorMask(outer);
            break;
        }
    }
}

void Renderer::darkenInsteadOfDimmers(RenderQueue& queue, size_t listIndex) {
    TargetState& target = m_targets.back();
    // Clearing again is allowed only while the target holds nothing but its clear colour, which is
    // what a set clearedTo says.
    if (!queue.hasDimmer() || !target.clearedTo) {
        return;
    }
    std::vector<RenderQueue::Command>& list = queue.getList(listIndex);
    // What lies below a dimmer depends on draw order, so the list is put in that order first;
    // execute() then finds it sorted.
    if (!std::is_sorted(list.begin(), list.end(), byGlobalZ)) {
        std::stable_sort(list.begin(), list.end(), byGlobalZ);
    }
    const Color4F cleared = *target.clearedTo;
    DimmedTarget dimmed;
    dimmed.projection = target.projection;
    dimmed.viewport = target.viewport;
    dimmed.box = target.scissors.empty() ? target.viewport : target.scissors.back();
    // Needs the eng:: prefix because inside this method the plain name finds the member function.
    const float factor = eng::darkenInsteadOfDimmers(queue, listIndex, dimmed);
    // What was cleared is darkened as a dimmer darkens it: its rgb, and what is left transparent.
    const Color4F darker(cleared.r * factor, cleared.g * factor, cleared.b * factor,
                         1.0f - (1.0f - cleared.a) * factor);
    // Opaque black, the default screen colour, comes out unchanged under any factor, so no second
    // clear is spent on it.
    if (!(darker == cleared)) {
        clearTarget(darker);
    }
}

// The last box alone is enough, because each clip was already intersected with the one around it
// when pushed.
void Renderer::applyScissor() {
    const TargetState& target = m_targets.back();
    if (target.scissors.empty()) {
        Device::setScissor(nullptr);
        return;
    }
    const std::array<int, 4>& box = target.scissors.back();
    const gles2::PixelRect rect{box[0], box[1], box[2], box[3]};
    Device::setScissor(&rect);
}

void Renderer::clearTarget(const Color4F& color) {
    TargetState& target = m_targets.back();
    target.clearedTo = color;
    if (target.scissors.empty()) {
        Device::clear(color.r, color.g, color.b, color.a);
        // Converted to double before multiplying, so a large target cannot overflow int.
        m_pixelsClearedTotal += static_cast<double>(target.viewport[2]) * target.viewport[3];
        return;
    }
    const std::array<int, 4>& box = target.scissors.back();
    Device::clearInScissor(color.r, color.g, color.b, color.a);
    m_pixelsClearedTotal += static_cast<double>(box[2]) * box[3];
}

// Draws the pending batch into the back of m_targets with the scissor and mask now set, and does
// nothing when none is pending. A batch without a valid program or without indices is dropped
// undrawn, but still emptied.
void Renderer::flushBatch() {
    Batch& batch = *m_batch;
    if (!batch.active) {
        return;
    }
    batch.active = false;
    GLProgramState* state = batch.state.programState;
    if (state == nullptr) {
        state = GLProgramState::getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(
            batch.state.texture != nullptr ? GLProgramCache::TEXTURED_COLOR : GLProgramCache::SOLID_COLOR));
    }
    GLProgram* program = state == nullptr ? nullptr : state->getGLProgram();
    if (program != nullptr && program->isValid() && batch.indexCount() > 0) {
        // GL writes uniforms to the program in use, so this precedes the uniform calls and the
        // state's own values.
        program->use();
        // m_currentProjection is read now, not when the run was added, which is why batches are
        // flushed before it changes.
        const Mat4& projection = batch.projection ? *batch.projection : m_currentProjection;
        gles2::ProgramObject::setUniformMat4(program->getUniformLocation(GLProgram::UNIFORM_PROJECTION), projection.m);
        // A sampler uniform holds the number of a texture unit, here unit 0, not a texture name.
        gles2::ProgramObject::setUniform(program->getUniformLocation(GLProgram::UNIFORM_TEXTURE), 0);
        state->apply();
        Device::bindTexture(batch.state.texture != nullptr ? batch.state.texture->getName() : 0);
        Device::setBlend(static_cast<uint32_t>(batch.state.blend.src), static_cast<uint32_t>(batch.state.blend.dst));
        Device::drawTriangles(batch.vertexData(), batch.vertexCount(), batch.indexData(), batch.indexCount());
        // The target now shows more than its clear colour, so it may no longer be cleared again in
        // place of a dimmer.
        m_targets.back().clearedTo.reset();
        ++m_drawCallsTotal;
        if (m_countingFill) {
            m_pixelsFilledTotal += filledPixels(batch, projection);
        }
    }
    // Done on every path, since the queue behind these pointers is about to be cleared or left.
    // Clearing the vectors keeps their capacity for the next batch.
    batch.runVertices = nullptr;
    batch.runIndices = nullptr;
    batch.vertices.clear();
    batch.indices.clear();
}

double Renderer::filledPixels(const Batch& batch, const Mat4& projection) {
    const TargetState& target = m_targets.back();
    // Without a scissor the viewport is the limit, so parts of triangles outside the target are
    // not counted.
    const std::array<int, 4>& box = target.scissors.empty() ? target.viewport : target.scissors.back();
    return filledTriangleArea(batch.vertexData(), batch.vertexCount(), batch.indexData(), batch.indexCount(),
                              projection, target.viewport, box, m_fillCorners);
}

std::vector<uint8_t> Renderer::readScreenPixels(int xPx, int yPx, int widthPx, int heightPx) const {
    // Four bytes for each pixel: 2 x 3 pixels give 24. A negative width or height counts as 0 and
    // returns an empty vector without touching GL.
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(widthPx, 0)) * std::max(heightPx, 0) * 4, 0);
    if (pixels.empty()) {
        return pixels;
    }
    const uint32_t bound = Device::getBoundFramebuffer();
    // Another framebuffer may be bound at this point, so the screen's is bound for the read and
    // the previous one put back.
    Device::bindFramebuffer(m_screenFramebuffer);
    Device::readPixels(xPx, yPx, widthPx, heightPx, pixels.data());
    Device::bindFramebuffer(bound);
    return pixels;
}

bool Renderer::saveScreenshot(const std::string& path) const {
    const Size frame = Director::getInstance()->getFrameSize();
    const int width = static_cast<int>(frame.width);
    const int height = static_cast<int>(frame.height);
    Image image(width, height, readScreenPixels(0, 0, width, height), true);
    // GL hands over the bottom row first, while an image file starts with the top one.
    image.flipVertically();
    // The screen is opaque whatever alpha the blending left in the framebuffer.
    for (size_t i = 3; i < image.getPixels().size(); i += 4) {
        image.getPixels()[i] = 255;
    }
    // The empty check comes first because front() on an empty string is undefined. A relative path
    // is appended to the writable path as it stands, with no separator added.
    const std::string target = !path.empty() && path.front() == '/' ? path
                                                                    : FileUtils::getInstance().getWritablePath() + path;
    if (!ImageCodec::writePng(image, target)) {
        log("Renderer: cannot write the screenshot %s", target.c_str());
        return false;
    }
    return true;
}

void Renderer::onContextLost() {
    // Dropped without being drawn, as the context is gone. Only this queue can hold commands
    // between renders, because render() clears each one before putting it among the spares.
    m_collecting->clear();
    GpuResource::forgetAll();
    Device::forgetContext();
}

void Renderer::onContextRestored() {
    // A new context starts from default state, so what was remembered of the old one is dropped
    // before resources are built again.
    Device::invalidateCache();
    GpuResource::restoreAll();
}

}  // namespace eng
