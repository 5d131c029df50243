#pragma once
// The store model's entities looked up by entity id, for the model's tests.
#include "data/StoreModel.h"

#include <cstdint>

namespace storemodeltest {
inline const objectstore::EntityDef *entityById(std::uint32_t id)
{
    for (const objectstore::EntityDef *e : _entities())
        if (e->id.id == id)
            return e;
    return nullptr;
}
}  // namespace storemodeltest
