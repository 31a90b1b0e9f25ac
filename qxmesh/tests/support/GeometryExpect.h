/*
 * Test helpers for the qxmesh geometry types: stream operators that print vectors and matrices in
 * gtest failure messages, near() checks that return AssertionResult so EXPECT_TRUE reports both
 * values, and small builders for diagonal, translation and rotation matrices used as fixtures.
 */
#pragma once

#include "qxmesh/src/base/Matrix3.h"
#include "qxmesh/src/base/Matrix4.h"
#include "qxmesh/src/base/Vector2.h"
#include "qxmesh/src/base/Vector3.h"

#include <gtest/gtest.h>

#include <ostream>

namespace qxmesh {

// Readable values in gtest failure messages.
inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Matrix3& m) {
    // Rows print one after another as [a, b, c] with no separator between them.
    for (int i = 0; i < 3; ++i)
        os << "[" << m[i][0] << ", " << m[i][1] << ", " << m[i][2] << "]";
    return os;
}
inline std::ostream& operator<<(std::ostream& os, const Matrix4& m) {
    for (int i = 0; i < 4; ++i)
        os << "[" << m[i][0] << ", " << m[i][1] << ", " << m[i][2] << ", " << m[i][3] << "]";
    return os;
}

} // namespace qxmesh

namespace qxtest {

// Each component must differ by at most eps, bound included; a NaN component makes the comparison
// false and so fails.
inline ::testing::AssertionResult near(const qxmesh::Vector2& a, const qxmesh::Vector2& b,
                                       float eps) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " differs from " << b << " by more than " << eps;
}

inline ::testing::AssertionResult near(const qxmesh::Vector3& a, const qxmesh::Vector3& b,
                                       float eps) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " differs from " << b << " by more than " << eps;
}

// Compares element by element and reports the first row and column, in row-major order, whose
// difference exceeds eps; the negated test also fails on NaN.
inline ::testing::AssertionResult near(const qxmesh::Matrix3& a, const qxmesh::Matrix3& b,
                                       float eps) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!(std::fabs(a[i][j] - b[i][j]) <= eps))
                return ::testing::AssertionFailure()
                       << a << " differs from " << b << " at [" << i << "][" << j << "]";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult near(const qxmesh::Matrix4& a, const qxmesh::Matrix4& b,
                                       float eps) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (!(std::fabs(a[i][j] - b[i][j]) <= eps))
                return ::testing::AssertionFailure()
                       << a << " differs from " << b << " at [" << i << "][" << j << "]";
    return ::testing::AssertionSuccess();
}

// Builds a 3x3 matrix with a, b and c on the diagonal and zeros elsewhere.
inline qxmesh::Matrix3 diag(float a, float b, float c) {
    return qxmesh::Matrix3(a, 0, 0, 0, b, 0, 0, 0, c);
}

// The offset goes into column 3 of the first three rows, the layout the Triangle test also uses
// for its mirror.
inline qxmesh::Matrix4 translation(const qxmesh::Vector3& t) {
    qxmesh::Matrix4 m = qxmesh::Matrix4::identity;
    m[0][3] = t.x;
    m[1][3] = t.y;
    m[2][3] = t.z;
    return m;
}

// A proper rotation that is not axis-aligned, for round trips.
inline qxmesh::Matrix3 someRotation() {
    // Fixed angles make the rotation the same on each run.
    qxmesh::Matrix3 r;
    r.fromEulerAnglesXYZ(0.3f, -0.7f, 1.1f);
    return r;
}

} // namespace qxtest
