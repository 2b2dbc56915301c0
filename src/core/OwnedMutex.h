#pragma once

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace TeskLib {

/// A mutex that knows which thread holds it. A second lock by that thread throws, where a std::mutex might hang.
class OwnedMutex {
public:
    bool IsHeldByThisThread() const { return owner_ == std::this_thread::get_id(); }

    void lock()
    {
        if (IsHeldByThisThread())
            throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
        mutex_.lock();
        owner_ = std::this_thread::get_id();
    }

    void unlock()
    {
        owner_ = std::thread::id();
        mutex_.unlock();
    }

private:
    std::mutex mutex_;
    std::atomic<std::thread::id> owner_;
};

}  // namespace TeskLib
