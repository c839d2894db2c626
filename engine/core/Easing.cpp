#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace eng::easing {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The customary overshoot of the back curves: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
// The in-out back curve scales the overshoot so each half overshoots as much as the one-sided curves.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Period of the elastic wobble as a fraction of the duration.
constexpr float kElasticPeriod = 0.3f;

float clampEnds(float t, float value) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return value;
}

float bounce(float t) {
    // A ball dropped from height 1 that loses energy on each of its three bounces.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}

}  // namespace

float linear(float t, float) {
    return clampEnds(t, t);
}

float in(float t, float rate) {
    return clampEnds(t, std::pow(t, rate));
}

float out(float t, float rate) {
    return clampEnds(t, std::pow(t, 1.0f / rate));
}

float inOut(float t, float rate) {
    const float u = t * 2.0f;
    if (u < 1.0f) return clampEnds(t, 0.5f * std::pow(u, rate));
    return clampEnds(t, 1.0f - 0.5f * std::pow(2.0f - u, rate));
}

float backIn(float t, float) {
    const float o = kBackOvershoot;
    return clampEnds(t, t * t * ((o + 1.0f) * t - o));
}

float backOut(float t, float) {
    const float o = kBackOvershoot;
    const float u = t - 1.0f;
    return clampEnds(t, u * u * ((o + 1.0f) * u + o) + 1.0f);
}

float backInOut(float t, float) {
    const float o = kBackInOutOvershoot;
    float u = t * 2.0f;
    if (u < 1.0f) return clampEnds(t, u * u * ((o + 1.0f) * u - o) * 0.5f);
    u -= 2.0f;
    return clampEnds(t, u * u * ((o + 1.0f) * u + o) * 0.5f + 1.0f);
}

float bounceIn(float t, float) {
    return clampEnds(t, 1.0f - bounce(1.0f - t));
}

float bounceOut(float t, float) {
    return clampEnds(t, bounce(t));
}

float bounceInOut(float t, float) {
    if (t < 0.5f) return clampEnds(t, (1.0f - bounce(1.0f - t * 2.0f)) * 0.5f);
    return clampEnds(t, bounce(t * 2.0f - 1.0f) * 0.5f + 0.5f);
}

float elasticOut(float t, float) {
    const float shift = kElasticPeriod / 4.0f;
    return clampEnds(t, std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kPi * 2.0f / kElasticPeriod) + 1.0f);
}

float sineInOut(float t, float) {
    return clampEnds(t, -0.5f * (std::cos(kPi * t) - 1.0f));
}

}  // namespace eng::easing
