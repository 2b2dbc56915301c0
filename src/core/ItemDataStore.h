#pragma once

#include <TeskLib/Any.h>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace TeskLib {

/// The values of a control's items, one for each sub-key. The native item has room for one word only, and keeps the
/// id of its entry there. Ids count up from 1 and are never used again, so 0 stands for "no entry".
class ItemDataStore {
public:
    /// Makes an entry with one value and returns its id.
    int Add(any value, std::uint32_t subKey);

    /// Stores the value and returns id. For an id without an entry it acts as Add: the item must take the new id.
    int Set(int id, std::uint32_t subKey, any value);

    /// A copy of the value; empty when there is none.
    any Get(int id, std::uint32_t subKey) const;

    /// The value itself, or null. What it holds stays where it is until it is replaced or removed.
    const any* Find(int id, std::uint32_t subKey) const;
    any* Find(int id, std::uint32_t subKey) { return const_cast<any*>(std::as_const(*this).Find(id, subKey)); }

    void Remove(int id);
    void Clear();

private:
    /// An item has a handful of values at most, so a search beats a map in both time and memory.
    using Entry = std::vector<std::pair<std::uint32_t, any>>;

    int nextId_ = 1;
    std::unordered_map<int, Entry> entries_;
};

}  // namespace TeskLib
