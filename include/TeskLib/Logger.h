#pragma once

#include <TeskLib/Export.h>

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <memory>
#include <string>

/// A log kept in memory for the whole process, which the host fills and reads. The library adds what it has no other
/// way to report:
///  - Exception: each exception that the host's code (a slot, an event procedure, a callback, FilterDone) threw and
///    the library dropped;
///  - Error: each widget whose window could not be made, and each dialog that cannot open, with the file and the cause;
///  - Warning: each element of a .ui file that the library leaves out, the first time that the process opens the file;
///    and, once for each Qt Linguist file read, a file that cannot be read, is not well-formed or is for another
///    language, what a file passes over or finds by source alone, and a file that translates nothing of a dialog.
/// Any thread may use it.
class TESKLIB_API TeskLibLogger {
public:
    enum class ErrorCode { Info = 0, Warning = 1, Error = 2, FatalError = 3, Exception = 4 };

    /// The one log of the process.
    static TeskLibLogger& GetInstance();
    ~TeskLibLogger();

    /// Each adds an entry, of the level given or of the one in its name.
    void Log(ErrorCode code, const std::wstring& text);
    void LogInfo(const std::wstring& text);
    void LogWarning(const std::wstring& text);
    void LogError(const std::wstring& text);
    void LogFatalError(const std::wstring& text);
    void LogException(const std::wstring& text);
    /// Logs exception.what(), each byte as one character.
    void LogException(const std::exception& exception);

    /// Writes one line for each entry, such as "Warning: text", by level and then in the order of logging. A failure is
    /// the stream's own: it sets its bad bit, and throws only where its exceptions() ask for that. So does a call to
    /// the logger from inside the stream, which fails with std::system_error in place of hanging.
    void WriteLog(std::wostream& out);
    void Clear();
    std::uint64_t GetLogCount();

private:
    TeskLibLogger();

    struct State;
    std::unique_ptr<State> state_;
};

namespace TeskLib {

/// Replaces the file by the text of TeskLibLogger::WriteLog: one byte for a character up to U+00FF, "\uXXXX" for any
/// other. A failure is not reported. A narrow path is in the process's code page.
TESKLIB_API void WriteLogToFile(const std::string& path);
TESKLIB_API void WriteLogToFile(const std::wstring& path);

}  // namespace TeskLib
