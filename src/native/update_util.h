#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/current.h"
#include "core/files.h"

namespace velmoran {

/// Fetches the pictures, animations, sounds and map files that the update site has newer than this install, on a
/// thread of its own, so that no frame waits. The site serves `manifest.json` under its root, which lists each file's
/// path in the package's layout, size and SHA-256 sum (scripts/update_manifest writes one for a folder); only files
/// whose sum differs from the copy in use are fetched. Each is checked before the set takes the place of the update
/// folder, all at once, between two frames: a failure, a refusal or a kill leaves the old set whole.
class UpdateUtil : public Current<UpdateUtil> {
public:
    /// Mends what a kill in the middle of taking an update's place left behind.
    UpdateUtil(Path package, Path writable);
    ~UpdateUtil();

    /// The folder that the search paths put before the package's.
    static Path updateFolder(const Path& writable) { return writable / "update"; }

    /// Starts the check of the site (an http or https address) and the root below it. False when it cannot start:
    /// no such address, or a check or download under way.
    bool checkVersion(const std::string& site, const std::string& root);
    /// The files to fetch: 0 until the check has found them, and when nothing is to be fetched.
    int getCount() const;
    /// Of those, the ones fetched and checked so far.
    int getCurrCount() const;
    /// Their size, as the offer tells it.
    std::string getTotalStr() const;
    /// 1 fetches the files now; 0 declines them, which keeps the old ones and finishes.
    void setNeedBeginUpdate(int begin);
    /// Nothing more to do: nothing to fetch, declined, or all fetched and in place.
    bool isFinished() const;
    /// The check or the download failed; nothing has changed. A new `checkVersion` starts again.
    bool hasFailed() const;

    /// Puts a fetched set in place. The frame loop calls it, so that no file is looked for in between.
    void poll();

    /// Trusts the certificates of this file besides the system's. For a site of one's own.
    void setCertificateAuthority(Path file);

    /// How long the check may take to have the site's list of files, however slowly it comes: then it fails.
    static constexpr std::chrono::milliseconds kManifestDeadline{30'000};
    /// Another deadline for the checks from now on, for a site that is known to be slow.
    void setManifestDeadline(std::chrono::milliseconds deadline) { manifestDeadline_ = deadline; }

private:
    struct Work;

    Path package_;
    Path writable_;
    std::optional<Path> authority_;
    std::chrono::milliseconds manifestDeadline_ = kManifestDeadline;
    std::unique_ptr<Work> work_;
};

inline UpdateUtil& updateUtil() {
    return UpdateUtil::current();
}

}  // namespace velmoran
