/*
 * Runs an HTTP or HTTPS server on a loopback port in its own thread and answers from a folder,
 * unless the test has set an answer for the path. A request is logged, then held if its path is
 * held, then answered. The test's thread and the handlers share this state under one mutex, and
 * one condition variable wakes handlers that wait in a hold or a trickle.
 */
#include "support/update_site.h"

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "support/temp_folder.h"

namespace velmoran {

struct UpdateSite::Server {
    Server(Path root, Security security) : folder(std::move(root)) {
        if (security == Security::Tls) {
            // The key and certificate files must exist before the `SSLServer` is built, as its
            // constructor loads them.
            makeCertificate();
            http = std::make_unique<httplib::SSLServer>(certificatePath.c_str(), (keys / "key.pem").c_str());
        } else {
            http = std::make_unique<httplib::Server>();
        }
        if (!http->is_valid()) throw std::runtime_error("the update site cannot start");
        scheme = security == Security::Tls ? "https" : "http";
        // The capture leaves out the leading slash, so "/a/b.txt" is logged, held and answered as
        // "a/b.txt".
        http->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            serve(request.matches[1].str(), response);
        });
        port = http->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { http->listen_after_bind(); });
        // A stop before the loop runs would be lost.
        while (!http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~Server() { stop(); }

    // Waiting handlers are woken before the join, because the listening thread ends only after its
    // handlers do. A second call, as from the destructor after a test's own stop, finds no thread
    // to join.
    void stop() {
        {
            std::scoped_lock lock(mutex);
            held.clear();
            stopping = true;
        }
        released.notify_all();
        if (http) http->stop();
        if (thread.joinable()) thread.join();
    }

    void makeCertificate() {
        certificatePath = keys / "certificate.pem";
        // Clients connect by IP address, so the certificate names it in `subjectAltName`. `-nodes`
        // leaves the key without a passphrase.
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 "
            "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}' 2>/dev/null",
            (keys / "key.pem").string(), certificatePath.string());
        if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    }

    void serve(const std::string& path, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Logged before any hold, so a test can see that a held request has arrived.
        asked.push_back(path);
        // The wait gives up the mutex, so other requests and the test's calls go on meanwhile.
        if (held.contains(path)) released.wait(lock, [&] { return !held.contains(path) || stopping; });
        if (const auto special = answers.find(path); special != answers.end()) {
            // Copied, since the test may replace the entry once the lock is gone.
            const Answer answer = special->second;
            lock.unlock();
            response.status = answer.status;
            // A trickle takes precedence: `claimedLength` is then ignored.
            if (answer.trickle) {
                response.set_content_provider(
                    answer.body.size(), "application/octet-stream",
                    [this, body = answer.body, gap = *answer.trickle](size_t offset, size_t, httplib::DataSink& sink) {
                        std::unique_lock waiting(mutex);
                        // Only `stopping` ends the gap early; a `release` wakes this wait but does
                        // not shorten it.
                        if (released.wait_for(waiting, gap, [&] { return stopping; })) return false;
                        waiting.unlock();
                        return sink.is_writable() &&
                               sink.write(body.data() + offset, std::min<size_t>(2, body.size() - offset));
                    });
                return;
            }
            if (!answer.claimedLength) return response.set_content(answer.body, "application/octet-stream");
            // Claims more than it sends, then hangs up.
            response.set_content_provider(*answer.claimedLength, "application/octet-stream",
                                          [body = answer.body](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset < body.size())
                                                  sink.write(body.data() + offset, body.size() - offset);
                                              // With a body of 10 and a claim of 100, the first
                                              // call sends the 10 and the second, at offset 10,
                                              // returns false, which ends the response 90 bytes
                                              // short.
                                              return offset < body.size();
                                          });
            return;
        }
        lock.unlock();
        std::ifstream file(folder / path, std::ios::binary);
        if (path.find("..") != std::string::npos || !file) {
            response.status = 404;
            return;
        }
        const std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        response.set_content(content, "application/octet-stream");
    }

    Path folder;
    TempFolder keys;
    Path certificatePath;
    std::string scheme;
    std::unique_ptr<httplib::Server> http;
    int port = 0;
    std::thread thread;

    // Guards the fields below it, apart from the condition variable.
    mutable std::mutex mutex;
    std::condition_variable released;
    std::vector<std::string> asked;
    std::set<std::string> held;
    std::map<std::string, Answer> answers;
    // Never set back, so a stopped site cannot be started again.
    bool stopping = false;
};

UpdateSite::UpdateSite(Path folder, Security security)
    : server_(std::make_unique<Server>(std::move(folder), security)) {}

// Defined here because the `unique_ptr` needs the complete `Server` to delete it.
UpdateSite::~UpdateSite() = default;

std::string UpdateSite::address() const {
    return fmt::format("{}://127.0.0.1:{}", server_->scheme, server_->port);
}

const Path& UpdateSite::certificate() const {
    return server_->certificatePath;
}

void UpdateSite::stop() {
    server_->stop();
}

std::vector<std::string> UpdateSite::requests() const {
    std::scoped_lock lock(server_->mutex);
    return server_->asked;
}

void UpdateSite::holdBefore(std::string path) {
    std::scoped_lock lock(server_->mutex);
    // The path holds back every request for it until `release`, which frees all held paths at
    // once.
    server_->held.insert(std::move(path));
}

void UpdateSite::release() {
    {
        std::scoped_lock lock(server_->mutex);
        server_->held.clear();
    }
    server_->released.notify_all();
}

void UpdateSite::answer(std::string path, Answer answer) {
    std::scoped_lock lock(server_->mutex);
    // Replaces an earlier answer for the path and stays in force for all later requests.
    server_->answers[std::move(path)] = std::move(answer);
}

void writeTestFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the function returns.
    std::ofstream(file, std::ios::binary) << content;
}

void writeManifest(const Path& folder) {
    const std::string command =
        fmt::format("'{}' '{}' '{}' >/dev/null", VELMORAN_SYSTEM_PYTHON, VELMORAN_MANIFEST_SCRIPT, folder.string());
    if (std::system(command.c_str()) != 0) throw std::runtime_error("the manifest script failed");
}

}  // namespace velmoran
