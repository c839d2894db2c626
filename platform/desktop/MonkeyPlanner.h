#pragma once

#include <random>
#include <vector>

#include "engine/core/Types.h"
#include "platform/desktop/MonkeyStep.h"

namespace desktop {

// Invents what a small child does to the screen: mostly taps on and near the things it sees, drags, quick double
// taps, the back key, a second finger, a touch the system cancels, and pauses of up to 2 s. It draws from its own
// generator, so one seed gives one sequence of gestures whatever the game draws from the shared one.
class MonkeyPlanner final {
public:
    enum class Gesture { TapOnTarget, TapNearTarget, TapAnywhere, Drag, DoubleTap, Back, TwoFingers, Cancel };

    MonkeyPlanner(unsigned seed, eng::Size designSize);

    // The steps of the next gesture, aimed at `targets` (world boxes in design points) when there are any; every
    // point lies on the screen and every finger put down is lifted or cancelled by the end of the gesture.
    std::vector<MonkeyStep> nextGesture(const std::vector<eng::Rect>& targets);
    Gesture getLastGesture() const { return m_lastGesture; }

private:
    Gesture pickGesture(bool haveTargets);
    eng::Vec2 pointIn(const eng::Rect& box);
    eng::Vec2 pointNear(const eng::Rect& box);
    eng::Vec2 anywhere();
    eng::Vec2 aimed(const std::vector<eng::Rect>& targets);
    eng::Vec2 onScreen(eng::Vec2 point) const;
    void addStroke(std::vector<MonkeyStep>& steps, int touchId, eng::Vec2 from, eng::Vec2 to, int moves);
    void addPause(std::vector<MonkeyStep>& steps);
    int between(int low, int high);

    std::mt19937 m_random;
    eng::Size m_designSize;
    Gesture m_lastGesture = Gesture::TapAnywhere;
};

}  // namespace desktop
