#pragma once
// Typed boxes and queries. Box<T> and Query<T> are thin templates over the
// non-template BoxBase, which does the SQL, the ids and the blob checks on
// type-erased records; T only adds construction and the vector it fills.
#include "platform/objectstore/Async.h"
#include "platform/objectstore/Codec.h"
#include "platform/objectstore/Query.h"
#include "platform/objectstore/StoreError.h"

#include <QCoro/QCoroTask>
#include <functional>

namespace objectstore {

class Store;
template <class T> class Box;
template <class T> class Query;

// Put: insert or overwrite by object id. Insert: fails (IdTaken) when a record
// with that id is stored. Update: fails (NotFound) when none is.
enum class PutMode {
    Put,
    Insert,
    Update
};

namespace detail {
class StoreCore;
class Statement;
struct EntityInfo;
struct CompiledQuery;

struct QueryShape {
    ConditionPtr condition;  // null: every record
    std::vector<std::pair<std::uint32_t, Order>> orders;
    qint64 offset = 0;
    qint64 limit = 0;              // 0: no limit
    std::uint32_t viaIndexOf = 0;  // 0: SQLite picks the index
};

using RowFn = FunctionRef<void(qint64 id, const std::uint8_t *blob, std::size_t size)>;
}  // namespace detail

class BoxBase {
public:
    virtual ~BoxBase();
    BoxBase(const BoxBase &) = delete;
    BoxBase &operator=(const BoxBase &) = delete;

    std::uint32_t entityId() const;
    QString entityName() const;

    qint64 count() const;
    bool isEmpty() const { return count() == 0; }
    // True when a record was removed.
    bool remove(qint64 id);
    // The number of records removed.
    qint64 removeMany(const std::vector<qint64> &ids);
    qint64 removeAll();

protected:
    BoxBase(detail::StoreCore &core, const detail::EntityInfo &entity, const detail::ErasedBinding &binding);

    qint64 putRecord(void *record, bool writeBack, PutMode mode);
    std::vector<qint64> putRecords(void *first, std::size_t stride, std::size_t count, bool writeBack,
        PutMode mode);
    void queuePut(const void *record, PutMode mode, std::shared_ptr<detail::AsyncState<qint64>> state);

    // Reads verified rows; a damaged row is reported once and skipped.
    bool getRecord(qint64 id, void *record) const;
    void forEach(detail::RowFn row) const;
    // Fills the record from a row the callbacks were given (verified already).
    void readRow(qint64 id, const std::uint8_t *blob, void *record) const;
    // True for a row that decodes (called from any thread).
    bool decodeRow(qint64 id, const std::uint8_t *blob, std::size_t size, void *record) const;

    std::shared_ptr<const detail::CompiledQuery> compile(const detail::QueryShape &shape) const;
    void select(const detail::CompiledQuery &query, bool first, detail::RowFn row) const;
    std::vector<qint64> selectIds(const detail::CompiledQuery &query) const;
    qint64 selectCount(const detail::CompiledQuery &query) const;
    qint64 removeMatching(const detail::CompiledQuery &query);
    // Runs the query on the store's reading thread; onRow runs there for each
    // row (true when it took the row), done runs on the store's thread afterwards.
    void selectInBackground(std::shared_ptr<const detail::CompiledQuery> query, bool first,
        std::function<bool(qint64, const std::uint8_t *, std::size_t)> onRow,
        std::function<void(std::exception_ptr)> done) const;

    class ReadScope {
    public:
        explicit ReadScope(const BoxBase &box);
        ~ReadScope();
        ReadScope(const ReadScope &) = delete;
        ReadScope &operator=(const ReadScope &) = delete;

    private:
        detail::StoreCore &m_core;
    };

    detail::StoreCore &m_core;
    const detail::EntityInfo &m_entity;
    const detail::ErasedBinding &m_binding;

    template <class T> friend class Query;
    friend class Store;
    friend class detail::StoreCore;

private:
    struct Statements;
    std::unique_ptr<Statements> m_stmts;
    qint64 putBlob(std::uint8_t *blob, std::size_t size, qint64 id, PutMode mode);
    // A new record (id 0) of an entity whose unique keys all give way is one
    // INSERT OR REPLACE; a stored one keeps the upsert (its update is an update).
    void putReplacing(char *base, std::size_t stride, std::size_t count, std::vector<qint64> &ids);
    bool allNew(char *base, std::size_t stride, std::size_t count) const;
    detail::Statement &replaceInto(std::size_t rows);
};

template <class T>
class QueryBuilder {
public:
    // Orders by the property; later calls order ties of earlier ones. Ties
    // (and queries without an order) come in ascending object id.
    QueryBuilder &order(const PropertyHandle<T> &property, Order order = Order::Ascending)
    {
        m_shape.orders.emplace_back(property.propertyId, order);
        return *this;
    }
    QueryBuilder &offset(qint64 n)
    {
        m_shape.offset = n;
        return *this;
    }
    // 0 means no limit.
    QueryBuilder &limit(qint64 n)
    {
        m_shape.limit = n;
        return *this;
    }
    // Finds the matches through this property's index only; the conditions on
    // other properties then filter them. For a condition whose selective part
    // the caller knows (a day of tickets among a few statuses): without table
    // statistics SQLite would walk the index of a list of values instead.
    QueryBuilder &viaIndexOf(const PropertyHandle<T> &property)
    {
        m_shape.viaIndexOf = property.propertyId;
        return *this;
    }
    Query<T> build() const;

private:
    friend class Box<T>;
    QueryBuilder(Box<T> &box, detail::ConditionPtr condition) : m_box(&box) { m_shape.condition = std::move(condition); }
    Box<T> *m_box;
    detail::QueryShape m_shape;
};

// A built query; valid while its store is open.
template <class T>
class Query {
public:
    std::vector<T> find() const
    {
        std::vector<T> out;
        m_box->select(*m_query, false, [&](qint64 id, const std::uint8_t *blob, std::size_t) {
            out.emplace_back();
            m_box->readRow(id, blob, &out.back());
        });
        return out;
    }
    // Hands each match to use in the query's order, read into one record that
    // is reused: for a pass over many rows that keeps none of them.
    template <class F>
    void forEach(F &&use) const
    {
        T record{};
        m_box->select(*m_query, false, [&](qint64 id, const std::uint8_t *blob, std::size_t) {
            m_box->readRow(id, blob, &record);
            use(std::as_const(record));
        });
    }
    // The first match in the query's order (the lowest id without one).
    std::optional<T> findFirst() const
    {
        std::optional<T> out;
        m_box->select(*m_query, true, [&](qint64 id, const std::uint8_t *blob, std::size_t) {
            out.emplace();
            m_box->readRow(id, blob, &*out);
        });
        return out;
    }
    std::vector<qint64> findIds() const { return m_box->selectIds(*m_query); }
    qint64 count() const { return m_box->selectCount(*m_query); }
    // Removes the matches; gives their number.
    qint64 remove() const { return m_box->removeMatching(*m_query); }

    // The same, read on the store's background thread with its own connection.
    QCoro::Task<std::vector<T>> findAsync() const
    {
        return selectAsync<std::vector<T>>(false, [](std::vector<T> &out, T &&record) { out.push_back(std::move(record)); });
    }
    QCoro::Task<std::optional<T>> findFirstAsync() const
    {
        return selectAsync<std::optional<T>>(true, [](std::optional<T> &out, T &&record) { out = std::move(record); });
    }

private:
    friend class QueryBuilder<T>;
    Query(Box<T> &box, std::shared_ptr<const detail::CompiledQuery> query) : m_box(&box), m_query(std::move(query)) {}
    // Decodes each row on the background thread into R through add; a damaged row is skipped.
    template <class R, class Add>
    QCoro::Task<R> selectAsync(bool firstOnly, Add add) const
    {
        auto state = std::make_shared<detail::AsyncState<R>>();
        auto result = std::make_shared<R>();
        const BoxBase *box = m_box;
        m_box->selectInBackground(
            m_query, firstOnly,
            [box, result, add](qint64 id, const std::uint8_t *blob, std::size_t size) {
                T record{};
                if (!box->decodeRow(id, blob, size, &record))
                    return false;
                add(*result, std::move(record));
                return true;
            },
            [state, result](std::exception_ptr error) {
                if (error)
                    state->fail(error);
                else
                    state->succeed(std::move(*result));
            });
        return detail::awaitState(std::move(state));
    }

    Box<T> *m_box;
    std::shared_ptr<const detail::CompiledQuery> m_query;
};

template <class T>
class Box : public BoxBase {
public:
    // Stores the record; a record with id 0 gets a new id, written back into it.
    qint64 put(T &record, PutMode mode = PutMode::Put) { return putRecord(&record, true, mode); }
    qint64 put(const T &record, PutMode mode = PutMode::Put)
    {
        return putRecord(const_cast<T *>(&record), false, mode);
    }
    // All or nothing, in one transaction; new ids are written back.
    std::vector<qint64> putMany(std::vector<T> &records, PutMode mode = PutMode::Put)
    {
        return putRecords(records.data(), sizeof(T), records.size(), true, mode);
    }
    std::vector<qint64> putMany(const std::vector<T> &records, PutMode mode = PutMode::Put)
    {
        return putRecords(const_cast<T *>(records.data()), sizeof(T), records.size(), false, mode);
    }
    std::vector<qint64> putMany(QList<T> &records, PutMode mode = PutMode::Put)
    {
        return putRecords(records.data(), sizeof(T), std::size_t(records.size()), true, mode);
    }
    // Encodes now, writes on the store's thread soon after, in call order; gives the id.
    QCoro::Task<qint64> putAsync(const T &record, PutMode mode = PutMode::Put)
    {
        auto state = std::make_shared<detail::AsyncState<qint64>>();
        queuePut(&record, mode, state);
        return detail::awaitState(std::move(state));
    }

    std::optional<T> get(qint64 id) const
    {
        T record{};
        if (getRecord(id, &record))
            return record;
        return std::nullopt;
    }
    std::vector<std::optional<T>> getMany(const std::vector<qint64> &ids) const
    {
        ReadScope scope(*this);
        std::vector<std::optional<T>> out;
        out.reserve(ids.size());
        for (qint64 id : ids)
            out.push_back(get(id));
        return out;
    }
    // Every record in ascending id.
    std::vector<T> getAll() const
    {
        std::vector<T> out;
        forEach([&](qint64 id, const std::uint8_t *blob, std::size_t) {
            out.emplace_back();
            readRow(id, blob, &out.back());
        });
        return out;
    }

    QueryBuilder<T> query() { return QueryBuilder<T>(*this, nullptr); }
    QueryBuilder<T> query(const Condition<T> &condition) { return QueryBuilder<T>(*this, condition.node()); }

private:
    friend class Store;
    friend class QueryBuilder<T>;
    friend class Query<T>;
    using BoxBase::BoxBase;
};

template <class T>
Query<T> QueryBuilder<T>::build() const
{
    return Query<T>(*m_box, m_box->compile(m_shape));
}

}  // namespace objectstore
