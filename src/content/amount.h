#pragma once

#include <cstdint>
#include <string>

namespace velmoran {

/// The short text of an amount, cut and never rounded up: 9999, 1.2万, 123万, 1亿.
std::string returnResNum(int64_t amount);

}  // namespace velmoran
