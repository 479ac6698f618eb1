#include "engine/ease.h"

#include "core/geometry.h"

namespace velmoran::ease {

float sineIn(float t) {
    return 1 - sineOut(1 - t);
}

float sineOut(float t) {
    return std::sin(t * kPi / 2);
}

float sineInOut(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

float bounceOut(float t) {
    // A fall of one time unit, then three hops, each half as long as the last and so a quarter as high.
    float time = t * 2.75f + 1;
    float halfHop = 1;
    while (time > 2 * halfHop && halfHop > 0.125f) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    return 1 - time * (2 * halfHop - time);
}

Curve in(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Curve out(float rate) {
    return in(1 / rate);
}

}  // namespace velmoran::ease
