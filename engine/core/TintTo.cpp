/*
 * Captures the node's colour at the start and blends each channel from it towards m_end.
 */
#include "engine/core/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/Tween.h"

namespace eng {

namespace {

uint8_t channel(uint8_t from, uint8_t to, float t) {
    // The cast alone would truncate: 0 to 255 at t = 0.5 is 127.5 and rounds to 128. A negative t
    // could leave the byte range, hence the clamp.
    return static_cast<uint8_t>(std::clamp(std::round(tween(from, to, t)), 0.0f, 255.0f));
}

}  // namespace

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return eng::create<TintTo>(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    return eng::create<TintTo>(duration, color);
}

bool TintTo::init(float duration, const Color3B& color) {
    m_end = color;
    return ActionInterval::init(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at every start, so a second run blends from the colour the node has then.
    m_start = target->getColor();
}

void TintTo::update(float t) {
    if (m_target == nullptr) return;
    // Progress beyond 1 also gives the end colour.
    if (t >= 1.0f) {
        m_target->setColor(m_end);
        return;
    }
    m_target->setColor(
        {channel(m_start.r, m_end.r, t), channel(m_start.g, m_end.g, t), channel(m_start.b, m_end.b, t)});
}

}  // namespace eng
