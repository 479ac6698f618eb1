/*
 * Turns the text of a site's manifest into a list of entries, all or nothing: one bad entry
 * rejects the whole text. `readManifest` checks types and ranges and sends each path through
 * `staysInside`, because the updater joins those paths to its own folders.
 */
#include "native/update_manifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace velmoran {
namespace {

/// A SHA-256 sum in hexadecimal.
constexpr size_t kSumLength = 64;

bool isSum(std::string_view text) {
    return text.size() == kSumLength &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

bool staysInside(std::string_view path) {
    // A backslash or a colon can separate folders or name a drive on Windows, so both are refused
    // on every platform.
    if (path.empty() || path.front() == '/' || path.find('\\') != path.npos || path.find(':') != path.npos)
        return false;
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        // Without a further slash the count is huge and `substr` stops at the end. "a/../b" gives
        // "a", then "..", and is refused; "a/" ends in an empty segment and is refused too.
        const std::string_view segment = path.substr(start, slash - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        // Where char is signed, UTF-8 bytes above 127 would be negative and pass for control
        // characters without the cast.
        if (std::ranges::any_of(segment, [](char c) { return static_cast<unsigned char>(c) < ' '; })) return false;
        if (slash == path.npos) return true;
        start = slash + 1;
    }
}

std::optional<std::vector<ManifestEntry>> readManifest(std::string_view text) {
    // With exceptions off, broken text gives a discarded value, which is no object.
    const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (!manifest.is_object() || !manifest.contains("files") || !manifest["files"].is_array()) return std::nullopt;
    std::vector<ManifestEntry> entries;
    std::set<std::string> paths;
    for (const nlohmann::json& file : manifest["files"]) {
        if (!file.is_object()) return std::nullopt;
        const auto path = file.find("path");
        const auto size = file.find("size");
        const auto sum = file.find("sha256");
        if (path == file.end() || !path->is_string() || size == file.end() || !size->is_number_integer() ||
            sum == file.end() || !sum->is_string()) {
            return std::nullopt;
        }
        ManifestEntry entry{path->get<std::string>(), size->get<int64_t>(), sum->get<std::string>()};
        if (!staysInside(entry.path) || entry.size < 0 || entry.size > kFileLimit || !isSum(entry.sha256) ||
            !paths.insert(entry.path).second) {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace velmoran
