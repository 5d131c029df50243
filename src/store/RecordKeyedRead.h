#pragma once
// A record table read from one value per key, for a reader that walks a row's
// members itself (the bulk downloads) instead of handing over a whole JSON
// object. Same rows, same rules, same order, same errors as RecordTable::read,
// from the same table. A table with hook rows reads from the whole object and
// has no such form (possible() is false).
#include "store/RecordFields.h"

#include <string_view>
#include <vector>

namespace recordfields {

class KeyedRead {
public:
    explicit KeyedRead(const RecordTable &table);
    bool possible() const { return m_possible; }
    // The distinct keys the table reads.
    std::size_t keyCount() const { return m_keys.size(); }
    // The key's index, or -1 when the table does not read it. The search starts
    // at hint: the cloud sends its keys in a steady order.
    int keyIndex(std::string_view key, std::size_t &hint) const;
    // values[keyIndex(key)] holds the key's value, null where it was absent.
    void read(const Json *values, void *record) const;

private:
    const RecordTable &m_table;
    std::vector<std::string_view> m_keys;
    std::vector<int> m_keyOfField;  // per field: its index in m_keys, or -1
    bool m_possible = true;
};

}  // namespace recordfields
