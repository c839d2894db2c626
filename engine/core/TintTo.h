/*
 * Declares a tween to a given colour that also serves as a base for tweens that work out their end
 * when they start.
 */
#pragma once

#include <cstdint>

#include "engine/core/ActionInterval.h"
#include "engine/core/Types.h"

namespace eng {

// Tints to a colour (channels 0..255), ending exactly on it.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);

    bool init(float duration, const Color3B& color);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Call after TintTo::startWithTarget when the end depends on the start colour.
    void setEnd(const Color3B& color) { m_end = color; }
    const Color3B& getStart() const { return m_start; }

private:
    // White until the action first starts.
    Color3B m_start;
    Color3B m_end;
};

}  // namespace eng
