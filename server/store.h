#pragma once

#include <any>
#include <map>
#include <memory>

#include "core/files.h"
#include "server/archive.h"

namespace velmoran::server {

/// What the server keeps between runs, in one JSON file. Each feature has sections of its own:
///
///     struct Wishes {
///         static constexpr auto section = "well";
///         int today = 0;
///         SAVED_FIELDS(today)
///     };
///
/// A section is loaded, or starts from its defaults, at first use, and stays at its address from then on.
class Store {
public:
    /// Throws when the file is there but damaged, and leaves it as it is.
    explicit Store(Path file);
    ~Store();

    /// The section that all roles share. Throws `ArchiveError` when the saved one is damaged, and keeps that as it is.
    template <class T>
    T& world() {
        return section<T>("/world/");
    }

    /// The section of one role.
    template <class T>
    T& role(int32_t roleId) {
        return section<T>("/roles/" + std::to_string(roleId) + "/");
    }

    /// Writes the file when something has changed. A failure is logged, and the next call tries again.
    void save();

private:
    struct Section {
        std::any value;
        void (*transfer)(Archive& archive, std::any& value);
    };

    template <class T>
    T& section(const std::string& owner) {
        const std::string path = owner + T::section;
        if (!sections_.contains(path)) {
            load(path, {T{}, [](Archive& archive, std::any& value) { archive(std::any_cast<T&>(value)); }});
        }
        // Throws when two structs claim one name.
        return std::any_cast<T&>(sections_.at(path).value);
    }

    void load(const std::string& path, Section section);

    Path file_;
    std::unique_ptr<nlohmann::json> document_;
    std::map<std::string, Section> sections_;
    bool unsaved_ = false;
};

}  // namespace velmoran::server
