#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/skeleton/Attachment.h"

namespace eng {

// A named set of attachments, each filed under a slot and the name the slot asks for.
class Skin final {
public:
    explicit Skin(std::string name) : m_name(std::move(name)) {}

    const std::string& getName() const { return m_name; }
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    // Null when the skin has nothing under that slot and name.
    const Attachment* findAttachment(int slotIndex, const std::string& name) const;

private:
    std::string m_name;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> m_attachments;
};

}  // namespace eng
