#pragma once

#include <utility>

namespace TeskLib::Platform {

/// Runs body and returns its result, or fallback when it throws. Every function that the system calls back (window
/// and subclass procedures, hooks, COM methods, sort callbacks) goes through here, because an exception must not
/// unwind through the system's frames.
template <typename Result, typename Body>
Result Barrier(Result fallback, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        return fallback;
    }
}

/// Runs body; returns false when it threw.
template <typename Body>
bool Barrier(Body&& body) noexcept
{
    return Barrier(false, [&] {
        std::forward<Body>(body)();
        return true;
    });
}

}  // namespace TeskLib::Platform
