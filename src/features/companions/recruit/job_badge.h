#pragma once

#include <string_view>

namespace velmoran {

/// The badge of a companion's job, by its title.
std::string_view jobBadge(std::string_view jobTitle);

}  // namespace velmoran
