// Affine matrices and boxes in double precision: what the content model computes with before it
// answers in the host's 16.16 fixed point.
#pragma once

#include "host/HostTypes.h"

#include <qpdf/QPDFObjectHandle.hh>

namespace host {

struct Point {
    double x = 0;
    double y = 0;
};

// Maps (x, y) to (a x + c y + e, b x + d y + f).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // A point mapped by this matrix, then by `then`.
    Matrix times(const Matrix& then) const;
    Point apply(Point p) const;
    bool isIdentity() const;
    // The inverse; the identity for a singular matrix.
    Matrix inverse() const;
    HostFixedMatrix toFixed() const;
    // Six numbers of a PDF array; the identity when the array is not one.
    static Matrix fromArray(QPDFObjectHandle array);
    bool operator==(const Matrix&) const = default;
};

// An axis-aligned box; empty until a point is added.
struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
    bool empty = true;

    void add(Point p);
    void add(const Box& other);
    // The box of the four corners mapped by m.
    Box transformed(const Matrix& m) const;
    // Grown by `by` on every side (half a line width around a stroke).
    Box grown(double by) const;
    bool contains(double x, double y) const;
    // Normalised: left <= right, top >= bottom; all 0 for an empty box.
    HostFixedRect toFixed() const;
    // Four numbers of a PDF array (any corner order); empty when the array is not one.
    static Box fromArray(QPDFObjectHandle array);
};

} // namespace host
