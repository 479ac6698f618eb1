/*
 * Compares a site's manifest with the files in use, fetches what differs into a staging folder on
 * a worker thread, and swaps that folder in from the frame loop. `checkVersion` starts the thread,
 * which runs `Work::run` and, if files are missing, waits in Offering until `setNeedBeginUpdate`
 * answers. A complete set ends in Staged; `poll` then does the renames and sets Finished. The
 * state, the answer, the failure and the size text are shared under `mutex`, while the counters
 * and `cancelled` are atomic. Failures on the thread leave the update folder as it was.
 */
#include "native/update_util.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <curl/curl.h>
#include <fmt/format.h>
#include <sodium.h>

#include "core/log.h"
#include "native/update_manifest.h"

namespace velmoran {
namespace {

constexpr auto kManifest = "manifest.json";
/// The most a manifest may hold.
constexpr int64_t kManifestLimit = int64_t{4} << 20;
constexpr long kConnectSeconds = 10;
/// A transfer slower than a byte a second for this long has stalled.
constexpr long kStallSeconds = 20;

// Writes two lower-case digits a byte, as `readManifest` demands of its sums, so that `matches`
// can compare plain text: the byte 10 gives "0a".
std::string hex(const unsigned char* bytes, size_t count) {
    std::string text;
    for (size_t index = 0; index < count; ++index) text += fmt::format("{:02x}", bytes[index]);
    return text;
}

/// The sum of a file's content, or nothing when it cannot be read.
std::optional<std::string> sumOf(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    std::array<char, 1 << 16> buffer{};
    while (in) {
        // The last read falls short and ends the loop, but its bytes still count, which is why
        // `gcount` is used: 70000 bytes come as 65536 and then 4464.
        in.read(buffer.data(), buffer.size());
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer.data()),
                                  static_cast<unsigned long long>(in.gcount()));
    }
    std::array<unsigned char, crypto_hash_sha256_BYTES> sum{};
    crypto_hash_sha256_final(&state, sum.data());
    return hex(sum.data(), sum.size());
}

bool matches(const Path& file, const std::string& sum) {
    std::error_code error;
    // An unreadable file has no sum, and an empty optional equals no string, so it counts as
    // different.
    return std::filesystem::is_regular_file(file, error) && sumOf(file) == sum;
}

std::string sizeText(int64_t bytes) {
    constexpr double kKilo = 1024;
    if (bytes >= kKilo * kKilo) return fmt::format("{:.1f}MB", static_cast<double>(bytes) / (kKilo * kKilo));
    // The floor keeps a tiny size from showing as "0.0KB": 0 and 20 bytes both give "0.1KB", while
    // 1572864 bytes give "1.5MB".
    return fmt::format("{:.1f}KB", std::max(0.1, static_cast<double>(bytes) / kKilo));
}

bool isWebAddress(std::string_view site) {
    return site.starts_with("http://") || site.starts_with("https://");
}

/// Receives a transfer into a sink, and ends it beyond its limit or when the updater is going away.
struct Transfer {
    std::function<bool(std::string_view)> sink;
    int64_t limit = 0;
    int64_t received = 0;
    const std::atomic<bool>* cancelled = nullptr;

    static size_t write(char* data, size_t size, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const size_t bytes = size * count;
        transfer.received += static_cast<int64_t>(bytes);
        // Returning fewer bytes than were handed over makes libcurl abort. The limit is tested
        // before the sink sees the chunk, so nothing beyond it is stored.
        if (transfer.received > transfer.limit || !transfer.sink({data, bytes})) return 0;
        return bytes;
    }
    static int progress(void* self, curl_off_t /*total*/, curl_off_t /*now*/, curl_off_t /*up*/, curl_off_t /*upNow*/) {
        // Any value but 0 aborts the transfer. libcurl also calls this while no data comes, so a
        // silent server does not hold up the destructor until the stall limit.
        return static_cast<Transfer*>(self)->cancelled->load() ? 1 : 0;
    }
};

}  // namespace

/// The thread and what it shares with the frames.
struct UpdateUtil::Work {
    // Checking leads to Offering, Staged, Finished or Failed; Offering to Downloading or Finished;
    // Downloading to Staged or Failed; and `poll` turns Staged into Finished or Failed.
    enum class State { Idle, Checking, Offering, Downloading, Staged, Finished, Failed };

    Work(Path package, Path writable, std::optional<Path> authority, std::chrono::milliseconds manifestDeadline,
         std::string site, const std::string& root)
        : package(std::move(package)),
          writable(std::move(writable)),
          authority(std::move(authority)),
          manifestDeadline(manifestDeadline),
          base(joinAddress(std::move(site), root)) {}

    ~Work() {
        cancelled = true;
        decided.notify_all();
        // The thread works on this object through a raw pointer, so it must end before the members
        // go.
        if (thread.joinable()) thread.join();
    }

    // Leaves exactly one slash at each joint and one at the end, so that `fetch` can append a path
    // directly: "site//" and "/a/b/" give "site/a/b/".
    static std::string joinAddress(std::string site, const std::string& root) {
        while (site.ends_with('/')) site.pop_back();
        std::string trimmed = root;
        while (trimmed.starts_with('/')) trimmed.erase(0, 1);
        while (trimmed.ends_with('/')) trimmed.pop_back();
        return trimmed.empty() ? site + "/" : site + "/" + trimmed + "/";
    }

    Path folder() const { return updateFolder(writable); }
    // Lies beside the update folder, so that a rename can move the whole set into place.
    Path staging() const { return writable / "update.new"; }

    void run() {
        std::string manifest;
        const auto gather = [&](std::string_view bytes) {
            manifest.append(bytes);
            return true;
        };
        if (!fetch(kManifest, kManifestLimit, gather, manifestDeadline)) {
            return fail("the update site's manifest cannot be had");
        }
        const std::optional<std::vector<ManifestEntry>> entries = readManifest(manifest);
        if (!entries) return fail("the update site's manifest is no list of files within the update folder");

        // A file needs fetching unless the copy in use has its sum already.
        std::vector<ManifestEntry> kept;
        for (const ManifestEntry& entry : *entries) {
            // Hashing a large set takes time; without this test the destructor would wait for all
            // of it.
            if (cancelled) return;
            // A file that the package already holds goes into neither list. An older copy in the
            // update folder is thereby left out of the new set and no longer hides the package's.
            if (matches(package / entry.path, entry.sha256)) continue;
            if (matches(folder() / entry.path, entry.sha256)) {
                kept.push_back(entry);
            } else {
                pending.push_back(entry);
            }
        }
        int64_t bytes = 0;
        for (const ManifestEntry& entry : pending) bytes += entry.size;
        {
            // The text is written before `count`, so a frame that sees a count above 0 also reads
            // the finished size.
            std::scoped_lock lock(mutex);
            totalStr = sizeText(bytes);
        }
        count = static_cast<int>(pending.size());
        if (pending.empty()) {
            // Nothing to fetch; but a copy that the site's set no longer holds must not stay in front of the package's.
            if (filesIn(folder()) == kept.size()) return set(State::Finished);
            if (stage(kept)) set(State::Staged);
            return;
        }

        set(State::Offering);
        std::unique_lock lock(mutex);
        decided.wait(lock, [&] { return cancelled || begin.has_value(); });
        if (cancelled) return;
        if (!*begin) {
            // The lock is held here, so the state is written directly: `set` would lock the same
            // mutex again.
            state = State::Finished;
            return;
        }
        state = State::Downloading;
        // `download` reports through `set` and `fail`, which lock for themselves, and the frames
        // must be able to read the state meanwhile.
        lock.unlock();
        download(kept);
    }

    static size_t filesIn(const Path& folder) {
        // A folder that does not exist sets the error at once and counts as 0 files.
        std::error_code error;
        size_t files = 0;
        for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
             !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
            files += entry->is_regular_file(error) ? 1 : 0;
        }
        return files;
    }

    /// Begins the new set with the copies that it keeps of the old one.
    bool stage(const std::vector<ManifestEntry>& kept) {
        std::error_code error;
        std::filesystem::remove_all(staging(), error);
        std::filesystem::create_directories(staging(), error);
        for (const ManifestEntry& entry : kept) {
            const Path target = staging() / entry.path;
            std::filesystem::create_directories(target.parent_path(), error);
            // A link saves the copying but shares its content with the file in use, so it must not
            // be written to in place. `fetchFile` opens only pending paths, and no entry is in
            // both lists.
            std::filesystem::create_hard_link(folder() / entry.path, target, error);
            // Some file systems have no hard links. A copy that succeeds clears the error, so only
            // its outcome decides.
            if (error) std::filesystem::copy_file(folder() / entry.path, target, error);
            if (error) {
                discard("the update folder cannot be copied");
                return false;
            }
        }
        return true;
    }

    void download(const std::vector<ManifestEntry>& kept) {
        // `stage` has already recorded its failure.
        if (!stage(kept)) return;
        for (const ManifestEntry& entry : pending) {
            // One file that fails gives up the whole set; `currCount` therefore counts only files
            // whose sum was right.
            if (!fetchFile(entry)) return discard(fmt::format("{} cannot be had whole", entry.path));
            ++currCount;
        }
        set(State::Staged);
    }

    bool fetchFile(const ManifestEntry& entry) {
        const Path target = staging() / entry.path;
        std::error_code error;
        std::filesystem::create_directories(target.parent_path(), error);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        // The listed size is the limit: a longer file is cut off as a failure, and a shorter one
        // is caught by its sum.
        const bool fetched = fetch(entry.path, entry.size, [&](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            return static_cast<bool>(out);
        });
        // Closing flushes the rest, so a full disk shows in `out` and the sum is taken over the
        // whole file.
        out.close();
        return fetched && out && matches(target, entry.sha256);
    }

    /// Fetches a file of the site, of at most `limit` bytes, within the deadline if there is one.
    bool fetch(const std::string& path, int64_t limit, std::function<bool(std::string_view)> sink,
               std::optional<std::chrono::milliseconds> deadline = {}) {
        CURL* curl = curl_easy_init();
        if (!curl) return false;
        std::string address = base;
        for (size_t start = 0; start <= path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            // Each segment is escaped by itself to keep the slashes: "img/a b.png" becomes
            // "img/a%20b.png". No segment may be empty, since libcurl takes length 0 as a request
            // to measure the string; `staysInside` sees to that.
            char* escaped = curl_easy_escape(curl, path.data() + start, static_cast<int>(slash - start));
            address += escaped;
            curl_free(escaped);
            if (slash < path.size()) address += '/';
            start = slash + 1;
        }
        Transfer transfer{.sink = std::move(sink), .limit = limit, .cancelled = &cancelled};
        curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed, and only answers from 400 up count as errors. The body of a
        // redirect thus arrives as content and has to pass the manifest reader or the sum.
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        if (authority) curl_easy_setopt(curl, CURLOPT_CAINFO, authority->c_str());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Only a stall ends a file's transfer, not its length: 64 MB at 100 KB a second may take
        // its eleven minutes. The manifest alone has a deadline for the whole.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        if (deadline) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(deadline->count()));
        // Keeps libcurl from using signals for its timeouts, which does not suit a program with
        // several threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Refuses at once when the server announces too large a size; `Transfer::write` counts the
        // bytes where none is announced.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limit));
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::write);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        // libcurl calls the progress function, and so notices `cancelled`, only with this switched
        // off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Transfer::progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
        const CURLcode result = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        return result == CURLE_OK;
    }

    void discard(std::string why) {
        std::error_code error;
        std::filesystem::remove_all(staging(), error);
        fail(std::move(why));
    }

    // Stores reason and state under one lock, so that whoever sees Failed finds the reason. The
    // mutex is not recursive: no caller of `fail`, `set` or `current` may hold it.
    void fail(std::string why) {
        std::scoped_lock lock(mutex);
        failure = std::move(why);
        state = State::Failed;
    }

    void set(State next) {
        std::scoped_lock lock(mutex);
        state = next;
    }

    State current() const {
        std::scoped_lock lock(mutex);
        return state;
    }

    const Path package;
    const Path writable;
    const std::optional<Path> authority;
    const std::chrono::milliseconds manifestDeadline;
    const std::string base;

    mutable std::mutex mutex;
    std::condition_variable decided;
    // Starts as Checking, so a second `checkVersion` is refused even before the thread has run.
    State state = State::Checking;
    // Unset until the player answers, which sets an open offer apart from a declined one.
    std::optional<bool> begin;
    std::string totalStr;
    std::string failure;
    std::atomic<bool> cancelled = false;
    std::atomic<int> count = 0;
    std::atomic<int> currCount = 0;
    /// Only the thread touches it, until it has staged them.
    std::vector<ManifestEntry> pending;
    std::thread thread;
};

UpdateUtil::UpdateUtil(Path package, Path writable) : package_(std::move(package)), writable_(std::move(writable)) {
    // Both libraries are set up before any thread of this class can use them.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    // A kill between the two renames of `poll` left the old set aside: it comes back.
    const Path folder = updateFolder(writable_);
    const Path old = writable_ / "update.old";
    std::error_code error;
    // If `update` is missing, only the first rename was done and the old set returns. If both are
    // there, the second was done too and `update.old` is merely the replaced set.
    if (!std::filesystem::exists(folder, error) && std::filesystem::exists(old, error)) {
        std::filesystem::rename(old, folder, error);
    }
    std::filesystem::remove_all(old, error);
    std::filesystem::remove_all(writable_ / "update.new", error);
}

// Defined here because destroying the pointer needs the complete `Work`; it also stops and joins
// the thread.
UpdateUtil::~UpdateUtil() = default;

bool UpdateUtil::checkVersion(const std::string& site, const std::string& root) {
    if (!isWebAddress(site)) return false;
    if (work_) {
        const Work::State state = work_->current();
        // Staged still counts as under way: its files wait for `poll`, and a new check would clear
        // them away.
        if (state != Work::State::Failed && state != Work::State::Finished) return false;
    }
    // Joins the former thread before a new one can use the same staging folder.
    work_.reset();
    // Authority and deadline are copied here, so changing them later affects only the next check.
    work_ = std::make_unique<Work>(package_, writable_, authority_, manifestDeadline_, site, root);
    work_->thread = std::thread([work = work_.get()] { work->run(); });
    return true;
}

int UpdateUtil::getCount() const {
    return work_ ? work_->count.load() : 0;
}

int UpdateUtil::getCurrCount() const {
    return work_ ? work_->currCount.load() : 0;
}

std::string UpdateUtil::getTotalStr() const {
    if (!work_) return sizeText(0);
    std::scoped_lock lock(work_->mutex);
    return work_->totalStr;
}

void UpdateUtil::setNeedBeginUpdate(int begin) {
    if (!work_) return;
    {
        std::scoped_lock lock(work_->mutex);
        // Only the first answer to an open offer counts; one that comes before or after it is
        // dropped.
        if (work_->state != Work::State::Offering || work_->begin) return;
        work_->begin = begin == 1;
    }
    work_->decided.notify_all();
}

bool UpdateUtil::isFinished() const {
    return work_ && work_->current() == Work::State::Finished;
}

bool UpdateUtil::hasFailed() const {
    return work_ && work_->current() == Work::State::Failed;
}

void UpdateUtil::poll() {
    if (!work_) return;
    if (work_->current() == Work::State::Failed) {
        std::scoped_lock lock(work_->mutex);
        // Taking the reason out leaves it empty, so it is logged once although `poll` runs again
        // and again.
        if (!work_->failure.empty()) log::info("update: {}", std::exchange(work_->failure, {}));
    }
    // Setting Staged is the thread's last step, so nothing else works on these folders during the
    // renames.
    if (work_->current() != Work::State::Staged) return;

    // Two renames put the new set in place; the constructor mends a kill between them.
    const Path folder = updateFolder(writable_);
    const Path old = writable_ / "update.old";
    std::error_code error;
    std::filesystem::remove_all(old, error);
    // A first update has no folder to set aside; `exists` then clears the error and the second
    // rename goes ahead.
    if (std::filesystem::exists(folder, error)) std::filesystem::rename(folder, old, error);
    if (!error) std::filesystem::rename(work_->staging(), folder, error);
    if (error) {
        // If the first rename worked and the second did not, the old set goes back, so the update
        // folder is not left missing.
        if (!std::filesystem::exists(folder) && std::filesystem::exists(old))
            std::filesystem::rename(old, folder, error);
        std::filesystem::remove_all(work_->staging(), error);
        return work_->fail("the fetched files cannot take the update folder's place");
    }
    std::filesystem::remove_all(old, error);
    log::info("update: {} files are in place", work_->count.load());
    // Comes last, so `isFinished` turns true only once the new files can be found.
    work_->set(Work::State::Finished);
}

void UpdateUtil::setCertificateAuthority(Path file) {
    authority_ = std::move(file);
}

}  // namespace velmoran
