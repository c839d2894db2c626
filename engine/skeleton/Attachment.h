#pragma once

#include <string>

namespace eng {

enum class AttachmentType { Region, BoundingBox, Mesh };

// Something a slot can show: an image, a hit polygon or a mesh. Immutable once loaded; skeletons share it.
class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& getName() const { return m_name; }
    AttachmentType getType() const { return m_type; }

protected:
    Attachment(std::string name, AttachmentType type) : m_name(std::move(name)), m_type(type) {}

private:
    std::string m_name;
    AttachmentType m_type;
};

}  // namespace eng
