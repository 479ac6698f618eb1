#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/files.h"

namespace velmoran {

/// A site of update files on the loopback, served from a folder over HTTP, or over HTTPS with a certificate of its
/// own. It can hold a request back, or answer one badly.
class UpdateSite {
public:
    enum class Security { Plain, Tls };

    explicit UpdateSite(Path folder, Security security = Security::Plain);
    ~UpdateSite();

    /// "http://127.0.0.1:PORT", or https.
    std::string address() const;
    /// The certificate that a client must trust to reach the HTTPS site.
    const Path& certificate() const;
    /// Stops answering; the port stays closed.
    void stop();

    /// The paths asked for so far, in order.
    std::vector<std::string> requests() const;

    /// The next request for that path waits until `release`.
    void holdBefore(std::string path);
    void release();

    /// Sends this instead of the file: a status, a body, and, for a body that stops short, the length it claims. A
    /// trickle sends the body two bytes at a time, this far apart.
    struct Answer {
        int status = 200;
        std::string body;
        std::optional<size_t> claimedLength;
        std::optional<std::chrono::milliseconds> trickle;
    };
    void answer(std::string path, Answer answer);

private:
    struct Server;
    std::unique_ptr<Server> server_;
};

/// Writes a file, and its folders.
void writeTestFile(const Path& file, std::string_view content);

/// Runs the project's manifest script over a folder.
void writeManifest(const Path& folder);

}  // namespace velmoran
