/*
 * Fills `MetaInfo` from `KEY=value` lines and from the device, and derives the file search order
 * from it. `applySearchPaths` reads `OPEN_UPDATE`, so the text has to be loaded before it for the
 * configured value to count. The handset is asked only on Android and iOS, where it must already
 * exist.
 */
#include "native/meta_info.h"

#include <array>
#include <sstream>

#include "core/log.h"
#include "core/numbers.h"
#include "core/runtime.h"
#include "native/base_layer.h"
#include "native/handset.h"

namespace velmoran {
namespace {

constexpr std::string_view kDefaultVersion = "1.2";

/// Folders whose files can be asked for by their bare names.
constexpr std::array kAreas{"image/itemIcon", "image/animation", "image/portrait", "image/stageIcon",
                            "image/stageImage"};

int32_t parseId(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    // For blanks alone the search gives `npos`, and `std::min` cuts that to the whole text; in the
    // next line `npos` + 1 wraps to 0, which leaves it empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    return numberIn<int32_t>(text).value_or(0);
}

void readLine(MetaInfo& info, std::string_view line) {
    // A file saved with carriage returns would otherwise turn "true" false and end every address with one.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t equals = line.find('=');
    // A `#` anywhere drops the whole line, even behind a value.
    if (equals == line.npos || line.find('#') != line.npos) return;

    const std::string_view key = line.substr(0, equals);
    // Only the first `=` splits, so a value may contain more of them. Blanks are not trimmed:
    // `PORT =1` matches no key.
    const std::string_view value = line.substr(equals + 1);
    if (key == "IP") info.IP = value;
    if (key == "PORT") info.PORT = value;
    if (key == "CHANNEL_CODE") info.CHANNEL_CODE = value;
    if (key == "ACCOUNT_CENTER_ID") info.ACCOUNT_CENTER_ID = parseId(value);
    if (key == "SOCKET_MODULEID") info.SOCKET_MODULEID = parseId(value);
    if (key == "IPD_SERVER_ID") info.IPD_SERVER_ID = parseId(value);
    // Only the exact text `true` switches updates on; `True` or a trailing blank gives false.
    if (key == "OPEN_UPDATE") info.OPEN_UPDATE = value == "true";
    if (key == "UPDATE_SITE") info.UPDATE_SITE = value;
    if (key == "UPDATE_ROOT") info.UPDATE_ROOT = value;
}

}  // namespace

void MetaInfo::loadInfos(std::string_view text) {
    std::istringstream lines{std::string(text)};
    // When a key comes twice, the later line wins.
    for (std::string line; std::getline(lines, line);) readLine(*this, line);
}

void MetaInfo::loadDeviceFacts() {
    DEVICE_MODEL = BaseLayer::getHardwareModel();
    switch (runtime().platform) {
        case Platform::Android:
            VERSION = handset().getVersionName().value_or("");
            IMEI = handset().getDeviceIMEI().value_or("");
            break;
        case Platform::Ios:
            // Without an answer iOS takes the default version, while Android's stays empty.
            VERSION = handset().getVersionName().value_or(std::string(kDefaultVersion));
            IMEI = handset().getIDFV().value_or("");
            break;
        case Platform::Windows: VERSION = kDefaultVersion; break;
    }
}

void MetaInfo::applySearchPaths() const {
    Files& files = runtime().files;
    std::vector<Path> roots{files.packageFolder()};
    if (OPEN_UPDATE != false) {
        roots.insert(roots.begin(), files.writablePath() / "update");
        log::info("download path: {}", roots.front().string());
    }
    // A copy, as `roots` is still walked below while this list grows. With updates on it ends up
    // with 13 folders: 2 roots, 5 areas under each, and the fonts; without them, 7.
    std::vector<Path> folders = roots;
    for (const char* area : kAreas) {
        for (const Path& root : roots) folders.push_back(root / area);
    }
    folders.push_back(files.packageFolder() / "fonts");
    files.setSearchPaths(std::move(folders));
}

void MetaInfo::print() const {
    log::info(
        "[META] IP={} PORT={} CHANNEL_CODE={} ACCOUNT_CENTER_ID={} SOCKET_MODULEID={} IPD_SERVER_ID={} OPEN_UPDATE={} "
        "UPDATE_SITE={} UPDATE_ROOT={} DEVICE_MODEL={}",
        IP, PORT, CHANNEL_CODE, ACCOUNT_CENTER_ID, SOCKET_MODULEID, IPD_SERVER_ID, OPEN_UPDATE == true, UPDATE_SITE,
        UPDATE_ROOT, DEVICE_MODEL);
}

}  // namespace velmoran
