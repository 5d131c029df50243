#pragma once
// Tests seed and read the store's boxes directly; the terminal itself only
// has the gateway's operations.
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"

inline StoreBoxes &testBoxes(DatabaseController &db) { return StoreBoxes::of(db); }
inline StoreBoxes &testBoxes(DatabaseController *db) { return StoreBoxes::of(*db); }
// A smart or guarded pointer to the gateway.
template <class Pointer>
StoreBoxes &testBoxes(const Pointer &db)
{
    return StoreBoxes::of(*db);
}
