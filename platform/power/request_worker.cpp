#include "power/request_worker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>

namespace power {
namespace {

// A job that ignores the wake-up (a host name being looked up, say) gets this long before the
// worker is left to finish on its own, so that closing the program is never held up by it.
constexpr std::chrono::milliseconds kGraceOnDestruction{250};

}  // namespace

struct RequestWorker::State {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> queue;
    bool stopping = false;
    bool finished = false;
    int cancelFd = -1;

    State() : cancelFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
        if (cancelFd < 0) {
            throw std::system_error(errno, std::generic_category(), "eventfd");
        }
    }
    ~State() { close(cancelFd); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
};

RequestWorker::RequestWorker() : state_(std::make_shared<State>()), thread_(run, state_) {}

RequestWorker::~RequestWorker() {
    std::unique_lock lock(state_->mutex);
    state_->stopping = true;
    state_->queue.clear();
    state_->changed.notify_all();
    // Never read back: the descriptor stays readable, so every later wait of the job ends too.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(state_->cancelFd, &one, sizeof one);
    if (state_->changed.wait_for(lock, kGraceOnDestruction, [this] { return state_->finished; })) {
        lock.unlock();
        thread_.join();
    } else {
        lock.unlock();
        thread_.detach();  // it holds its own share of the state
    }
}

void RequestWorker::post(Job job) {
    const std::lock_guard lock(state_->mutex);
    state_->queue.push_back(std::move(job));
    state_->changed.notify_all();
}

void RequestWorker::run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->stopping || !state->queue.empty(); });
        if (state->stopping) {
            break;
        }
        Job job = std::move(state->queue.front());
        state->queue.pop_front();
        lock.unlock();
        try {
            job(state->cancelFd);
        } catch (...) {
            // A job answers for its own failures; one that throws anyway must not end the worker.
        }
        job = nullptr;  // whatever the job holds goes before the next one starts
        lock.lock();
    }
    state->finished = true;
    state->changed.notify_all();
}

}  // namespace power
