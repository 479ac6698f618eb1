#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmoran::server {

/// Threads for work that would hold up the server's loop, such as hashing a password. The work itself must touch
/// nothing of the server's; what it hands back runs on the loop.
class Workers {
public:
    using Finish = std::function<void()>;
    using Work = std::function<Finish()>;

    /// `wake` is called on a worker's thread when a piece of work has finished.
    Workers(size_t threadCount, std::function<void()> wake);
    Workers(const Workers&) = delete;
    /// Waits for the work under way, and drops what has not started or not been finished.
    ~Workers();

    void run(Work work);
    /// Runs on the calling thread what the finished work has handed back, and says whether there was any.
    bool finish();
    /// Whether work is waiting, under way, or finished and not yet handed back.
    bool isBusy() const;

private:
    void serve();

    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::condition_variable hasWork_;
    std::deque<Work> waiting_;
    size_t running_ = 0;
    std::vector<Finish> finished_;
    bool isStopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace velmoran::server
