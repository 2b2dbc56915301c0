#pragma once

#include <TeskLib/Logger.h>

#include <sstream>
#include <string>
#include <vector>

namespace TeskLib::Testing {

/// The lines of the library's log, as TeskLibLogger::WriteLog writes them: "Exception: text".
inline std::vector<std::wstring> LogLines()
{
    std::wostringstream text;
    TeskLibLogger::GetInstance().WriteLog(text);
    std::vector<std::wstring> lines;
    std::wistringstream split(text.str());
    for (std::wstring line; std::getline(split, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace TeskLib::Testing
