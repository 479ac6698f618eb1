#pragma once

#include <functional>

/// Ways from 0 to 1 other than the straight one.
namespace velmoran::ease {

using Curve = std::function<float(float)>;

float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float elasticOut(float t);
float bounceOut(float t);

/// The time to the power of `rate`: a slow start.
Curve in(float rate);
/// The `rate`th root of the time: a slow end.
Curve out(float rate);

}  // namespace velmoran::ease
