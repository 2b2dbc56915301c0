#pragma once

#include <utility>

namespace TeskLib {

/// Gives a variable a value for the length of a scope, then its former one. Made for guards against re-entry.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), former_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = std::move(former_); }

private:
    T& variable_;
    T former_;
};

}  // namespace TeskLib
