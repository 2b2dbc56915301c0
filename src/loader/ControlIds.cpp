/*
 * Hands out runs of control ids from one counter for the process.
 */
#include "loader/ControlIds.h"

#include <stdexcept>

namespace TeskLib {

namespace {

constexpr std::size_t kFirstId = 3000;
constexpr std::size_t kEndOfIds = 65536;

std::size_t nextId = kFirstId;

}  // namespace

std::uint16_t NextControlId()
{
    return NextControlIds(1);
}

std::uint16_t NextControlIds(std::size_t count)
{
    if (count > kEndOfIds - kFirstId)
        throw std::length_error("Too many consecutive control ids.");
    // From 65530 a run of 6 still fits, while a run of 7 starts over at 3000.
    const std::size_t first = nextId + count > kEndOfIds ? kFirstId : nextId;
    nextId = first + count;
    return static_cast<std::uint16_t>(first);
}

}  // namespace TeskLib
