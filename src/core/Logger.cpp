/*
 * Collects log entries in memory behind one mutex and writes them to a stream or file on request.
 * The LogInfo to LogException functions all end in Log. The output is grouped by the order of the
 * codes, not by time; within one code the entries keep their order of arrival. The mutex throws
 * when its own thread locks it again, for instance when the stream given to WriteLog logs
 * something itself.
 */
#include <TeskLib/Logger.h>

#include "core/HostCalls.h"
#include "core/OwnedMutex.h"

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string_view>

namespace {

const wchar_t* Prefix(TeskLibLogger::ErrorCode code)
{
    using enum TeskLibLogger::ErrorCode;
    switch (code) {
    case Info:
        return L"Info: ";
    case Warning:
        return L"Warning: ";
    case Error:
        return L"Error: ";
    case FatalError:
        return L"Fatal Error: ";
    case Exception:
        return L"Exception: ";
    }
    // Reached only by a value outside the enumerators; such an entry is written without a prefix.
    return L"";
}

// Gathers the log in memory first, so that the logger's lock is not held during file output. The
// stream is taken by value and closes on return; if it did not open, the writes have no effect.
void WriteLogAsBytes(std::ofstream file)
{
    std::wostringstream log;
    TeskLibLogger::GetInstance().WriteLog(log);

    // The host's global locale might group the digits of an escape.
    file.imbue(std::locale::classic());
    file << std::hex << std::uppercase << std::setfill('0');
    for (const wchar_t unit : log.view()) {
        if (unit <= 0xFF)
            file << static_cast<char>(unit);
        else
            file << "\\u" << std::setw(4) << static_cast<unsigned>(unit);
    }
}

}  // namespace

struct TeskLibLogger::State {
    TeskLib::OwnedMutex mutex;
    // A multimap puts an equal key behind the earlier ones, which keeps each code's entries in
    // order of arrival.
    std::multimap<ErrorCode, std::wstring> entries;
};

TeskLibLogger::TeskLibLogger() : state_(std::make_unique<State>()) {}

// Defined here because destroying state_ needs the complete State.
TeskLibLogger::~TeskLibLogger() = default;

TeskLibLogger& TeskLibLogger::GetInstance()
{
    static TeskLibLogger instance;
    return instance;
}

void TeskLibLogger::Log(ErrorCode code, const std::wstring& text)
{
    const std::lock_guard lock(state_->mutex);
    state_->entries.emplace(code, text + L'\n');
}

void TeskLibLogger::LogInfo(const std::wstring& text)
{
    Log(ErrorCode::Info, text);
}

void TeskLibLogger::LogWarning(const std::wstring& text)
{
    Log(ErrorCode::Warning, text);
}

void TeskLibLogger::LogError(const std::wstring& text)
{
    Log(ErrorCode::Error, text);
}

void TeskLibLogger::LogFatalError(const std::wstring& text)
{
    Log(ErrorCode::FatalError, text);
}

void TeskLibLogger::LogException(const std::wstring& text)
{
    Log(ErrorCode::Exception, text);
}

void TeskLibLogger::LogException(const std::exception& exception)
{
    std::wstring text;
    // Going through unsigned char keeps a byte such as E9 from being sign-extended to FFE9. It is
    // stored as 00E9, and WriteLogAsBytes turns it back into the same byte.
    for (const unsigned char byte : std::string_view(exception.what()))
        text += static_cast<wchar_t>(byte);
    LogException(text);
}

void TeskLibLogger::WriteLog(std::wostream& out)
{
    // The lock is held during the whole output, so other threads that log wait for the stream.
    const std::lock_guard lock(state_->mutex);
    for (const auto& [code, text] : state_->entries)
        out << Prefix(code) << text;
}

void TeskLibLogger::Clear()
{
    const std::lock_guard lock(state_->mutex);
    state_->entries.clear();
}

std::uint64_t TeskLibLogger::GetLogCount()
{
    const std::lock_guard lock(state_->mutex);
    return state_->entries.size();
}

namespace TeskLib {

void LogDroppedException() noexcept
{
    try {
        try {
            // Throws the current exception again to find out its type. This must run inside a
            // handler: without a current exception it ends the program. The outer try is needed
            // because an exception from one of these handlers does not reach its sibling.
            throw;
        } catch (const std::exception& exception) {
            TeskLibLogger::GetInstance().LogException(exception);
        } catch (...) {
            TeskLibLogger::GetInstance().LogException(L"An exception that is not a std::exception");
        }
    } catch (...) {
        // Memory is short, or the log is being written on this thread.
    }
}

void WriteLogToFile(const std::string& path)
{
    WriteLogAsBytes(std::ofstream(path));
}

void WriteLogToFile(const std::wstring& path)
{
    WriteLogAsBytes(std::ofstream(std::filesystem::path(path)));
}

}  // namespace TeskLib
