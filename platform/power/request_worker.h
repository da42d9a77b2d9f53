// A thread that carries out requests one at a time, in the order they were posted, so that
// whoever posts them never waits. Destroying the worker abandons the request under way and
// drops whatever is still queued.
#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace power {

class RequestWorker {
  public:
    // Runs one request. `cancelFd` turns readable (POLLIN) once the worker is being destroyed;
    // a job that waits on anything outside the process polls it too and then returns at once.
    using Job = std::function<void(int cancelFd)>;

    // Throws std::system_error when no thread or wake-up descriptor can be had.
    RequestWorker();
    ~RequestWorker();
    RequestWorker(const RequestWorker&) = delete;
    RequestWorker& operator=(const RequestWorker&) = delete;

    void post(Job job);

  private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
    std::thread thread_;
};

}  // namespace power
