#pragma once

#include <vector>

#include "engine/skeleton/Timeline.h"

namespace eng {

// A timeline whose keys blend into the next one along a curve: straight, held until the next key, or a cubic
// bezier from (0, 0) to (1, 1) with control points (c1, c2) and (c3, c4), x being the time between the keys.
class CurveTimeline : public Timeline {
public:
    enum class CurveType { Linear, Stepped, Bezier };
    struct Curve {
        CurveType type = CurveType::Linear;
        float c1 = 0;
        float c2 = 0;
        float c3 = 1;
        float c4 = 1;
    };

    float getDuration() const override { return m_times.empty() ? 0 : m_times.back(); }

    // Curve value (0..1, may overshoot for bezier) for x in 0..1.
    static float evaluate(const Curve& curve, float x);

protected:
    void addKeyTime(float time, const Curve& curve);
    // Index of the last key at or before `time`, -1 before the first key.
    int keyAt(float time) const;
    // How far (after the key's curve) `time` lies from key `key` towards the next key; 0 for the last key.
    float progress(int key, float time) const;

private:
    std::vector<float> m_times;
    std::vector<Curve> m_curves;
};

}  // namespace eng
