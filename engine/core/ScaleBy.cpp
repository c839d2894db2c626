/*
 * Turns factors into an absolute end scale once the target's scale is known, then leaves the
 * interpolation to ScaleTo.
 */
#include "engine/core/ScaleBy.h"

namespace eng {

ScaleBy* ScaleBy::create(float duration, float factor) {
    return eng::create<ScaleBy>(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    return eng::create<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY) {
    m_factorX = factorX;
    m_factorY = factorY;
    // The end of 1, 1 holds only until startWithTarget() replaces it.
    return ScaleTo::init(duration, 1.0f, 1.0f);
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start values the base call has just read: 0.5 with factor 3 ends at 1.5.
    setEnd(getStartX() * m_factorX, getStartY() * m_factorY);
}

}  // namespace eng
