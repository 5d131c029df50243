#pragma once
// The object store: our own engine over SQLite, knowing nothing of the POS.
//
//   objectstore::Store store(dir, model);               // throws StoreError
//   auto &items = store.box<Item>();                    // the same box each time
//   items.put(item);                                    // id 0 gets a new id, written back
//   store.write([&] { items.put(a); parts.putMany(list); });   // one transaction
//   auto open = items.query(Item_::status.equals("OPEN") & Item_::deleted.equals(0))
//                   .order(Item_::updatedAt, Order::Descending).build().find();
//
// One writer connection, used on the thread that opened the store. WAL with
// synchronous=FULL, no exclusive locking: another process may open the same
// store (with the same model) while this one runs. A second thread attaches
// with Store::attach(store.reference(), model) and reads through its own
// read-only connection.
#include "platform/objectstore/Box.h"

#include <QObject>
#include <typeindex>

namespace objectstore {

// What another thread needs to attach to an open store. Valid only inside the
// process that opened it; travels as bytes if need be.
struct StoreRef {
    QString directory;
    qint64 processId = 0;

    bool isValid() const { return !directory.isEmpty() && processId != 0; }
    QByteArray toBytes() const;
    static StoreRef fromBytes(const QByteArray &bytes);
};

class Store : public QObject {
    Q_OBJECT
public:
    // Opens the store in the folder (created when missing) with the model;
    // throws StoreError (ModelConflict, StoreInUse, Open, ...).
    Store(const QString &directory, const ModelDef &model, QObject *parent = nullptr);
    // A read-only store on the thread that calls it, sharing the open store's
    // data; its model must match the stored one.
    static std::unique_ptr<Store> attach(const StoreRef &ref, const ModelDef &model);
    ~Store() override;

    StoreRef reference() const;
    QString directory() const;
    bool isReadOnly() const;

    template <class T>
    Box<T> &box();

    // Writes a consistent copy of what is committed now to one SQLite file at
    // path (no WAL beside it), replacing the file only once the copy is whole.
    // Refused inside a write; throws StoreError.
    void backupTo(const QString &path) const;

    // Runs fn in one write transaction; a nested call joins the outer one (as
    // a savepoint). An exception rolls back (that level) and passes on.
    // changed() is emitted after the outermost commit.
    template <class F>
    auto write(F &&fn);
    // Runs fn in one read transaction: every read inside sees the same state.
    template <class F>
    auto read(F &&fn);

signals:
    // A box's records changed; emitted after the commit.
    void changed(quint32 entityId);

private:
    struct AttachTag {};
    Store(const StoreRef &ref, const ModelDef &model, AttachTag);

    using BoxFactory = detail::FunctionRef<std::unique_ptr<BoxBase>(detail::StoreCore &, const detail::EntityInfo &)>;
    BoxBase &findOrAddBox(std::type_index type, const EntityDef &entity, BoxFactory factory);
    void beginWrite();
    void commitWrite();
    void rollbackWrite();
    void beginRead();
    void endRead();

    friend class detail::StoreCore;
    std::unique_ptr<detail::StoreCore> d;
};

template <class T>
Box<T> &Store::box()
{
    const detail::ErasedBinding &binding = detail::erasedBinding<T>();
    BoxBase &b = findOrAddBox(std::type_index(typeid(T)), *binding.entity,
        [&](detail::StoreCore &core, const detail::EntityInfo &entity) {
            return std::unique_ptr<BoxBase>(new Box<T>(core, entity, binding));
        });
    return static_cast<Box<T> &>(b);
}

template <class F>
auto Store::write(F &&fn)
{
    beginWrite();
    bool ended = false;
    struct Guard {
        Store *store;
        bool &ended;
        ~Guard()
        {
            if (!ended)
                store->rollbackWrite();
        }
    } guard{this, ended};
    if constexpr (std::is_void_v<std::invoke_result_t<F &>>) {
        fn();
        ended = true;
        commitWrite();
    } else {
        auto result = fn();
        ended = true;
        commitWrite();
        return result;
    }
}

template <class F>
auto Store::read(F &&fn)
{
    beginRead();
    struct Guard {
        Store *store;
        ~Guard() { store->endRead(); }
    } guard{this};
    return fn();
}

}  // namespace objectstore
