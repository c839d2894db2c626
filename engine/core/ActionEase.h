#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/Easing.h"

namespace eng {

// Runs an inner interval action over the same duration with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    bool init(ActionInterval* inner, easing::Curve curve, float rate);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
    easing::Curve m_curve = nullptr;
    float m_rate = 1.0f;
};

}  // namespace eng
