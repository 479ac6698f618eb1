#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmoran {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& file);

/// Writes a file, and its folders, so that a kill leaves the old content or the new. Only the user can read it.
[[nodiscard]] bool writeFileAtomically(const Path& file, std::string_view content);
/// The same for a file that must not exist yet: false, and nothing written, when it does.
[[nodiscard]] bool writeNewFile(const Path& file, std::string_view content);

/// The folder of the running program.
Path programFolder();
/// Where a folder that comes with the programs ("package", "data") lies, in a build tree or an installed one.
Path bundledFolder(std::string_view name);
/// The game's folder among the user's data.
Path userDataFolder();

/// Finds the game's files by their relative names along the search paths.
class Files {
public:
    Files(Path package, Path writable);

    const Path& packageFolder() const { return package_; }
    const Path& writablePath() const { return writable_; }

    /// The folders to look in, in order; at first only the package.
    const std::vector<Path>& searchPaths() const { return searchPaths_; }
    void setSearchPaths(std::vector<Path> folders) { searchPaths_ = std::move(folders); }

    std::optional<Path> find(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;

private:
    Path package_;
    Path writable_;
    std::vector<Path> searchPaths_;
};

}  // namespace velmoran
