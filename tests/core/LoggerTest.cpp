/*
 * Fills the process-wide log, writes it to streams and files, and compares the exact text. All
 * tests here that log share that one instance, so their counts and texts hold only if the log is
 * empty when a test begins.
 */
#include "support/Files.h"

#include <TeskLib/Exception.h>
#include <TeskLib/Logger.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace TeskLib::Testing {
namespace {

std::wstring LogText()
{
    std::wostringstream text;
    TeskLibLogger::GetInstance().WriteLog(text);
    return text.str();
}

TEST(ExceptionTest, TextNamesThePlaceOnlyWhenThereIsAFile)
{
    EXPECT_STREQ(OrlaneUIException("x", -5, "y").what(), "x: -5 \"y");
    // With an empty file name the line number, here 7, is left out too.
    EXPECT_STREQ(OrlaneUIException("", 7, "Control is not valid.").what(), "Control is not valid.");
}

TEST(LoggerTest, OrdersByLevelAndThenByTime)
{
    TeskLibLogger& log = TeskLibLogger::GetInstance();
    // An entry with this level value sorts last and is written without a level name.
    log.Log(static_cast<TeskLibLogger::ErrorCode>(9), L"other");
    // The literal is split because a hex escape would otherwise take in the d that follows.
    log.LogException(std::runtime_error("b\xE4"
                                        "d"));
    log.LogWarning(L"a");
    log.LogInfo(L"b");
    log.LogWarning(L"a\n");
    log.LogFatalError(L"f");
    log.LogError(L"e");
    EXPECT_EQ(log.GetLogCount(), 7U);
    // The message that ends in a line break keeps it, hence the empty line. Equal entries are not
    // merged.
    EXPECT_EQ(LogText(), L"Info: b\nWarning: a\nWarning: a\n\nError: e\nFatal Error: f\nException: b\u00E4d\nother\n");

    log.Clear();
    EXPECT_EQ(LogText(), L"");
}

TEST(LoggerTest, LoggingFromTheStreamThrowsInPlaceOfHanging)
{
    // The buffer has no room of its own, so every character written ends up in overflow() and logs
    // while WriteLog() is still running.
    struct LoggingBuffer : std::wstreambuf {
        int_type overflow(int_type character) override
        {
            TeskLibLogger::GetInstance().LogInfo(L"again");
            return character;
        }
    } buffer;
    std::wostream stream(&buffer);
    // With this mask the stream passes the exception on; otherwise it would only set its bad bit,
    // as in the next test.
    stream.exceptions(std::ios::badbit);

    TeskLibLogger::GetInstance().LogInfo(L"once");
    EXPECT_THROW(TeskLibLogger::GetInstance().WriteLog(stream), std::system_error);
    EXPECT_EQ(TeskLibLogger::GetInstance().GetLogCount(), 1U);
}

TEST(LoggerTest, AFailingStreamSetsItsBadBitAndThrowsNothing)
{
    struct FullBuffer : std::wstreambuf {
        int_type overflow(int_type) override { return traits_type::eof(); }
    } full;
    struct LoggingBuffer : std::wstreambuf {
        int_type overflow(int_type character) override
        {
            TeskLibLogger::GetInstance().LogInfo(L"again");
            return character;
        }
    } logging;

    TeskLibLogger::GetInstance().LogInfo(L"once");
    for (std::wstreambuf* buffer : {static_cast<std::wstreambuf*>(&full), static_cast<std::wstreambuf*>(&logging)}) {
        std::wostream stream(buffer);
        EXPECT_NO_THROW(TeskLibLogger::GetInstance().WriteLog(stream));
        EXPECT_TRUE(stream.bad());
    }
    // A failed write neither loses the entry nor keeps the log from being used again.
    EXPECT_EQ(LogText(), L"Info: once\n");
}

TEST(LoggerTest, FileKeepsEveryCharacter)
{
    TeskLibLogger::GetInstance().LogInfo(L"\u00E4\u043C!");
    // The old content is longer than the new, so any of it left behind would show in the
    // comparison.
    const std::wstring widePath = WriteTempFile(L"\u4E00.log", "an older and much longer log");
    WriteLogToFile(widePath);
    // One character fits in a single byte and is written as such. The other does not and is
    // spelled out as an escape, and the line ends as Windows text.
    EXPECT_EQ(ReadWholeFile(widePath), "Info: \xE4\\u043C!\r\n");

    const std::filesystem::path narrowPath = TempDir() + L"narrow.log";
    WriteLogToFile(narrowPath.string());
    EXPECT_EQ(ReadWholeFile(narrowPath), ReadWholeFile(widePath));

    // A missing folder is not created, and the failure stays silent.
    WriteLogToFile(TempDir() + L"missing\\x.log");
    EXPECT_FALSE(std::filesystem::exists(TempDir() + L"missing"));
}

}  // namespace
}  // namespace TeskLib::Testing
