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
    // Tells this layout from every other made in the process (0 for the
    // empty one): what a pass learnt from a vtable is kept under it.
    std::uint64_t serial = 0;

    explicit RecordCheck(const EntityDef &entity);
    RecordCheck() = default;
};

// The same checks as verifyRecord(entity, ...), over the entity's layout.
bool verifyRecord(const RecordCheck &check, const std::uint8_t *data, std::size_t size);

}  // namespace objectstore::detail
