/*
 * Parses the bundled login.json once, on first use, and joins its notice into a single string.
 */
#include "server/login/login_data.h"

#include <fmt/format.h>

#include "core/files.h"

namespace velmoran::server {

std::string LoginData::noticeText() const {
    std::vector<std::string> sections;
    sections.reserve(notice.size());
    // Heading A with lines x and y, then B with z, gives A|x, a line break, y||B|z.
    for (const auto& [heading, lines] : notice)
        sections.push_back(fmt::format("{}|{}", heading, fmt::join(lines, "\n")));
    return fmt::to_string(fmt::join(sections, "||"));
}

const LoginData& loginData() {
    static const auto data = fromJson<LoginData>(readFile(bundledFolder("data") / "login.json").value_or(""));
    return data;
}

}  // namespace velmoran::server
