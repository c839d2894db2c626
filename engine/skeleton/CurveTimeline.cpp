/*
 * Finds the key in force at a time and how far the way to the next key has gone, shaped by the
 * key's curve. Derived timelines call keyAt first and pass progress an index that is not negative.
 */
#include "engine/skeleton/CurveTimeline.h"

#include <algorithm>

namespace eng {

namespace {

float cubic(float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

}  // namespace

float CurveTimeline::evaluate(const Curve& curve, float x) {
    switch (curve.type) {
        case CurveType::Linear:
            return x;
        case CurveType::Stepped:
            // No progress until the next key takes over, so the value jumps there.
            return 0;
        case CurveType::Bezier:
            break;
    }
    // The x control points lie in 0..1, so x(t) rises monotonically and halving finds t to float precision.
    float low = 0;
    float high = 1;
    for (int i = 0; i < 30; ++i) {
        const float mid = (low + high) / 2;
        if (cubic(curve.c1, curve.c3, mid) < x) {
            low = mid;
        } else {
            high = mid;
        }
    }
    return cubic(curve.c2, curve.c4, (low + high) / 2);
}

void CurveTimeline::addKeyTime(float time, const Curve& curve) {
    // Only the x control points are clamped, as evaluate needs; the y ones may overshoot 0..1.
    Curve clamped = curve;
    clamped.c1 = std::clamp(curve.c1, 0.0f, 1.0f);
    clamped.c3 = std::clamp(curve.c3, 0.0f, 1.0f);
    m_times.push_back(time);
    m_curves.push_back(clamped);
}

// Gives -1 before the first key; of keys with equal times the last wins.
int CurveTimeline::keyAt(float time) const {
    return int(std::upper_bound(m_times.begin(), m_times.end(), time) - m_times.begin()) - 1;
}

float CurveTimeline::progress(int key, float time) const {
    const size_t k = size_t(key);
    if (k + 1 >= m_times.size()) {
        return 0;
    }
    const float span = m_times[k + 1] - m_times[k];
    // Keys at the same time would otherwise divide by zero.
    const float x = span > 0 ? std::clamp((time - m_times[k]) / span, 0.0f, 1.0f) : 1.0f;
    return evaluate(m_curves[k], x);
}

}  // namespace eng
