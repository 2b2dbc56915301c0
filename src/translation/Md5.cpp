#include "translation/Md5.h"

#include <array>
#include <bit>
#include <cstdint>

namespace TeskLib {
namespace {

using State = std::array<std::uint32_t, 4>;

constexpr std::size_t kBlockSize = 64;

/// The integer part of 2^32 * |sin(step + 1)|.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

constexpr std::array<std::array<int, 4>, 4> kRotations = {
    {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

std::uint32_t ReadWord(std::string_view block, std::size_t index)
{
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof word; ++i)
        word |= std::uint32_t{static_cast<unsigned char>(block[index % 16 * sizeof word + i])} << (8 * i);
    return word;
}

template <typename Word>
void AppendLittleEndian(std::string& bytes, Word word)
{
    for (std::size_t i = 0; i < sizeof word; ++i)
        bytes += static_cast<char>(word >> (8 * i));
}

/// The round's function of three words, plus the word of the block that the step takes.
std::uint32_t Mix(const State& state, std::string_view block, std::size_t step)
{
    const auto [a, b, c, d] = state;
    switch (step / 16) {
    case 0:
        return ((b & c) | (~b & d)) + ReadWord(block, step);
    case 1:
        return ((b & d) | (c & ~d)) + ReadWord(block, 5 * step + 1);
    case 2:
        return (b ^ c ^ d) + ReadWord(block, 3 * step + 5);
    default:
        return (c ^ (b | ~d)) + ReadWord(block, 7 * step);
    }
}

void ProcessBlock(State& state, std::string_view block)
{
    State working = state;
    for (std::size_t step = 0; step < kSines.size(); ++step) {
        const auto [a, b, c, d] = working;
        const std::uint32_t sum = a + Mix(working, block, step) + kSines[step];
        working = {d, b + std::rotl(sum, kRotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i)
        state[i] += working[i];
}

/// Returns the bytes after the last whole block.
std::string_view ProcessBlocks(State& state, std::string_view bytes)
{
    for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize))
        ProcessBlock(state, bytes);
    return bytes;
}

}  // namespace

std::string Md5(std::string_view bytes)
{
    State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    const std::uint64_t bitCount = std::uint64_t{bytes.size()} * 8;

    std::string tail(ProcessBlocks(state, bytes));
    tail += '\x80';
    while ((tail.size() + sizeof bitCount) % kBlockSize != 0)
        tail += '\0';
    AppendLittleEndian(tail, bitCount);
    ProcessBlocks(state, tail);

    std::string digest;
    for (const std::uint32_t word : state)
        AppendLittleEndian(digest, word);
    return digest;
}

}  // namespace TeskLib
