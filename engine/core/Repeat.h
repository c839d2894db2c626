#pragma once

#include "engine/core/ActionInterval.h"

namespace eng {

// Runs an action `times` times in a row, each run ending exactly on its target. 0 does nothing; a negative count
// (the game's -1) repeats for ever.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, int times);

    ~Repeat() override;

    bool init(FiniteTimeAction* action, int times);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;

    FiniteTimeAction* getInnerAction() const { return m_inner; }

private:
    void startRun();
    // Ends the current run; false when that stopped this action.
    bool finishRun();

    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 0;
    bool m_forever = false;
    unsigned m_completed = 0;
    bool m_innerStarted = false;
    float m_runElapsed = 0.0f;
};

}  // namespace eng
