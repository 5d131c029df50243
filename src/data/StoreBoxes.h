#pragma once
// The store's private core: the open store, the PIN hasher and every box.
// Only the gateway's own files (and the tests' support) include it; the rest
// of the terminal reads and writes through DatabaseController and its stores.
#include "data/StoreBoxList.h"
#include "data/StoreKind.h"
#include "data/StoreHolder.h"
#include "data/StoreNotInitialised.h"
#include "store/PinHasher.h"

#include <memory>
#include <optional>

class DatabaseController;

// A box of the store: unset until the store is open; any use before that
// fails with StoreNotInitialised instead of opening a second store.
template <class T>
class BoxField {
public:
    using RecordType = T;
    explicit BoxField(const char *name) : m_name(name) {}
    objectstore::Box<T> *operator->() const { return &get(); }
    objectstore::Box<T> &operator*() const { return get(); }
    objectstore::Box<T> &get() const
    {
        if (!m_box) throw StoreNotInitialised(m_name);
        return *m_box;
    }
    bool isSet() const { return m_box != nullptr; }
    void set(objectstore::Box<T> &box) { m_box = &box; }
    void unset() { m_box = nullptr; }
    const char *name() const { return m_name; }

private:
    objectstore::Box<T> *m_box = nullptr;
    const char *m_name;
};

struct StoreBoxes {
    // The open store; unset until the gateway opens it.
    std::unique_ptr<StoreHolder> objectbox;
    // Hashes staff PINs for the staff download and the lock screen; set with the store.
    std::optional<PinHasher> pinHasher;

#define KOVRA_BOX_FIELD(Type, field) BoxField<Type> field{#field};
    KOVRA_STORE_BOXES(KOVRA_BOX_FIELD)
#undef KOVRA_BOX_FIELD

    template <class F>
    void forEachBox(F &&f)
    {
#define KOVRA_BOX_CALL(Type, field) f(field);
        KOVRA_STORE_BOXES(KOVRA_BOX_CALL)
#undef KOVRA_BOX_CALL
    }

    // The boxes behind a gateway.
    static StoreBoxes &of(DatabaseController &gateway);
    static const StoreBoxes &of(const DatabaseController &gateway);
};
