/*
 * Builds, combines and inverts 4x4 transforms. The entry at a given row and column is m[col * 4 +
 * row], which puts the translation in entries 12 to 14, and a product applies its right-hand
 * matrix to a point first. The create functions start from the identity and overwrite just the
 * entries they need; translate, rotateZ and scale multiply such a matrix onto the right. Inversion
 * divides the adjugate by the determinant, both of which come from one helper.
 */
#include "engine/core/Mat4.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

const Mat4 Mat4::IDENTITY{};

Mat4 Mat4::createTranslation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x;
    r.m[13] = y;
    r.m[14] = z;
    return r;
}

void Mat4::turnSinCos(float degreesClockwise, float& sine, float& cosine) {
    // Below 2^23 degrees a float angle less its nearest whole number of quarter turns is exact; only larger ones
    // (and infinities, which give NaN as a sine would) need the remainder of a full turn first.
    constexpr float kExactBelow = 8388608.0f;
    float degrees = degreesClockwise;
    // The negated test is also true for NaN, which fmod passes on to the check below.
    if (!(std::abs(degrees) < kExactBelow)) degrees = std::fmod(degrees, 360.0f);
    if (std::isnan(degrees)) {
        sine = degrees;
        cosine = degrees;
        return;
    }
    // Brought into -45..45 degrees by whole quarter turns, which only swap and negate the two, so a quarter turn
    // comes out exact.
    const int quarters = static_cast<int>(degrees * (1.0f / 90.0f) + (degrees < 0.0f ? -0.5f : 0.5f));
    // Clockwise on a y-up screen is a negative mathematical angle.
    const float x = (degrees - static_cast<float>(quarters) * 90.0f) * -(std::numbers::pi_v<float> / 180.0f);
    // For 100 degrees, quarters is 1 and 10 degrees remain, so x is -10 degrees in radians; case 1
    // then gives sine -0.985 and cosine -0.174.
    const float s = std::sin(x);
    const float c = std::cos(x);
    // Each quarter turn clockwise takes (sine, cosine) to (-cosine, sine).
    switch (quarters & 3) {
        case 0:
            sine = s;
            cosine = c;
            break;
        case 1:
            sine = -c;
            cosine = s;
            break;
        case 2:
            sine = -s;
            cosine = -c;
            break;
        // Three quarter turns, or one counterclockwise: -90 degrees gives quarters -1, and -1 & 3
        // is 3.
        default:
            sine = c;
            cosine = -s;
            break;
    }
}

Mat4 Mat4::createRotationZ(float degreesClockwise) {
    float s = 0.0f;
    float c = 1.0f;
    turnSinCos(degreesClockwise, s, c);
    Mat4 r;
    r.m[0] = c;
    // At 90 degrees s is -1 and c is 0, so the point (1, 0) goes to (0, -1), which is down on a
    // y-up screen.
    r.m[1] = s;
    r.m[4] = -s;
    r.m[5] = c;
    return r;
}

Mat4 Mat4::createScale(float sx, float sy, float sz) {
    Mat4 r;
    r.m[0] = sx;
    r.m[5] = sy;
    r.m[10] = sz;
    return r;
}

// Maps the box between the bounds to -1..1 on each axis. The two bounds of a pair must differ,
// since their difference is a divisor. With left 0 and right 960, m[0] is 2/960 and m[12] is -1,
// so x = 480 lands on 0.
Mat4 Mat4::createOrthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    Mat4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Mat4 Mat4::operator*(const Mat4& rhs) const {
    // Collected in a separate matrix, because the callers below assign the product back to the
    // left operand, whose entries are needed until the last sum.
    Mat4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += m[k * 4 + row] * rhs.m[col * 4 + k];
            r.m[col * 4 + row] = sum;
        }
    }
    return r;
}

void Mat4::translate(float x, float y, float z) {
    *this = *this * createTranslation(x, y, z);
}

void Mat4::rotateZ(float degreesClockwise) {
    *this = *this * createRotationZ(degreesClockwise);
}

void Mat4::scale(float sx, float sy, float sz) {
    *this = *this * createScale(sx, sy, sz);
}

namespace {

// Cofactor expansion of the full 4x4 inverse; inv receives the adjugate and the determinant is returned.
double adjugate(const float* a, double* inv) {
    // Each entry is a signed 3x3 minor stored transposed: inv[4] holds the cofactor of a[1],
    // inv[1] that of a[4].
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] -
              a[8] * a[2] * a[5];
    // Expands along a[0] to a[3], reusing the cofactors just stored for them.
    return static_cast<double>(a[0]) * inv[0] + static_cast<double>(a[1]) * inv[4] +
           static_cast<double>(a[2]) * inv[8] + static_cast<double>(a[3]) * inv[12];
}

}  // namespace

bool Mat4::isInvertible() const {
    double inv[16];
    // Compared exactly with zero, as in getInversed, so the two agree; a tiny nonzero determinant
    // still counts as invertible.
    return adjugate(m, inv) != 0.0;
}

Mat4 Mat4::getInversed() const {
    double inv[16];
    const double det = adjugate(m, inv);
    Mat4 r;
    if (det == 0.0) return r;
    for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
    return r;
}

Rect Mat4::transformRect(const Rect& r) const {
    // After a turn any corner can be the outermost, so all four are needed: a 10 by 20 box at the
    // origin turned by 90 degrees spans x 0..20 and y -10..0.
    const Vec2 corners[4] = {transformPoint({r.getMinX(), r.getMinY()}), transformPoint({r.getMaxX(), r.getMinY()}),
                             transformPoint({r.getMinX(), r.getMaxY()}), transformPoint({r.getMaxX(), r.getMaxY()})};
    // Starting from a real corner instead of 0 keeps the origin out of a box that lies away from
    // it.
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace eng
