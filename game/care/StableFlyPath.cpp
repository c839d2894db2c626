/*
 * Turns six draws, taken in statement order, into one fly's path; moving a statement changes which
 * draw feeds which value, and u runs from 0 to just under 1, so start.x spans 100 points.
 */
#include "game/care/StableFlyPath.h"

StableFlyPath stableFlyPath(int j, const std::function<uint32_t()>& draw, float shift) {
    StableFlyPath path;
    const double u = static_cast<double>(draw()) / 4294967296.0;
    path.start.x = static_cast<float>(-150.0 - shift + 100.0 * u);
    path.start.y = 250.0f + static_cast<float>(draw() % 508u);
    path.startDelaySeconds = 3.0f * static_cast<float>(j);
    path.outwardSeconds = 5.0f + static_cast<float>(draw() % 6u);
    path.outward = {1000.0f + shift, 330.0f + static_cast<float>(draw() % 421u)};
    path.backSeconds = 7.0f + 2.0f * static_cast<float>(j - 1) + static_cast<float>(draw() % 6u);
    path.back = {50.0f - shift, 330.0f + static_cast<float>(draw() % 421u)};
    return path;
}
