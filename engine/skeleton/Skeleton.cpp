/*
 * Builds the bones and slots of one instance from shared data and keeps the draw order as pointers
 * into the slot vector. Attachments are looked up by slot and name, first in the chosen skin and
 * then in the default one. The setup pose methods do not refresh world transforms, so
 * updateWorldTransform has to run after bones change and before computeBounds is asked.
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>
#include <limits>

#include "engine/skeleton/MeshAttachment.h"
#include "engine/skeleton/RegionAttachment.h"

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    // Bones and slots point at each other, so the vectors must never reallocate.
    m_bones.reserve(m_data->getBones().size());
    // A parent must come before its children in the data, because its address is taken from the
    // bones built so far.
    for (const BoneData& bone : m_data->getBones()) {
        const Bone* parent = bone.parentIndex >= 0 ? &m_bones[size_t(bone.parentIndex)] : nullptr;
        m_bones.emplace_back(bone, parent);
    }
    m_slots.reserve(m_data->getSlots().size());
    for (const SlotData& slot : m_data->getSlots()) {
        m_slots.emplace_back(slot, m_bones[size_t(slot.boneIndex)]);
    }
    setSlotsToSetupPose();
    updateWorldTransform();
}

// Overwrites the order position by position, so the list should name every slot once. A shorter
// list leaves the remaining positions as they were. Indexes must be valid for m_slots.
void Skeleton::setDrawOrder(const std::vector<int>& slotIndexes) {
    for (size_t i = 0; i < slotIndexes.size() && i < m_drawOrder.size(); ++i) {
        m_drawOrder[i] = &m_slots[size_t(slotIndexes[i])];
    }
}

void Skeleton::resetDrawOrder() {
    m_drawOrder.clear();
    for (Slot& slot : m_slots) {
        m_drawOrder.push_back(&slot);
    }
}

Bone* Skeleton::findBone(const std::string& name) {
    const int index = m_data->findBoneIndex(name);
    return index < 0 ? nullptr : &m_bones[size_t(index)];
}

Slot* Skeleton::findSlot(const std::string& name) {
    const int index = m_data->findSlotIndex(name);
    return index < 0 ? nullptr : &m_slots[size_t(index)];
}

bool Skeleton::setSkin(const std::string& name) {
    // Null has two meanings here: for an empty name it selects the default skin alone, for any
    // other name it means the skin is unknown.
    const Skin* skin = name.empty() ? nullptr : m_data->findSkin(name);
    if (!name.empty() && skin == nullptr) {
        return false;
    }
    m_skin = skin;
    // Slots go back to their setup attachment names, so an attachment set by an animation is lost
    // until the animation is applied again.
    for (Slot& slot : m_slots) {
        setAttachment(slot.getData().index, slot.getData().attachmentName);
    }
    return true;
}

const Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    if (m_skin != nullptr) {
        if (const Attachment* attachment = m_skin->findAttachment(slotIndex, name)) {
            return attachment;
        }
    }
    const Skin* fallback = m_data->getDefaultSkin();
    return fallback != nullptr ? fallback->findAttachment(slotIndex, name) : nullptr;
}

void Skeleton::setAttachment(int slotIndex, const std::string& name) {
    m_slots[size_t(slotIndex)].setAttachment(getAttachment(slotIndex, name));
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    // The constructor also depends on this call, which fills m_drawOrder for the first time.
    resetDrawOrder();
    for (Slot& slot : m_slots) {
        slot.setColor(slot.getData().color);
        setAttachment(slot.getData().index, slot.getData().attachmentName);
    }
}

void Skeleton::updateWorldTransform() {
    // Parents precede their children in the vector, so each parent is updated before the bones
    // below it.
    for (Bone& bone : m_bones) {
        bone.updateWorldTransform();
    }
}

bool Skeleton::computeBounds(Rect& box) const {
    // The box starts inside out, so the first vertex sets all four sides. If no vertex is met,
    // minX stays above maxX, which is how the end of the method knows that nothing shows.
    float minX = std::numeric_limits<float>::max();
    float minY = minX;
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = maxX;
    std::vector<float> vertices;
    for (const Slot* slot : m_drawOrder) {
        const Attachment* attachment = slot->getAttachment();
        if (attachment == nullptr || slot->getAlpha() <= 0) {
            continue;
        }
        if (attachment->getType() == AttachmentType::Region) {
            const auto& region = static_cast<const RegionAttachment&>(*attachment);
            if (region.getColor().a <= 0) {
                continue;
            }
            // The buffer is sized to exactly this attachment, because the loop below reads all of
            // it and corners left from a larger one would widen the box.
            vertices.resize(8);
            region.computeWorldVertices(slot->getBone(), vertices.data());
        } else if (attachment->getType() == AttachmentType::Mesh) {
            const auto& mesh = static_cast<const MeshAttachment&>(*attachment);
            if (mesh.getColor().a <= 0) {
                continue;
            }
            vertices.resize(size_t(mesh.getVertexCount()) * 2);
            mesh.computeWorldVertices(m_bones, slot->getBone(), vertices.data());
        } else {
            continue;
        }
        for (size_t i = 0; i + 1 < vertices.size(); i += 2) {
            minX = std::min(minX, vertices[i]);
            maxX = std::max(maxX, vertices[i]);
            minY = std::min(minY, vertices[i + 1]);
            maxY = std::max(maxY, vertices[i + 1]);
        }
    }
    if (minX > maxX) {
        return false;
    }
    box.origin.x = minX;
    box.origin.y = minY;
    box.size.width = maxX - minX;
    box.size.height = maxY - minY;
    return true;
}

}  // namespace eng
