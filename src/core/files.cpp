#include "core/files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace velmoran {
namespace fs = std::filesystem;
namespace {

bool writeAndClose(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0) break;
        content.remove_prefix(written);
    }
    const bool onDisk = content.empty() && fsync(descriptor) == 0;
    return close(descriptor) == 0 && onDisk;
}

/// Writes the content beside the file, and lets `place` give it the file's name.
template <class Place>
bool writeDraft(const Path& file, std::string_view content, Place place) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    const bool placed = writeAndClose(descriptor, content) && place(draft);
    fs::remove(draft, error);
    return placed;
}

}  // namespace

std::optional<std::string> readFile(const Path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool writeFileAtomically(const Path& file, std::string_view content) {
    return writeDraft(file, content,
                      [&](const std::string& draft) { return std::rename(draft.c_str(), file.c_str()) == 0; });
}

bool writeNewFile(const Path& file, std::string_view content) {
    // A link, unlike a rename, fails where the name is taken.
    return writeDraft(file, content,
                      [&](const std::string& draft) { return ::link(draft.c_str(), file.c_str()) == 0; });
}

Path programFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

Path bundledFolder(std::string_view name) {
    const Path root = programFolder().parent_path();
    const Path installed = root / "share/velmoran" / name;
    return fs::exists(installed) ? installed : root / name;
}

Path userDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return Path(data) / "velmoran";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/velmoran";
}

Files::Files(Path package, Path writable)
    : package_(std::move(package)), writable_(std::move(writable)), searchPaths_{package_} {}

std::optional<Path> Files::find(std::string_view name) const {
    std::error_code error;
    for (const Path& folder : searchPaths_) {
        if (Path file = folder / name; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
    const auto file = find(name);
    return file ? readFile(*file) : std::nullopt;
}

}  // namespace velmoran
