/*
 * Work passes from `waiting_` through a worker thread, and what it returns waits in `finished_`
 * until the loop calls finish. One mutex guards the queues, the running count and the stop flag,
 * but is released while work or its results run.
 */
#include "server/workers.h"

#include "core/fault.h"

namespace velmoran::server {

Workers::Workers(size_t threadCount, std::function<void()> wake) : wake_(std::move(wake)) {
    for (size_t each = 0; each < threadCount; ++each) threads_.emplace_back([this] { serve(); });
}

Workers::~Workers() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    hasWork_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void Workers::run(Work work) {
    {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(work));
    }
    hasWork_.notify_one();
}

bool Workers::finish() {
    std::vector<Finish> finished;
    {
        const std::scoped_lock lock(mutex_);
        finished.swap(finished_);
    }
    // Runs outside the lock, so a result may itself call run.
    for (const Finish& each : finished) guarded(each);
    return !finished.empty();
}

bool Workers::isBusy() const {
    const std::scoped_lock lock(mutex_);
    return !waiting_.empty() || running_ > 0 || !finished_.empty();
}

void Workers::serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        hasWork_.wait(lock, [this] { return isStopping_ || !waiting_.empty(); });
        // Checked before the queue, so work still waiting at shutdown is dropped.
        if (isStopping_) return;
        Work work = std::move(waiting_.front());
        waiting_.pop_front();
        ++running_;
        lock.unlock();
        Finish finish;
        guarded([&] { finish = work(); });
        lock.lock();
        --running_;
        if (finish) finished_.push_back(std::move(finish));
        // Called with the mutex held: `wake_` must not call run, finish or isBusy, which would
        // lock it again.
        wake_();
    }
}

}  // namespace velmoran::server
