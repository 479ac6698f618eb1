/*
 * Moves values between C++ variables and a JSON document, with one loading flag choosing the
 * direction. An archive stands at a single node, and `child` and `element` give archives one level
 * down that point into the same document, which must therefore outlive them. On loading, a node of
 * the wrong kind ends in an `ArchiveError` that names its path.
 */
#include "server/archive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/numbers.h"

namespace velmoran::server {
namespace {

using Json = nlohmann::json;

/// False when what is to be loaded is not of the right kind.
bool transfer(Json& node, auto& value, bool loading, bool rightKind) {
    if (!loading)
        node = value;
    else if (rightKind)
        node.get_to(value);
    return !loading || rightKind;
}

}  // namespace

void Archive::parse(std::string_view text, void (*load)(Archive&, void*), void* value) {
    Json document;
    try {
        document = Json::parse(text);
    } catch (const Json::exception& error) {
        throw ArchiveError(error.what());
    }
    // The path starts empty, so a fault at the root is reported as "the document".
    Archive archive(document, Mode::Load);
    load(archive, value);
}

void Archive::leaf(bool& value) {
    if (!transfer(*node_, value, loading_, node_->is_boolean())) fail("true or false");
}

void Archive::leaf(int64_t& value) {
    // On loading, 3.0 is refused here, as the parser keeps it as a floating-point number, while
    // the overload for double takes 3 as well.
    if (!transfer(*node_, value, loading_, node_->is_number_integer())) fail("a whole number");
}

void Archive::leaf(double& value) {
    if (!transfer(*node_, value, loading_, node_->is_number())) fail("a number");
}

void Archive::leaf(std::string& value) {
    if (!transfer(*node_, value, loading_, node_->is_string())) fail("a text");
}

bool Archive::isNull() const {
    return node_->is_null();
}

void Archive::beginObject() {
    if (node_->is_object()) return;
    if (loading_) fail("an object");
    *node_ = Json::object();
}

std::vector<std::string> Archive::keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : node_->items()) keys.push_back(entry.key());
    return keys;
}

std::optional<Archive> Archive::child(std::string_view key) {
    // Saving creates the key if it is absent; loading looks it up without inserting, so that
    // `member` can leave the default in place.
    if (!loading_) return Archive((*node_)[key], Mode::Save);
    const auto found = node_->find(key);
    if (found == node_->end()) return std::nullopt;
    return Archive(*found, Mode::Load, fmt::format("{}/{}", path_, key));
}

size_t Archive::beginArray(size_t size) {
    // Saving makes all the elements at once, as nulls, so `element` can index each one.
    if (!loading_) *node_ = Json::array_t(size);
    if (!node_->is_array()) fail("a list");
    return node_->size();
}

Archive Archive::element(size_t index) {
    if (!loading_) return {(*node_)[index], Mode::Save};
    return {(*node_)[index], Mode::Load, fmt::format("{}/{}", path_, index)};
}

int64_t Archive::numberInKey(const std::string& key) const {
    const auto number = numberIn<int64_t>(key);
    if (!number) fail("keyed by numbers");
    return *number;
}

void Archive::fail(std::string_view expected) const {
    throw ArchiveError(fmt::format("{} is not {}", path_.empty() ? "the document" : path_, expected));
}

// Takes one name and leaves the rest: "hp, mp" gives "hp" and keeps ", mp", whose comma and space
// the next call skips.
std::string_view Archive::takeName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", "));
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(name.size());
    return name;
}

}  // namespace velmoran::server
