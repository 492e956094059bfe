/*
 * Converts between doubles and 16.16 fixed point, and composes and applies affine matrices in
 * double precision, rounding each result back to fixed point once.
 */
#include "core/FixedPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace host {

namespace {
double toDouble(HostFixed v) {
    // For example, 98304 gives 1.5.
    return v / 65536.0;
}
} // namespace

HostFixed floatToFixed(double value) {
    const double scaled = std::round(value * 65536.0); // std::round: ties away from zero
    // NaN answers 0; infinities and values beyond the range are clamped, so 40000.0 scales to
    // 2621440000 and becomes 2147483647.
    if (std::isnan(scaled))
        return 0;
    const double lo = std::numeric_limits<int32_t>::min();
    const double hi = std::numeric_limits<int32_t>::max();
    return static_cast<HostFixed>(std::clamp(scaled, lo, hi));
}

HostFixedMatrix concatMatrix(const HostFixedMatrix& f, const HostFixedMatrix& s) {
    const double a1 = toDouble(f.a), b1 = toDouble(f.b), c1 = toDouble(f.c), d1 = toDouble(f.d),
                 h1 = toDouble(f.h), v1 = toDouble(f.v);
    const double a2 = toDouble(s.a), b2 = toDouble(s.b), c2 = toDouble(s.c), d2 = toDouble(s.d),
                 h2 = toDouble(s.h), v2 = toDouble(s.v);
    // Points are row vectors, x' = a x + c y + h and y' = b x + d y + v, so f applies first and
    // its translation passes through the linear part of s before the translation of s is added.
    return {floatToFixed(a1 * a2 + b1 * c2),      floatToFixed(a1 * b2 + b1 * d2),
            floatToFixed(c1 * a2 + d1 * c2),      floatToFixed(c1 * b2 + d1 * d2),
            floatToFixed(h1 * a2 + v1 * c2 + h2), floatToFixed(h1 * b2 + v1 * d2 + v2)};
}

HostFixedPoint transformPoint(const HostFixedMatrix& m, HostFixedPoint p) {
    const double x = toDouble(p.h), y = toDouble(p.v);
    return {floatToFixed(toDouble(m.a) * x + toDouble(m.c) * y + toDouble(m.h)),
            floatToFixed(toDouble(m.b) * x + toDouble(m.d) * y + toDouble(m.v))};
}

HostFixedRect transformRect(const HostFixedMatrix& m, const HostFixedRect& r) {
    const HostFixedPoint corners[4] = {
        transformPoint(m, {r.left, r.top}), transformPoint(m, {r.right, r.top}),
        transformPoint(m, {r.right, r.bottom}), transformPoint(m, {r.left, r.bottom})};
    // The box starts at the first corner and grows to take in the rest; top takes the largest v.
    HostFixedRect out{corners[0].h, corners[0].v, corners[0].h, corners[0].v};
    for (const HostFixedPoint& p : corners) {
        out.left = std::min(out.left, p.h);
        out.right = std::max(out.right, p.h);
        out.bottom = std::min(out.bottom, p.v);
        out.top = std::max(out.top, p.v);
    }
    return out;
}

} // namespace host
