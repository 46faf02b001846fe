// A ceiling for a step that must not hang the program: when the step has not ended after the given
// time, far beyond what the slowest machine needs, the test run ends with a message naming it, rather
// than waiting for a step that may take hours. A step on the thread of the windows cannot be moved to
// a thread of its own, so this watches it from one.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

class Watchdog {
public:
    Watchdog(std::string what, std::chrono::seconds ceiling)
        : what_(std::move(what)), thread_([this, ceiling] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!ended_.wait_for(lock, ceiling, [this] { return done_; })) {
                  std::fprintf(stderr, "%s: did not end within %lld s\n", what_.c_str(),
                               static_cast<long long>(ceiling.count()));
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};
