#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmoran {

/// One file of an update site's set.
struct ManifestEntry {
    /// In the package's layout.
    std::string path;
    int64_t size = 0;
    /// In lower-case hexadecimal.
    std::string sha256;

    bool operator==(const ManifestEntry&) const = default;
};

/// The most that one file of a set may hold.
inline constexpr int64_t kFileLimit = int64_t{64} << 20;

/// The set that a site's `manifest.json` lists, or nothing when the text is no manifest, names a file twice or names
/// a path that would leave the folder that the set is put into.
std::optional<std::vector<ManifestEntry>> readManifest(std::string_view text);

/// Whether a path stays within the folder that it is put into: relative, in plain segments.
bool staysInside(std::string_view path);

}  // namespace velmoran
