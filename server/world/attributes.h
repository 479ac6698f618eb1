#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/attributes.h"
#include "server/archive.h"

namespace velmoran::server {

/// Attribute values that add up. In JSON they go by name: {"hp": 123, "powerAtk": 23}.
class Attributes {
public:
    int32_t& operator[](AttrId id) { return values_[id]; }
    /// 0 for one that is not among them.
    int32_t operator[](AttrId id) const;

    Attributes& operator+=(const Attributes& more);
    Attributes scaled(double factor) const;
    bool operator==(const Attributes&) const = default;

    /// As messages list them, in the order of their ids.
    std::vector<AttrValue> list() const;

    void saved(Archive& archive);

private:
    std::map<AttrId, int32_t> values_;
};

}  // namespace velmoran::server
