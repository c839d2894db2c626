#pragma once

#include "engine/core/Types.h"
#include "engine/skeleton/Attachment.h"
#include "engine/skeleton/SlotData.h"

namespace eng {

class Bone;

// A slot's current state: its colour (0..1 per channel) and the attachment it shows, if any.
class Slot final {
public:
    Slot(const SlotData& data, Bone& bone) : m_data(data), m_bone(bone), m_color(data.color) {}

    const SlotData& getData() const { return m_data; }
    const std::string& getName() const { return m_data.name; }
    Bone& getBone() const { return m_bone; }

    const Color4F& getColor() const { return m_color; }
    void setColor(const Color4F& color) { m_color = color; }
    // Alpha alone: red, green and blue stay as they are. Stored exactly as given, so games can test for 0 and 1.
    float getAlpha() const { return m_color.a; }
    void setAlpha(float alpha) { m_color.a = alpha; }

    const Attachment* getAttachment() const { return m_attachment; }
    void setAttachment(const Attachment* attachment) { m_attachment = attachment; }

private:
    const SlotData& m_data;
    Bone& m_bone;
    Color4F m_color;
    const Attachment* m_attachment = nullptr;
};

}  // namespace eng
