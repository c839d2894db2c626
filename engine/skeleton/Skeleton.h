#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace eng {

// One posable instance of skeleton data: its bones, slots, draw order and skin. Skeleton space is in points,
// y up, with the root bone's parent origin at (0, 0).
class Skeleton final {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *m_data; }
    std::vector<Bone>& getBones() { return m_bones; }
    const std::vector<Bone>& getBones() const { return m_bones; }
    std::vector<Slot>& getSlots() { return m_slots; }
    const std::vector<Slot>& getSlots() const { return m_slots; }
    // Slots back to front.
    const std::vector<Slot*>& getDrawOrder() const { return m_drawOrder; }
    void setDrawOrder(const std::vector<int>& slotIndexes);
    void resetDrawOrder();

    // Null when the skeleton has no bone or slot of that name.
    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Shows the named skin, falling back to the default skin for what it lacks: every slot takes its setup
    // attachment from it. An empty name leaves only the default skin. False, with nothing changed, for an
    // unknown name.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return m_skin; }
    // Null when neither the skin nor the default skin has it.
    const Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // An empty or unknown name leaves the slot empty.
    void setAttachment(int slotIndex, const std::string& name);

    void setToSetupPose();
    void setBonesToSetupPose();
    // Colours, attachments and draw order.
    void setSlotsToSetupPose();
    void updateWorldTransform();

    // Box in skeleton space around the attachments that show (slot and attachment alpha above 0), for the pose
    // of the last world transform update. False, with `box` untouched, when nothing shows.
    bool computeBounds(Rect& box) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
    std::vector<Slot*> m_drawOrder;
    const Skin* m_skin = nullptr;
};

}  // namespace eng
