#pragma once

#include <utility>

namespace TeskLib {

/// Writes the exception that is being handled to the log, at the level Exception: its what(), or a line that says it
/// was of another type. Never throws; an entry that cannot be written is lost.
void LogDroppedException() noexcept;

/// Runs the host's code (a slot, an event procedure, a callback, or an override of a virtual function) and returns its
/// result, or fallback when it throws. What it threw is logged, since nothing else tells the host that it happened.
template <typename Result, typename Body>
Result CallHost(Result fallback, Body&& body) noexcept
{
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        LogDroppedException();
        return fallback;
    }
}

/// Runs the host's code; returns false when it threw.
template <typename Body>
bool CallHost(Body&& body) noexcept
{
    return CallHost(false, [&] {
        std::forward<Body>(body)();
        return true;
    });
}

}  // namespace TeskLib
