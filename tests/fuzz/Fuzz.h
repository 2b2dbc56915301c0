#pragma once

#include "core/Utf.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

/// Each fuzzer defines this.
void Fuzz(std::string_view bytes);

inline std::wstring TextOf(std::string_view bytes)
{
    return TeskLib::FromUtf8(bytes).value_or(L"");
}

inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
