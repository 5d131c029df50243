#pragma once
// Internal: an entity's blob check laid out once, its slots grouped by type,
// so checking a row is a few tight loops instead of a switch per field.
#include "platform/objectstore/Model.h"

#include <cstdint>
#include <vector>

namespace objectstore::detail {

struct RecordCheck {
    // Vtable offsets of the slots, by what a present field must pass.
    std::vector<std::uint16_t> bytes;   // bools: inside the buffer
    std::vector<std::uint16_t> eights;  // integers, dates, reals: aligned, inside
    std::vector<std::uint16_t> texts;
    std::vector<std::uint16_t> lists;   // lists of texts
    // A vtable at least this long holds every slot: the loops then read its
    // entries without a bound check each.
    std::uint16_t fullVtable = 0;

    explicit RecordCheck(const EntityDef &entity);
    RecordCheck() = default;
};

// The same checks as verifyRecord(entity, ...), over the entity's layout.
bool verifyRecord(const RecordCheck &check, const std::uint8_t *data, std::size_t size);

}  // namespace objectstore::detail
