#pragma once

#include <string>
#include <utility>

namespace TeskLib::Platform {

/// A wide string of a type of its own, for the few operations that treat it differently from a std::wstring.
class CString : public std::wstring {
public:
    using std::wstring::wstring;
    CString() = default;
    CString(std::wstring text) : std::wstring(std::move(text)) {}
};

}  // namespace TeskLib::Platform
