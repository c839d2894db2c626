#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/render/ShadedNode.h"
#include "engine/render/Vertex.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace eng {

class Texture2D;

// A skeleton in the scene tree, animated every frame while it runs.
//
// The skeleton's own space is the node's space: the root bone's parent origin sits at the node's position, points,
// y up; the node has no content size, so its anchor plays no part. The node's opacity and colour tint every slot;
// its scale (negative mirrors), rotation, actions and children work as on any node.
//
// Drawing uses the node's program and blend function. While the blend function is the standard premultiplied one,
// slots keep their own blend modes (additive, multiply, screen); any other blend function set on the node is used
// for every slot, so an off-screen pass can draw the whole skeleton its own way and restore it afterwards.
//
// Files that are missing or broken leave an empty skeleton, after a log line: it draws nothing and has no bones,
// slots or animations, so a scene goes on without it.
class SkeletonAnimation final : public ShadedNode {
public:
    // `scale` multiplies every length of the export when it is read.
    static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile, float scale = 1.0f);
    static SkeletonAnimation* createWithData(std::shared_ptr<const SkeletonData> data);

    using ShadedNode::init;
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool init(std::shared_ptr<const SkeletonData> data);

    // Null when the files could not be read.
    const SkeletonData* getSkeletonData() const { return m_loaded ? m_data.get() : nullptr; }
    Skeleton& getSkeleton() { return *m_skeleton; }
    AnimationState& getState() { return *m_state; }

    // Tracks (see AnimationState; `delay` in seconds). The pose follows at once, so bounds and bone positions
    // asked for right after are those of the new animation.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.0f);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    TrackEntry* getCurrent(int trackIndex = 0) const { return m_state->getCurrent(trackIndex); }

    // Animations in the order of the file, with their durations in seconds.
    const std::vector<std::unique_ptr<SkeletonClip>>& getAnimations() const { return m_data->getAnimations(); }
    const SkeletonClip* findAnimation(const std::string& name) const { return m_data->findAnimation(name); }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // Null when absent. A bone's world position is in this node's space (points): convertToWorldSpace takes it on
    // to the screen.
    Bone* findBone(const std::string& name) { return m_skeleton->findBone(name); }
    Slot* findSlot(const std::string& name) { return m_skeleton->findSlot(name); }
    // False for an unknown skin (nothing changes); the slots show the new skin's attachments at once.
    bool setSkin(const std::string& name);

    // The box, in the parent's space, around the attachments that show in the current pose, after the node's
    // scale (negative included) and rotation. Nothing showing: a box of no size at the node's position.
    Rect getBoundingBox() const override;

    void update(float dt) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

private:
    bool setUp(std::shared_ptr<const SkeletonData> data, bool loaded);
    void loadPages();
    void refreshPose();
    BlendFunc blendFor(BlendMode mode) const;

    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    std::vector<RefPtr<Texture2D>> m_pages;
    bool m_loaded = false;
    std::vector<float> m_worldVertices;
    std::vector<Vertex> m_meshVertices;
};

}  // namespace eng
