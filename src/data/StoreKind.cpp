#include "data/StoreKind.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"

#define KOVRA_BOX_BIND(Type, field) , field(boxes.field)
StoreKind::StoreKind(DatabaseController &db, StoreBoxes &boxes)
    : m_db(db), objectbox(boxes.objectbox), pinHasher(boxes.pinHasher) KOVRA_STORE_BOXES(KOVRA_BOX_BIND)
{
}
#undef KOVRA_BOX_BIND

objectstore::Store &StoreKind::store() const { return m_db.store(); }
