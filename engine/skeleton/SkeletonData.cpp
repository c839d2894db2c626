/*
 * Stores one skeleton's parts and finds them again by name. Bones and slots are kept by value in
 * index order, each list with a map from name to index; skins, events and animations sit behind
 * owning pointers and are found by walking their lists. Adding and searching may alternate while a
 * skeleton is built: a reader can look up a bone's parent among the bones added so far.
 */
#include "engine/skeleton/SkeletonData.h"

namespace eng {

void SkeletonData::addBone(BoneData bone) {
    bone.index = int(m_bones.size());
    // emplace leaves an existing entry alone, so of two bones with one name the first stays the
    // one found by name.
    m_boneIndex.emplace(bone.name, bone.index);
    m_bones.push_back(std::move(bone));
}

void SkeletonData::addSlot(SlotData slot) {
    slot.index = int(m_slots.size());
    m_slotIndex.emplace(slot.name, slot.index);
    m_slots.push_back(std::move(slot));
}

Skin& SkeletonData::addSkin(std::string name) {
    // The reference handed out survives growth of m_skins, since only the owning pointers move.
    m_skins.push_back(std::make_unique<Skin>(std::move(name)));
    return *m_skins.back();
}

void SkeletonData::addEvent(EventData event) {
    m_events.push_back(std::make_unique<EventData>(std::move(event)));
}

void SkeletonData::addAnimation(std::unique_ptr<SkeletonClip> animation) {
    m_animations.push_back(std::move(animation));
}

void SkeletonData::setSize(float width, float height) {
    m_width = width;
    m_height = height;
}

const BoneData* SkeletonData::findBone(const std::string& name) const {
    const int index = findBoneIndex(name);
    // Points into the vector, so a later addBone may leave it dangling; an index keeps its
    // meaning.
    return index < 0 ? nullptr : &m_bones[size_t(index)];
}

int SkeletonData::findBoneIndex(const std::string& name) const {
    const auto it = m_boneIndex.find(name);
    return it == m_boneIndex.end() ? -1 : it->second;
}

const SlotData* SkeletonData::findSlot(const std::string& name) const {
    const int index = findSlotIndex(name);
    return index < 0 ? nullptr : &m_slots[size_t(index)];
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    const auto it = m_slotIndex.find(name);
    return it == m_slotIndex.end() ? -1 : it->second;
}

const Skin* SkeletonData::findSkin(const std::string& name) const {
    for (const auto& skin : m_skins) {
        if (skin->getName() == name) {
            return skin.get();
        }
    }
    return nullptr;
}

const EventData* SkeletonData::findEvent(const std::string& name) const {
    for (const auto& event : m_events) {
        if (event->name == name) {
            return event.get();
        }
    }
    return nullptr;
}

const SkeletonClip* SkeletonData::findAnimation(const std::string& name) const {
    for (const auto& animation : m_animations) {
        if (animation->getName() == name) {
            return animation.get();
        }
    }
    return nullptr;
}

}  // namespace eng
