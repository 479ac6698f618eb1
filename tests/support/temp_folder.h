#pragma once

#include <cstdlib>

#include "core/files.h"

namespace velmoran {

/// A fresh folder that goes, with all that is in it, at the end of a test.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmoran-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const Path& path() const { return path_; }
    Path operator/(std::string_view name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace velmoran
