/*
 * Reads a JSON object into a map once, in the constructor, and answers every later read from that
 * map. A change goes into the map first and then rewrites the whole file before `set` returns. A
 * failed save is logged, and the new value still holds for the rest of the run.
 */
#include "core/settings.h"

#include <nlohmann/json.hpp>

#include "core/log.h"

namespace velmoran {

using Json = nlohmann::json;

Settings::Settings(Path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    // With exceptions turned off, broken text gives a discarded value, which is no object either.
    // The one check below thus covers both broken text and valid JSON of another kind, such as an
    // array.
    const Json stored = Json::parse(*text, nullptr, false);
    if (!stored.is_object()) {
        setAside();
        return;
    }
    for (const auto& [key, value] : stored.items()) {
        // Numbers are all kept as double. Null, arrays and nested objects match none of these
        // tests and are left out.
        if (value.is_boolean()) values_[key] = value.get<bool>();
        if (value.is_number()) values_[key] = value.get<double>();
        if (value.is_string()) values_[key] = value.get<std::string>();
    }
}

template <class T>
T Settings::get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // `get_if` gives null when the entry holds another type, so a stored "1" read as a number
    // yields the fallback.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Settings::getBool(std::string_view key, bool fallback) const {
    return get(key, fallback);
}

double Settings::getNumber(std::string_view key, double fallback) const {
    return get(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return get(key, std::string(fallback));
}

void Settings::set(std::string_view key, Value value) {
    // The same value again is no reason to rewrite the file.
    if (const auto entry = values_.find(key); entry != values_.end() && entry->second == value) return;
    values_[std::string(key)] = std::move(value);
    Json stored = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& plain) { stored[entry.first] = plain; }, entry.second);
    }
    // By default `dump` throws on a string that is not valid UTF-8; the `replace` handler writes
    // U+FFFD instead.
    if (!writeFileAtomically(file_, stored.dump(2, ' ', false, Json::error_handler_t::replace))) {
        log::fault("cannot save the settings to {}", file_.string());
    }
}

void Settings::setAside() const {
    const Path aside = file_.string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(file_, aside, error);
    log::fault("the settings are damaged and were moved to {}", aside.string());
}

}  // namespace velmoran
