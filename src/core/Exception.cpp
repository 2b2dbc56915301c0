/*
 * Builds the text once, in the constructor, so that what() has nothing to allocate and cannot
 * throw.
 */
#include <TeskLib/Exception.h>

namespace TeskLib {

// A null or empty file leaves out the place and the line number; a null message adds nothing.
OrlaneUIException::OrlaneUIException(const char* file, int line, const char* message)
{
    if (file && *file)
        text_ = std::string(file) + ": " + std::to_string(line) + " \"";
    if (message)
        text_ += message;
}

const char* OrlaneUIException::what() const noexcept
{
    return text_.c_str();
}

}  // namespace TeskLib
