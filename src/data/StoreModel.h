#pragma once
// The store's model: every stored record type with its fixed ids and uids.
#include "platform/objectstore/Model.h"

#include <vector>

// A fresh model definition over the shared entity list; each worker that opens
// or attaches to the store builds its own.
objectstore::ModelDef getModelDefinition();

// The 50 entity descriptions in ascending entity id; built once, never changed.
const std::vector<const objectstore::EntityDef *> &_entities();
