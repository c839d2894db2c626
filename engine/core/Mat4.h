#pragma once

#include "engine/core/Types.h"

namespace eng {

// 4x4 float matrix stored column-major (the order GL expects). Angles in degrees, positive clockwise on screen.
// What every node does every frame is inline, so that a node's transform costs no calls.
class Mat4 final {
public:
    float m[16];

    // The identity.
    Mat4() : m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

    static Mat4 createTranslation(float x, float y, float z = 0.0f);
    static Mat4 createRotationZ(float degreesClockwise);
    static Mat4 createScale(float sx, float sy, float sz = 1.0f);
    static Mat4 createOrthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    // Sine and cosine of a turn on screen, as the (0, 1) and (0, 0) entries of its matrix take them: exact at every
    // multiple of 90 degrees, within a float's rounding elsewhere.
    static void turnSinCos(float degreesClockwise, float& sine, float& cosine);

    Mat4 operator*(const Mat4& rhs) const;
    // lhs * affine into out (which may not be either), for an `affine` that only moves, turns and scales in x and
    // y (a node's own transform): a quarter of the work of operator*, with the same result to the bit.
    static void multiplyAffine2D(const Mat4& lhs, const Mat4& affine, Mat4& out) {
        const float* l = lhs.m;
        const float* a = affine.m;
        for (int row = 0; row < 4; ++row) {
            out.m[row] = l[row] * a[0] + l[4 + row] * a[1];
            out.m[4 + row] = l[row] * a[4] + l[4 + row] * a[5];
            out.m[8 + row] = l[8 + row];
            out.m[12 + row] = l[row] * a[12] + l[4 + row] * a[13] + l[12 + row];
        }
    }
    bool operator==(const Mat4& rhs) const {
        for (int i = 0; i < 16; ++i) {
            if (m[i] != rhs.m[i]) return false;
        }
        return true;
    }

    // Post-multiplying helpers: the new step applies to points before the existing ones.
    void translate(float x, float y, float z = 0.0f);
    void rotateZ(float degreesClockwise);
    void scale(float sx, float sy, float sz = 1.0f);

    // The identity when the matrix cannot be inverted (a zero scale).
    Mat4 getInversed() const;
    bool isInvertible() const;

    // Transforms the point (x, y, 0, 1) and returns x and y.
    Vec2 transformPoint(const Vec2& p) const {
        const float w = m[3] * p.x + m[7] * p.y + m[15];
        const float x = m[0] * p.x + m[4] * p.y + m[12];
        const float y = m[1] * p.x + m[5] * p.y + m[13];
        if (w != 0.0f && w != 1.0f) return {x / w, y / w};
        return {x, y};
    }
    // The axis-aligned box around the rectangle's four corners once transformed.
    Rect transformRect(const Rect& r) const;

    static const Mat4 IDENTITY;
};

}  // namespace eng
