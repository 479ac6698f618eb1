// An update site's manifest. Whatever it lists is fetched into the update folder, so no path may lead out of it.

#include <cstdlib>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "native/update_manifest.h"

using namespace velmoran;

namespace {

void require(bool sound) {
    if (!sound) std::abort();
}

bool staysInFolder(const std::string& path) {
    const std::filesystem::path folder = "update";
    const std::filesystem::path placed = (folder / path).lexically_normal();
    const auto [end, rest] = std::ranges::mismatch(folder, placed);
    return end == folder.end() && rest != placed.end() && placed != folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto entries = readManifest(text);
    if (!entries) return 0;

    std::set<std::string> paths;
    nlohmann::json files = nlohmann::json::array();
    for (const ManifestEntry& entry : *entries) {
        require(staysInside(entry.path) && staysInFolder(entry.path));
        require(entry.size >= 0 && entry.size <= kFileLimit && entry.sha256.size() == 64);
        require(paths.insert(entry.path).second);
        files.push_back({{"path", entry.path}, {"size", entry.size}, {"sha256", entry.sha256}});
    }
    // The set read is the set that the site meant: written out again, it reads the same.
    require(readManifest(nlohmann::json{{"files", files}}.dump()) == entries);
    return 0;
}
