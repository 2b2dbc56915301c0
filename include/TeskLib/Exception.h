#pragma once

#include <TeskLib/Export.h>

#include <exception>
#include <string>

namespace TeskLib {

/// What the library throws for its own failures, such as an operation on a widget that has no window.
class TESKLIB_API OrlaneUIException : public std::exception {
public:
    /// The text is `file: line "message`, or the message alone when file is null or empty.
    OrlaneUIException(const char* file, int line, const char* message);

    const char* what() const noexcept override;

private:
    std::string text_;
};

}  // namespace TeskLib
