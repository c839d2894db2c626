#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/BoneData.h"
#include "engine/skeleton/EventData.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/SlotData.h"

namespace eng {

// Everything one export describes, bound to the atlas whose images it shows. Shared, unchanged, by every skeleton
// made from it. Bones come parents first; slots in setup draw order, back to front; animations in file order.
class SkeletonData final {
public:
    // Each add takes the next index; a bone's parent must already be there.
    void addBone(BoneData bone);
    void addSlot(SlotData slot);
    Skin& addSkin(std::string name);
    void addEvent(EventData event);
    void addAnimation(std::unique_ptr<SkeletonClip> animation);
    void setAtlas(std::shared_ptr<const Atlas> atlas) { m_atlas = std::move(atlas); }
    // Setup-pose size the editor reports, in points.
    void setSize(float width, float height);
    // The file it came from, for log lines.
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }

    const std::vector<BoneData>& getBones() const { return m_bones; }
    const std::vector<SlotData>& getSlots() const { return m_slots; }
    const std::vector<std::unique_ptr<Skin>>& getSkins() const { return m_skins; }
    const std::vector<std::unique_ptr<SkeletonClip>>& getAnimations() const { return m_animations; }
    const std::shared_ptr<const Atlas>& getAtlas() const { return m_atlas; }
    float getWidth() const { return m_width; }
    float getHeight() const { return m_height; }

    // Each find gives null (or -1 for an index) when the name is absent.
    const BoneData* findBone(const std::string& name) const;
    int findBoneIndex(const std::string& name) const;
    const SlotData* findSlot(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    // The skin named "default", holding what no named skin replaces.
    const Skin* getDefaultSkin() const { return findSkin("default"); }
    const EventData* findEvent(const std::string& name) const;
    const SkeletonClip* findAnimation(const std::string& name) const;

private:
    std::vector<BoneData> m_bones;
    std::vector<SlotData> m_slots;
    std::vector<std::unique_ptr<Skin>> m_skins;
    std::vector<std::unique_ptr<EventData>> m_events;
    std::vector<std::unique_ptr<SkeletonClip>> m_animations;
    std::unordered_map<std::string, int> m_boneIndex;
    std::unordered_map<std::string, int> m_slotIndex;
    std::shared_ptr<const Atlas> m_atlas;
    std::string m_name;
    float m_width = 0;
    float m_height = 0;
};

}  // namespace eng
