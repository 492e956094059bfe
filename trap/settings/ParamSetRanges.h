// The values a trap parameter set may hold: what the trap settings pages accept from the
// operator, and what the values of a parameter-set file or a job ticket are read with (a value
// outside takes the field's default).
#pragma once

#include <cstdint>

template <class T> struct ValueRange {
    T minimum;
    T maximum;
};

namespace ParamSetRange {

constexpr ValueRange<int32_t> StepLimit{1, 100};
constexpr ValueRange<int32_t> BlackColorLimit{0, 100};
constexpr ValueRange<int32_t> SlidingTrapLimit{0, 100};
constexpr ValueRange<int32_t> ColorScaling{1, 100};
// The common and the black density limit.
constexpr ValueRange<float> DensityLimit{0.001f, 10.0f};
constexpr ValueRange<float> NormalTrapWidth{0.0f, 25.0f};
constexpr ValueRange<float> BlackTrapWidth{0.0f, 50.0f};
// The small-object sizes and scalings; the black-overprint sizes, which no page edits, keep
// to the same bounds.
constexpr ValueRange<float> SmallObjects{0.0f, 100.0f};
// The enumerations, by their values.
constexpr ValueRange<uint8_t> Placement{0, 3};
constexpr ValueRange<uint8_t> ImageQuality{0, 2};
constexpr ValueRange<uint8_t> WidthUnit{0, 2};
constexpr ValueRange<uint8_t> JointStyle{0, 2};
constexpr ValueRange<uint8_t> EndStyle{0, 1};
// A flag is read as set or clear whatever its text.
constexpr ValueRange<int16_t> Flag{0, 1};

} // namespace ParamSetRange
