#pragma once

namespace eng::easing {

// Easing curves: progress t in 0..1 to eased progress. Every curve returns exactly 0 at t <= 0 and 1 at t >= 1.
// `rate` is used by the polynomial curves only.
using Curve = float (*)(float t, float rate);

float linear(float t, float rate);
float in(float t, float rate);
float out(float t, float rate);
float inOut(float t, float rate);
float backIn(float t, float rate);
float backOut(float t, float rate);
float backInOut(float t, float rate);
float bounceIn(float t, float rate);
float bounceOut(float t, float rate);
float bounceInOut(float t, float rate);
float elasticOut(float t, float rate);
float sineInOut(float t, float rate);

}  // namespace eng::easing
