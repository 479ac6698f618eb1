#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// Names the members of a struct that are kept as JSON, each under its own name. One that the JSON lacks keeps its
/// default, so members can be added without spoiling older saves.
#define SAVED_FIELDS(...)                              \
    void saved(::velmoran::server::Archive& archive) { \
        archive.members(#__VA_ARGS__, __VA_ARGS__);    \
    }

namespace velmoran::server {

/// JSON that cannot be read, or that does not have the shape of its struct.
struct ArchiveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Moves values to or from one place in a JSON document: numbers, enums, bools, texts, optionals, vectors, arrays,
/// sets, maps with number, enum or text keys, and structs with `SAVED_FIELDS`.
class Archive {
public:
    enum class Mode { Load, Save };

    /// `path` names the place in errors.
    Archive(nlohmann::json& node, Mode mode, std::string path = {})
        : node_(&node), loading_(mode == Mode::Load), path_(std::move(path)) {}

    template <class T>
    void operator()(T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            leaf(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            number<double>(value);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            number<int64_t>(value);
        } else if constexpr (requires { value.saved(*this); }) {
            value.saved(*this);
        } else if constexpr (requires { typename T::mapped_type; }) {
            map(value);
        } else {
            collection(value);
        }
    }

    /// `names` holds the values' names, with commas between.
    void members(std::string_view names, auto&... values) {
        beginObject();
        (member(takeName(names), values), ...);
    }

    /// Parses `text` and has `load` read it.
    static void parse(std::string_view text, void (*load)(Archive&, void*), void* value);

private:
    void leaf(bool& value);
    void leaf(int64_t& value);
    void leaf(double& value);
    void leaf(std::string& value);
    bool isNull() const;
    void beginObject();
    std::vector<std::string> keys() const;
    std::optional<Archive> child(std::string_view key);
    /// The number of elements: `size` when saving, else those in the JSON.
    size_t beginArray(size_t size);
    Archive element(size_t index);
    int64_t numberInKey(const std::string& key) const;
    [[noreturn]] void fail(std::string_view expected) const;
    static std::string_view takeName(std::string_view& names);

    template <class Stored, class T>
    void number(T& value) {
        auto stored = static_cast<Stored>(value);
        leaf(stored);
        value = static_cast<T>(stored);
        if (std::is_integral_v<Stored> && static_cast<Stored>(value) != stored) fail("a number in range");
    }

    void member(std::string_view key, auto& value) {
        if (auto place = child(key)) (*place)(value);
    }

    template <class Map>
    void map(Map& entries) {
        using Key = typename Map::key_type;
        constexpr bool textKeys = std::same_as<Key, std::string>;
        beginObject();
        if (loading_) {
            entries.clear();
            for (const std::string& key : keys()) {
                if constexpr (textKeys)
                    member(key, entries[key]);
                else
                    member(key, entries[static_cast<Key>(numberInKey(key))]);
            }
            return;
        }
        for (auto& [key, value] : entries) {
            if constexpr (textKeys)
                member(key, value);
            else
                member(std::to_string(static_cast<int64_t>(key)), value);
        }
    }

    template <class T>
    void collection(std::optional<T>& value) {
        if (loading_) value = isNull() ? std::nullopt : std::optional(T{});
        if (value) (*this)(*value);
    }

    template <class T, size_t N>
    void collection(std::array<T, N>& values) {
        if (beginArray(N) != N) fail("a list of " + std::to_string(N));
        for (size_t index = 0; index < N; ++index) element(index)(values[index]);
    }

    // Elements go by way of a copy, since sets and vectors of bool give no reference to write through.
    template <class List>
    void collection(List& values) {
        const size_t size = beginArray(values.size());
        if (loading_) values.clear();
        auto next = values.begin();
        for (size_t index = 0; index < size; ++index) {
            typename List::value_type value{};
            if (!loading_) value = *next++;
            element(index)(value);
            if (loading_) values.insert(values.end(), std::move(value));
        }
    }

    nlohmann::json* node_;
    bool loading_;
    std::string path_;
};

/// Reads JSON text, such as a table of the game data, into its struct. Throws `ArchiveError`.
template <class T>
T fromJson(std::string_view text) {
    T value{};
    Archive::parse(
        text, [](Archive& archive, void* target) { archive(*static_cast<T*>(target)); }, &value);
    return value;
}

}  // namespace velmoran::server
