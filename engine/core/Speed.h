#pragma once

#include "engine/core/Action.h"

namespace eng {

class ActionInterval;

// Runs an inner action faster (speed > 1) or slower (speed < 1); the speed may change while it runs.
class Speed final : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    ~Speed() override;

    bool init(ActionInterval* action, float speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

    void setSpeed(float speed) { m_speed = speed; }
    float getSpeed() const { return m_speed; }
    ActionInterval* getInnerAction() const { return m_inner; }

private:
    ActionInterval* m_inner = nullptr;
    float m_speed = 1.0f;
};

}  // namespace eng
