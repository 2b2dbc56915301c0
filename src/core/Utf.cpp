/*
 * Converts between UTF-8 and wide text one code point at a time: one overload of TakeCharacter
 * removes it from the front of a view, and one overload of Append writes it to the growing result.
 * Decoding gives up at the first malformed sequence, while encoding puts U+FFFD for a stray
 * surrogate and goes on. DescribeNonUtf8 runs the same decoder, so the place it reports is where
 * FromUtf8 would stop.
 */
#include "core/Utf.h"

#include <algorithm>
#include <array>
#include <bit>

namespace TeskLib {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

/// The lowest character that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kLowestOfLength = {0, 0x80, 0x800, kFirstSupplementary};

bool IsCharacter(char32_t code)
{
    return code < kHighSurrogates || (code >= kSurrogatesEnd && code <= kLastCharacter);
}

// The view must not be empty. On failure it is left untouched, so its front is still the lead byte
// of the bad sequence; DescribeNonUtf8 relies on this.
std::optional<char32_t> TakeCharacter(std::string_view& bytes)
{
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (lead < 0x80) {
        bytes.remove_prefix(1);
        return lead;
    }

    // The leading one bits of the first byte give the length: 0xE4 is 11100100, so three bytes. A
    // count of one marks a trail byte, which cannot begin a character.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length < 2 || length > kLowestOfLength.size() || length > bytes.size())
        return std::nullopt;

    char32_t code = lead & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        const auto trail = static_cast<unsigned char>(byte);
        if ((trail & 0xC0U) != 0x80U)
            return std::nullopt;
        code = (code << 6U) | (trail & 0x3FU);
    }
    // Refuses overlong forms and surrogates: C0 80 decodes to 0, which is below the 0x80 that two
    // bytes must reach.
    if (code < kLowestOfLength[length - 1] || !IsCharacter(code))
        return std::nullopt;

    bytes.remove_prefix(length);
    return code;
}

char32_t TakeCharacter(std::wstring_view& text)
{
    const auto unit = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    // A high surrogate without a low one after it takes only itself, so the next unit is still
    // read in its own right.
    if (unit >= kHighSurrogates && unit < kLowSurrogates && !text.empty()) {
        const auto low = static_cast<char32_t>(text.front());
        if (low >= kLowSurrogates && low < kSurrogatesEnd) {
            text.remove_prefix(1);
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is
            // U+1F600.
            return kFirstSupplementary + ((unit - kHighSurrogates) << 10U) + (low - kLowSurrogates);
        }
    }
    return IsCharacter(unit) ? unit : kReplacement;
}

void Append(std::wstring& text, char32_t code)
{
    if (sizeof(wchar_t) == sizeof(char16_t) && code >= kFirstSupplementary) {
        code -= kFirstSupplementary;
        text += static_cast<wchar_t>(kHighSurrogates + (code >> 10U));
        text += static_cast<wchar_t>(kLowSurrogates + (code & 0x3FFU));
    } else {
        text += static_cast<wchar_t>(code);
    }
}

void Append(std::string& bytes, char32_t code)
{
    constexpr std::array<char32_t, 4> kLeadBits = {0x00, 0xC0, 0xE0, 0xF0};

    // Ends at index 0 at the latest, as no code is below 0. U+00E4 stops at one trailing byte and
    // is written as C3 A4.
    std::size_t trailing = kLowestOfLength.size() - 1;
    while (code < kLowestOfLength[trailing])
        --trailing;

    bytes += static_cast<char>(kLeadBits[trailing] | (code >> (6 * trailing)));
    for (; trailing > 0; --trailing)
        bytes += static_cast<char>(0x80U | ((code >> (6 * (trailing - 1))) & 0x3FU));
}

}  // namespace

std::optional<std::wstring> FromUtf8(std::string_view bytes)
{
    std::wstring text;
    // Enough for any input, since no sequence decodes to more units than it has bytes.
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto code = TakeCharacter(bytes);
        if (!code)
            return std::nullopt;
        Append(text, *code);
    }
    return text;
}

bool LooksLikeUtf16(std::string_view bytes)
{
    // A zero is valid UTF-8, but no text file holds one.
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
           (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'));
}

std::wstring DescribeNonUtf8(std::string_view bytes)
{
    // UTF-16 begins with its byte-order mark, or puts a zero beside each character of markup.
    if (LooksLikeUtf16(bytes))
        return L"UTF-16 text, not UTF-8";
    std::string_view rest = bytes;
    while (!rest.empty() && TakeCharacter(rest)) {
    }
    if (rest.empty())
        return {};

    constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
    const auto bad = static_cast<unsigned char>(rest.front());
    const std::string_view before = bytes.substr(0, bytes.size() - rest.size());
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    return L"not UTF-8 text, line " + std::to_wstring(line) + L": the byte 0x" + kDigits[bad >> 4U] +
           kDigits[bad & 0xFU] + L" belongs to no UTF-8 character there";
}

std::string ToUtf8(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty())
        Append(bytes, TakeCharacter(text));
    return bytes;
}

}  // namespace TeskLib
