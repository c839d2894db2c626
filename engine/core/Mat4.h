#pragma once

#include "engine/core/Types.h"

namespace eng {

// 4x4 float matrix stored column-major (the order GL expects). Angles in degrees, positive clockwise on screen.
class Mat4 final {
public:
    float m[16];

    // The identity.
    Mat4();

    static Mat4 createTranslation(float x, float y, float z = 0.0f);
    static Mat4 createRotationZ(float degreesClockwise);
    static Mat4 createScale(float sx, float sy, float sz = 1.0f);
    static Mat4 createOrthographic(float left, float right, float bottom, float top, float zNear, float zFar);

    Mat4 operator*(const Mat4& rhs) const;
    // lhs * affine into out (which may not be either), for an `affine` that only moves, turns and scales in x and
    // y (a node's own transform): a quarter of the work of operator*, with the same result to the bit.
    static void multiplyAffine2D(const Mat4& lhs, const Mat4& affine, Mat4& out);
    bool operator==(const Mat4& rhs) const;

    // Post-multiplying helpers: the new step applies to points before the existing ones.
    void translate(float x, float y, float z = 0.0f);
    void rotateZ(float degreesClockwise);
    void scale(float sx, float sy, float sz = 1.0f);

    // The identity when the matrix cannot be inverted (a zero scale).
    Mat4 getInversed() const;
    bool isInvertible() const;

    // Transforms the point (x, y, 0, 1) and returns x and y.
    Vec2 transformPoint(const Vec2& p) const;
    // The axis-aligned box around the rectangle's four corners once transformed.
    Rect transformRect(const Rect& r) const;

    static const Mat4 IDENTITY;
};

}  // namespace eng
