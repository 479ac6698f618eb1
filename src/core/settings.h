#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "core/files.h"

namespace velmoran {

/// The key-value store that outlasts a run. Every change is saved at once; a value of another kind reads as absent.
/// Setting the value that a key holds already changes nothing.
class Settings {
public:
    /// A damaged file is set aside, and the defaults hold.
    explicit Settings(Path file);

    bool getBool(std::string_view key, bool fallback = false) const;
    double getNumber(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setNumber(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

private:
    using Value = std::variant<bool, double, std::string>;

    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void setAside() const;

    Path file_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace velmoran
