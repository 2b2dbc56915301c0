/*
 * Keeps, for each id, a short list of sub-key and value pairs. Get and Set locate a value through
 * Find, so a sub-key occurs once at most in an entry. Code that replaces or removes values first
 * brings the map into its new state and lets the old values die afterwards, because their
 * destructors may call back into the store.
 */
#include "core/ItemDataStore.h"

#include <algorithm>

namespace TeskLib {

int ItemDataStore::Add(any value, std::uint32_t subKey)
{
    const int id = nextId_++;
    entries_[id].emplace_back(subKey, std::move(value));
    return id;
}

int ItemDataStore::Set(int id, std::uint32_t subKey, any value)
{
    const auto entry = entries_.find(id);
    if (entry == entries_.end())
        return Add(std::move(value), subKey);
    if (any* stored = Find(id, subKey))
        stored->swap(value);
    else
        entry->second.emplace_back(subKey, std::move(value));
    return id;
}

any ItemDataStore::Get(int id, std::uint32_t subKey) const
{
    const any* stored = Find(id, subKey);
    return stored ? *stored : any();
}

const any* ItemDataStore::Find(int id, std::uint32_t subKey) const
{
    const auto entry = entries_.find(id);
    if (entry == entries_.end())
        return nullptr;
    const auto value = std::ranges::find(entry->second, subKey, &Entry::value_type::first);
    return value == entry->second.end() ? nullptr : &value->second;
}

// The values are the host's, and so are their destructors: they run when the store is in order again.

void ItemDataStore::Remove(int id)
{
    // Extracting unlinks the entry without destroying it; its values die with this local at the
    // end of the scope. An unknown id gives an empty node and changes nothing.
    const auto removed = entries_.extract(id);
}

void ItemDataStore::Clear()
{
    // nextId_ is not reset, so an id from before the call cannot match a later entry.
    const auto removed = std::exchange(entries_, {});
}

}  // namespace TeskLib
