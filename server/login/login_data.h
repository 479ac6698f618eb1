#pragma once

#include <string>
#include <vector>

#include "server/archive.h"

namespace velmoran::server {

/// The content of data/login.json.
struct LoginData {
    struct ListedServer {
        int32_t id = 0;
        std::string name;
        int32_t load = 0;
        /// Not empty while the server is closed.
        std::string maintenance;
        SAVED_FIELDS(id, name, load, maintenance)
    };
    struct NoticeSection {
        std::string heading;
        std::vector<std::string> lines;
        SAVED_FIELDS(heading, lines)
    };

    /// The client recommends the first two.
    std::vector<ListedServer> servers;
    std::vector<NoticeSection> notice;
    std::vector<std::string> surnames;
    std::vector<std::string> maleNames;
    std::vector<std::string> femaleNames;
    SAVED_FIELDS(servers, notice, surnames, maleNames, femaleNames)

    /// The notice as the client reads it.
    std::string noticeText() const;
};

const LoginData& loginData();

}  // namespace velmoran::server
