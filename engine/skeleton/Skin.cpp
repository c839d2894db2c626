/*
 * Stores and finds a skin's attachments by the pair of slot index and name.
 */
#include "engine/skeleton/Skin.h"

namespace eng {

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    // An attachment already under this key is replaced and destroyed, so pointers to it dangle.
    m_attachments[{slotIndex, name}] = std::move(attachment);
}

const Attachment* Skin::findAttachment(int slotIndex, const std::string& name) const {
    const auto it = m_attachments.find({slotIndex, name});
    return it == m_attachments.end() ? nullptr : it->second.get();
}

}  // namespace eng
