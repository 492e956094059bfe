// 16.16 fixed-point arithmetic of the host.
#pragma once

#include "host/HostTypes.h"

namespace host {

inline float fixedToFloat(HostFixed value) {
    return static_cast<float>(value) / 65536.0f;
}
// value x 65536, rounded to the nearest integer with ties away from zero, clamped to i32.
HostFixed floatToFixed(double value);
// first x second: a point is mapped by first, then by second.
HostFixedMatrix concatMatrix(const HostFixedMatrix& first, const HostFixedMatrix& second);
HostFixedPoint transformPoint(const HostFixedMatrix& m, HostFixedPoint p);
// The bounding box of the four transformed corners, normalised (left <= right, top >= bottom).
HostFixedRect transformRect(const HostFixedMatrix& m, const HostFixedRect& r);

} // namespace host
