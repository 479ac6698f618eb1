#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "core/lookup.h"
#include "model/model.h"

namespace velmoran {

/// Loose values by name. State that has a reader deserves a type instead: see `Model`.
class GlobalVar {
public:
    void setGlobalValue(const std::string& key, std::any value) { values_[key] = std::move(value); }

    /// Nothing when the key was never set or holds another type.
    template <class T>
    std::optional<T> getGlobalValue(const std::string& key) const {
        const T* value = std::any_cast<T>(findIn(values_, key));
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    std::map<std::string, std::any> values_;
};

inline GlobalVar& globalVar() {
    return runState<GlobalVar>();
}

}  // namespace velmoran
