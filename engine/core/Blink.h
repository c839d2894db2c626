#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Blinks `blinks` times; the node's visibility before the blinking is restored when the action stops.
class Blink final : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);

    bool init(float duration, int blinks);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    int m_blinks = 1;
    bool m_wasVisible = true;
};

}  // namespace eng
