/*
 * Turns the source that a test names or spells out into a file on disk. UiPath finds a fixture
 * next to the test program, or completes inline text with WholeDocument, encodes it with Protect
 * and writes it below TempDir. The temporary folder is made at the first use and carries the
 * process id, so test programs that run side by side do not share files.
 */
#include "support/Files.h"

#include "support/Ui.h"

#include <windows.h>

#include <bcrypt.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace TeskLib::Testing {

namespace {

namespace fs = std::filesystem;

struct TemporaryFolder {
    TemporaryFolder()
    {
        // Process ids are used again, so a folder left by an earlier run may have this name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TemporaryFolder()
    {
        // The error is swallowed because an exception leaving a destructor would end the program,
        // for example when a file is still open.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }

    // This initialiser runs before the constructor's body, which relies on it. The closing
    // backslash lets callers append a name directly.
    std::wstring path =
        (fs::temp_directory_path() / (L"TeskLibTest" + std::to_wstring(GetCurrentProcessId()))).wstring() + L'\\';
};

// RC4: the same call encodes and decodes. The key must not be empty, because its length is a
// divisor.
std::string Rc4(std::string_view key, std::string_view text)
{
    std::array<unsigned char, 256> state{};
    std::iota(state.begin(), state.end(), 0);
    for (size_t i = 0, j = 0; i < state.size(); ++i) {
        // A key byte above 0x7F can be negative as a char. The sum then wraps in size_t, whose
        // range 256 divides, so j still comes out right.
        j = (j + state[i] + key[i % key.size()]) % 256;
        std::swap(state[i], state[j]);
    }

    std::string result(text);
    size_t i = 0;
    size_t j = 0;
    for (char& byte : result) {
        i = (i + 1) % 256;
        j = (j + state[i]) % 256;
        std::swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[(state[i] + state[j]) % 256]);
    }
    return result;
}

// Returns the 16 raw bytes of the digest, not hexadecimal text. The parameter is a copy because
// BCryptHash takes a pointer to non-const input.
std::string Md5(std::string bytes)
{
    std::string digest(16, '\0');
    BCRYPT_ALG_HANDLE md5 = nullptr;
    BCryptOpenAlgorithmProvider(&md5, BCRYPT_MD5_ALGORITHM, nullptr, 0);
    BCryptHash(md5, nullptr, 0, reinterpret_cast<UCHAR*>(bytes.data()), static_cast<ULONG>(bytes.size()),
               reinterpret_cast<UCHAR*>(digest.data()), static_cast<ULONG>(digest.size()));
    BCryptCloseAlgorithmProvider(md5, 0);
    return digest;
}

std::wstring FixturePath(std::string_view name)
{
    std::array<wchar_t, MAX_PATH> buffer{};
    GetModuleFileNameW(nullptr, buffer.data(), MAX_PATH);
    const fs::path program = buffer.data();
    const std::wstring stem = program.stem();
    const std::wstring area = stem.substr(0, stem.rfind(L"_tests"));
    const fs::path path = program.parent_path() / L"teskresources" / area / L"ui" / (std::string(name) + ".zq");
    if (!fs::exists(path))
        throw std::logic_error("There is no fixture " + path.string());
    return path;
}

std::string WholeDocument(std::string_view body)
{
    // Only the text before the first child widget or layout belongs to the root. Without this cut,
    // a child's geometry would suppress the root's default. When neither tag occurs, both searches
    // give npos and the whole body counts.
    const std::string_view rootProperties = body.substr(0, std::min(body.find("<widget"), body.find("<layout")));
    const auto lacks = [&](std::string_view name) { return rootProperties.find(name) == std::string_view::npos; };
    std::string defaults;
    if (lacks("\"geometry\""))
        defaults += Ui::Geometry(0, 0, 400, 300);
    if (lacks("\"windowTitle\""))
        defaults += Ui::String("windowTitle", "Test");
    return Ui::Document(defaults + std::string(body));
}

}  // namespace

const std::wstring& TempDir()
{
    static const TemporaryFolder folder;
    return folder.path;
}

std::wstring WriteTempFile(const std::wstring& name, std::string_view content)
{
    const fs::path path = TempDir() + name;
    fs::create_directories(path.parent_path());
    // Binary mode matters: text mode would put a carriage return before each 0x0A byte and so
    // spoil encoded content.
    if (!(std::ofstream(path, std::ios::binary) << content))
        throw std::runtime_error("Cannot write " + path.string());
    return path;
}

std::wstring WriteTempFile(const std::wstring& name, std::span<const unsigned char> content)
{
    return WriteTempFile(name, std::string(content.begin(), content.end()));
}

std::string ReadWholeFile(const std::wstring& path)
{
    std::ifstream file(fs::path(path), std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + fs::path(path).string());
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string Protect(std::string_view text)
{
    // The digest is taken over the encoded bytes, not the text, and follows them: 100 bytes of
    // text make a file of 116.
    const std::string body = Rc4(TESKLIB_PROTECTION_KEY, text);
    return body + Md5(body);
}

std::wstring UiPath(std::string_view source)
{
    if (source.ends_with(".ui"))
        return FixturePath(source);
    // The counter gives each inline source a file of its own, so one dialog's file is not
    // overwritten by the next.
    static int count = 0;
    const bool whole = source.find("<ui") != std::string_view::npos;
    return WriteTempFile(L"inline" + std::to_wstring(++count) + L".ui.zq",
                         Protect(whole ? std::string(source) : WholeDocument(source)));
}

}  // namespace TeskLib::Testing
