/*
 * Implements the double-precision Matrix and Box operations, their conversion to the host's fixed
 * point, and their reading from PDF arrays. Malformed or degenerate input yields the identity
 * matrix or an empty box instead of an error.
 */
#include "pdfedit/Geometry.h"

#include "core/FixedPoint.h"

#include <algorithm>
#include <cmath>

namespace host {

// Product for row vectors [x y 1]: this matrix first, then s. For example, scale by 2 followed by
// a translation of (5, 0) gives a = 2 and e = 5, so (1, 0) maps to (7, 0).
Matrix Matrix::times(const Matrix& s) const {
    return {a * s.a + b * s.c, a * s.b + b * s.d,       c * s.a + d * s.c,
            c * s.b + d * s.d, e * s.a + f * s.c + s.e, e * s.b + f * s.d + s.f};
}

Point Matrix::apply(Point p) const {
    return {a * p.x + c * p.y + e, b * p.x + d * p.y + f};
}

bool Matrix::isIdentity() const {
    return a == 1 && b == 0 && c == 0 && d == 1 && e == 0 && f == 0;
}

// A determinant that is zero or not finite returns the identity. For example, [2 0 0 2 4 6]
// inverts to [0.5 0 0 0.5 -2 -3].
Matrix Matrix::inverse() const {
    const double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det))
        return {};
    return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

HostFixedMatrix Matrix::toFixed() const {
    return {floatToFixed(a), floatToFixed(b), floatToFixed(c),
            floatToFixed(d), floatToFixed(e), floatToFixed(f)};
}

Matrix Matrix::fromArray(QPDFObjectHandle array) {
    if (!array.isArray() || array.getArrayNItems() != 6)
        return {};
    double v[6];
    for (int i = 0; i < 6; ++i) {
        QPDFObjectHandle item = array.getArrayItem(i);
        if (!item.isNumber())
            return {};
        v[i] = item.getNumericValue();
    }
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// Non-finite points are ignored, so a NaN or infinite corner cannot spread into the box.
void Box::add(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return;
    if (empty) {
        left = right = p.x;
        bottom = top = p.y;
        empty = false;
        return;
    }
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    bottom = std::min(bottom, p.y);
    top = std::max(top, p.y);
}

void Box::add(const Box& other) {
    if (other.empty)
        return;
    add(Point{other.left, other.bottom});
    add(Point{other.right, other.top});
}

// All four corners are mapped because, after a rotation or skew, any corner may become the extreme
// one.
Box Box::transformed(const Matrix& m) const {
    Box out;
    if (empty)
        return out;
    out.add(m.apply({left, bottom}));
    out.add(m.apply({right, bottom}));
    out.add(m.apply({left, top}));
    out.add(m.apply({right, top}));
    return out;
}

Box Box::grown(double by) const {
    if (empty)
        return *this;
    by = std::abs(by);
    return {left - by, bottom - by, right + by, top + by, false};
}

bool Box::contains(double x, double y) const {
    return !empty && x >= left && x <= right && y >= bottom && y <= top;
}

// The host rectangle takes its values in the order left, top, right, bottom.
HostFixedRect Box::toFixed() const {
    if (empty)
        return {0, 0, 0, 0};
    return {floatToFixed(left), floatToFixed(top), floatToFixed(right), floatToFixed(bottom)};
}

// The values go through add, so any corner order normalises: [10 20 0 5] gives left 0, bottom 5,
// right 10 and top 20.
Box Box::fromArray(QPDFObjectHandle array) {
    Box out;
    if (!array.isArray() || array.getArrayNItems() != 4)
        return out;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle item = array.getArrayItem(i);
        if (!item.isNumber())
            return out;
        v[i] = item.getNumericValue();
    }
    out.add(Point{v[0], v[1]});
    out.add(Point{v[2], v[3]});
    return out;
}

} // namespace host
