#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace eng {

class Action;
class Renderer;
class Scene;
class Touch;

// A node of the scene tree. Positions and sizes are in points, rotation in degrees clockwise, opacity and colour
// channels 0..255. A parent owns its children; game code keeps plain pointers.
//
// Children are kept in draw order: by local z, equal z in order of arrival (re-ordering counts as a new arrival).
// Children with negative z draw behind their parent.
class Node : public Ref {
public:
    // Bits of the flags passed down by visit(): what changed since the last visit of this node or an ancestor.
    static constexpr uint32_t kFlagTransformDirty = 1u << 0;
    static constexpr uint32_t kFlagContentSizeDirty = 1u << 1;

    static Node* create();

    Node();
    ~Node() override;

    virtual bool init();

    // Tree.
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // A removed child lives at least until the end of the frame, so it can be added to another parent.
    // With cleanup, its actions and timers (and those of its subtree) are stopped.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // In draw order.
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    // The scene at the root of this node's tree, or nullptr.
    Scene* getScene() const;

    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }
    // Used by the renderer to order draw commands across the whole tree; 0 by default.
    void setGlobalZOrder(float globalZOrder) { m_globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return m_globalZOrder; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, m_scaleY); }
    void setScaleY(float scaleY) { setScale(m_scaleX, scaleY); }
    // The x scale; meaningful as one number when both axes agree.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return m_rotation; }
    // Normalised 0..1 within the content size; (0.5, 0.5) by default.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const {
        return {m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height};
    }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    // On: the position names the bottom-left corner; the anchor still centres scaling and rotation.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchorPointForPosition; }

    // Look. Opacity and colour are stored exactly as set; the displayed values include an ancestor's only where
    // that ancestor has cascading turned on.
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    uint8_t getDisplayedOpacity() const;
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    void setCascadeColorEnabled(bool enabled) { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return m_cascadeColor; }

    // Identity; looked up among direct children.
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }

    // Space. The bounding box is the axis-aligned box, in the parent's space, of the content rectangle after this
    // node's scale and rotation.
    virtual Rect getBoundingBox() const;
    const Mat4& getNodeToParentTransform() const;
    Mat4 getParentToNodeTransform() const;
    // Through every ancestor up to the root (the scene), whose own transform is included.
    Mat4 getNodeToWorldTransform() const;
    Mat4 getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // Defined by engine_input.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Actions. An action run on a node outside the running scene waits until the node enters.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // This node's own actions only.
    size_t getNumberOfRunningActions() const;

    // Scheduling: timers are keyed per node; scheduling a key again replaces the pending timer.
    // A timer first fires after `delay` seconds (or one interval when delay is 0), then every `interval` seconds,
    // `repeat` more times (kRepeatForever, or -1 converted, for ever). Time only passes while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // Every frame.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the per-frame update.
    void unscheduleAllCallbacks();

    // Life. Overrides call the base.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its subtree.
    virtual void cleanup();
    bool isRunning() const { return m_running; }

    // Drawing: computes this node's transform, visits children with negative z, calls draw(), then the others.
    // The transform from this node's space to the visit's is kept between frames and worked out again only when
    // this node, an ancestor or the transform the visit starts from changed; kFlagTransformDirty in draw()'s flags
    // says it did.
    virtual void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags);
    // Nothing for a plain node; transform maps this node's space to design space.
    virtual void draw(Renderer& renderer, const Mat4& transform, uint32_t flags);

protected:
    // The flags for this node's subtree in the current visit; clears this node's own dirty marks.
    uint32_t processParentFlags(uint32_t parentFlags);
    // parentTransform * this node's own transform, from the cache when nothing it depends on changed since the
    // last visit; adds kFlagTransformDirty to flags when it changed.
    const Mat4& updateVisitTransform(const Mat4& parentTransform, uint32_t& flags);
    // Whether `transform` is the one updateVisitTransform keeps, and how many times that one has changed: what a
    // node needs to cache what it derives from it.
    bool isVisitTransform(const Mat4& transform) const { return &transform == &m_visitTransform; }
    uint32_t getVisitTransformVersion() const { return m_visitTransformVersion; }

private:
    void insertChild(Node* child, int localZOrder);
    void detachChild(size_t index, bool cleanup);
    void markTransformDirty();

    // What every frame's action step and visit read comes first, so that a node costs as few cache lines as it
    // can: the flags, the tree, the geometry, the look; the two transforms after them, and the identity last.
    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_visible = true;
    bool m_ignoreAnchorPointForPosition = false;
    mutable bool m_transformDirty = true;
    bool m_visitTransformDirty = true;
    bool m_visitTransformStale = true;
    bool m_visitTransformFromParent = false;
    bool m_visitContentSizeDirty = true;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;
    uint8_t m_opacity = 255;
    Color3B m_color = Color3B::WHITE;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    float m_globalZOrder = 0.0f;

    Vec2 m_position;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    Vec2 m_anchorPoint{0.5f, 0.5f};
    Size m_contentSize;
    uint32_t m_visitTransformVersion = 0;
    uint32_t m_parentVersionSeen = 0;

    // The transform of the last visit, kept for the next one.
    Mat4 m_visitTransform;
    mutable Mat4 m_transform;

    int m_tag = -1;
    std::string m_name;
};

}  // namespace eng
