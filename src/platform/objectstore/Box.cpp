#include "platform/objectstore/Box.h"

#include "platform/objectstore/Store.h"
#include "platform/objectstore/StoreCore.h"

#include <sqlite3.h>

namespace objectstore {

using detail::StatementUse;
using detail::WriteGuard;

struct BoxBase::Statements {
    std::unique_ptr<detail::Statement> insert, upsert, update, get, remove, count, all, removeAll;
    std::vector<std::unique_ptr<detail::Statement>> replace;
};

namespace {

detail::Statement &prepared(detail::Connection &conn, std::unique_ptr<detail::Statement> &slot,
    const std::string &sql)
{
    if (!slot)
        slot = conn.prepare(sql, true);
    return *slot;
}

// Column values come from the finished blob, so a put encodes once and the
// text columns point into the blob's own UTF-8 bytes.
void bindColumn(detail::Statement &s, int index, const detail::TableView &view, const detail::Column &c)
{
    const std::uint32_t slot = c.propertyId - 1;
    if (!view.has(slot)) {
        s.bindNull(index);
        return;
    }
    switch (c.type) {
    case PropertyType::Bool:
        s.bindInteger(index, view.boolean(slot) ? 1 : 0);
        break;
    case PropertyType::Long:
    case PropertyType::Date:
        s.bindInteger(index, view.integer(slot));
        break;
    case PropertyType::Double:
        s.bindDouble(index, view.real(slot));
        break;
    case PropertyType::String: {
        const auto [text, size] = view.text(slot);
        s.bindText(index, text, size);
        break;
    }
    case PropertyType::StringVector:
        s.bindNull(index);
        break;
    }
}

}  // namespace

BoxBase::BoxBase(detail::StoreCore &core, const detail::EntityInfo &entity, const detail::ErasedBinding &binding)
    : m_core(core), m_entity(entity), m_binding(binding), m_stmts(std::make_unique<Statements>())
{
    m_stmts->replace.resize(entity.replaceSql.size());
}

BoxBase::~BoxBase() = default;

std::uint32_t BoxBase::entityId() const { return m_entity.def->id.id; }

QString BoxBase::entityName() const { return m_entity.name; }

qint64 BoxBase::putBlob(std::uint8_t *blob, std::size_t size, qint64 id, PutMode mode)
{
    const detail::EntityInfo &e = m_entity;
    auto &conn = *m_core.conn;
    if (id < 0)
        throw StoreError(StoreError::InvalidId, QStringLiteral("%1: negative id %2").arg(e.name).arg(id));
    qint64 assigned = id;
    if (id == 0) {
        if (mode == PutMode::Update)
            throw StoreError(StoreError::NotFound, QStringLiteral("%1: an update needs a stored id, not 0").arg(e.name));
        assigned = m_core.peekNextId(e);
        detail::patchInteger(blob, size, e.idPropertyId, assigned);
    }
    const detail::TableView view(blob);

    // A stored record holding this record's unique replace-on-conflict key
    // gives way: it is removed in the same transaction.
    for (std::size_t k = 0; k < e.replaceColumns.size(); ++k) {
        const detail::Column &c = e.columns[e.replaceColumns[k]];
        if (!view.has(c.propertyId - 1))
            continue;
        StatementUse s(prepared(conn, m_stmts->replace[k], e.replaceSql[k]));
        bindColumn(*s, 1, view, c);
        s->bindInteger(2, assigned);
        s->step();
        if (conn.changes() > 0)
            m_core.markChanged(entityId());
    }

    auto &slot = mode == PutMode::Insert ? m_stmts->insert : mode == PutMode::Update ? m_stmts->update
                                                                                     : m_stmts->upsert;
    const std::string &sql = mode == PutMode::Insert ? e.insertSql : mode == PutMode::Update ? e.updateSql
                                                                                             : e.upsertSql;
    StatementUse s(prepared(conn, slot, sql));
    s->bindInteger(1, assigned);
    s->bindBlob(2, blob, size);
    for (std::size_t i = 0; i < e.columns.size(); ++i)
        bindColumn(*s, int(i + 3), view, e.columns[i]);
    const int rc = s->stepRaw();
    if (rc != SQLITE_DONE) {
        if (rc == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw StoreError(StoreError::IdTaken,
                QStringLiteral("%1: id %2 is taken (insert)").arg(e.name).arg(assigned));
        if (rc == SQLITE_CONSTRAINT_UNIQUE)
            throw StoreError(StoreError::UniqueViolation,
                QStringLiteral("%1 id %2: %3").arg(e.name).arg(assigned).arg(QString::fromUtf8(sqlite3_errmsg(conn.handle()))));
        s->fail(rc);
    }
    if (mode == PutMode::Update && conn.changes() == 0)
        throw StoreError(StoreError::NotFound, QStringLiteral("%1: no record with id %2 (update)").arg(e.name).arg(id));
    m_core.noteId(e, assigned);
    m_core.markChanged(entityId());
    return assigned;
}

qint64 BoxBase::putRecord(void *record, bool writeBack, PutMode mode)
{
    m_core.checkWritable();
    qint64 &idField = *m_binding.id.in<qint64>(record);
    const auto bytes = m_core.writer.write(m_binding, record);
    WriteGuard txn(m_core);
    const qint64 id = putBlob(bytes.data(), bytes.size(), idField, mode);
    txn.commit();
    if (writeBack)
        idField = id;
    return id;
}

std::vector<qint64> BoxBase::putRecords(void *first, std::size_t stride, std::size_t count, bool writeBack,
    PutMode mode)
{
    m_core.checkWritable();
    std::vector<qint64> ids;
    ids.reserve(count);
    auto *base = static_cast<char *>(first);
    {
        WriteGuard txn(m_core);
        for (std::size_t i = 0; i < count; ++i) {
            void *record = base + i * stride;
            const auto bytes = m_core.writer.write(m_binding, record);
            ids.push_back(putBlob(bytes.data(), bytes.size(), *m_binding.id.in<qint64>(record), mode));
        }
        txn.commit();
    }
    if (writeBack)
        for (std::size_t i = 0; i < count; ++i)
            *m_binding.id.in<qint64>(base + i * stride) = ids[i];
    return ids;
}

void BoxBase::queuePut(const void *record, PutMode mode, std::shared_ptr<detail::AsyncState<qint64>> state)
{
    m_core.checkWritable();
    void *rec = const_cast<void *>(record);
    const auto bytes = m_core.writer.write(m_binding, rec);
    m_core.enqueue({this, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), *m_binding.id.in<qint64>(rec), mode,
        std::move(state)});
}

qint64 BoxBase::count() const
{
    m_core.checkThread();
    StatementUse s(prepared(*m_core.conn, m_stmts->count, m_entity.countSql));
    return s->step() ? s->columnInteger(0) : 0;
}

bool BoxBase::remove(qint64 id)
{
    m_core.checkWritable();
    WriteGuard txn(m_core);
    bool removed;
    {
        StatementUse s(prepared(*m_core.conn, m_stmts->remove, m_entity.removeSql));
        s->bindInteger(1, id);
        s->step();
        removed = m_core.conn->changes() > 0;
    }
    if (removed)
        m_core.markChanged(entityId());
    txn.commit();
    return removed;
}

qint64 BoxBase::removeMany(const std::vector<qint64> &ids)
{
    m_core.checkWritable();
    WriteGuard txn(m_core);
    qint64 removed = 0;
    for (qint64 id : ids) {
        StatementUse s(prepared(*m_core.conn, m_stmts->remove, m_entity.removeSql));
        s->bindInteger(1, id);
        s->step();
        removed += m_core.conn->changes();
    }
    if (removed)
        m_core.markChanged(entityId());
    txn.commit();
    return removed;
}

qint64 BoxBase::removeAll()
{
    m_core.checkWritable();
    WriteGuard txn(m_core);
    qint64 removed;
    {
        StatementUse s(prepared(*m_core.conn, m_stmts->removeAll, m_entity.removeAllSql));
        s->step();
        removed = m_core.conn->changes();
    }
    if (removed)
        m_core.markChanged(entityId());
    txn.commit();
    return removed;
}

namespace {

// Aligns a row's blob and checks it; a damaged one is reported and skipped.
template <class F>
bool withVerifiedRow(const detail::StoreCore &core, const detail::EntityInfo &e, qint64 id, const std::uint8_t *blob,
    std::size_t size, F &&use)
{
    thread_local std::vector<std::uint64_t> aligned;
    if (reinterpret_cast<std::uintptr_t>(blob) % alignof(std::uint64_t) != 0) {
        aligned.resize(size / sizeof(std::uint64_t) + 1);
        std::memcpy(aligned.data(), blob, size);
        blob = reinterpret_cast<const std::uint8_t *>(aligned.data());
    }
    if (!detail::verifyRecord(*e.def, blob, size)) {
        core.reportDamaged(e, id);
        return false;
    }
    use(blob);
    return true;
}

}  // namespace

bool BoxBase::getRecord(qint64 id, void *record) const
{
    m_core.checkThread();
    StatementUse s(prepared(*m_core.conn, m_stmts->get, m_entity.getSql));
    s->bindInteger(1, id);
    if (!s->step())
        return false;
    return withVerifiedRow(m_core, m_entity, id, s->columnBlob(0), s->columnBytes(0),
        [&](const std::uint8_t *blob) { readRow(id, blob, record); });
}

void BoxBase::forEach(detail::RowFn row) const
{
    m_core.checkThread();
    StatementUse s(prepared(*m_core.conn, m_stmts->all, m_entity.allSql));
    while (s->step()) {
        const qint64 id = s->columnInteger(0);
        withVerifiedRow(m_core, m_entity, id, s->columnBlob(1), s->columnBytes(1),
            [&](const std::uint8_t *blob) { row(id, blob, 0); });
    }
}

void BoxBase::readRow(qint64 id, const std::uint8_t *blob, void *record) const
{
    detail::readRecord(m_binding, blob, record);
    *m_binding.id.in<qint64>(record) = id;
}

bool BoxBase::decodeRow(qint64 id, const std::uint8_t *blob, std::size_t size, void *record) const
{
    return withVerifiedRow(m_core, m_entity, id, blob, size,
        [&](const std::uint8_t *aligned) { readRow(id, aligned, record); });
}

std::shared_ptr<const detail::CompiledQuery> BoxBase::compile(const detail::QueryShape &shape) const
{
    return detail::compileQuery(m_entity, shape);
}

void BoxBase::select(const detail::CompiledQuery &query, bool first, detail::RowFn row) const
{
    m_core.checkThread();
    detail::runSelect(*m_core.conn, query, first, [&](qint64 id, const std::uint8_t *blob, std::size_t size) {
        return withVerifiedRow(m_core, m_entity, id, blob, size,
            [&](const std::uint8_t *aligned) { row(id, aligned, size); });
    });
}

std::vector<qint64> BoxBase::selectIds(const detail::CompiledQuery &query) const
{
    m_core.checkThread();
    return detail::runIds(*m_core.conn, query);
}

qint64 BoxBase::selectCount(const detail::CompiledQuery &query) const
{
    m_core.checkThread();
    return detail::runCount(*m_core.conn, query);
}

qint64 BoxBase::removeMatching(const detail::CompiledQuery &query)
{
    m_core.checkWritable();
    WriteGuard txn(m_core);
    const qint64 removed = detail::runRemove(*m_core.conn, query);
    if (removed)
        m_core.markChanged(entityId());
    txn.commit();
    return removed;
}

void BoxBase::selectInBackground(std::shared_ptr<const detail::CompiledQuery> query, bool first,
    std::function<bool(qint64, const std::uint8_t *, std::size_t)> onRow,
    std::function<void(std::exception_ptr)> done) const
{
    m_core.checkThread();
    QObject *owner = m_core.owner;
    m_core.worker().post([query = std::move(query), first, onRow = std::move(onRow), done = std::move(done),
                             owner](detail::Connection *conn) {
        std::exception_ptr error;
        try {
            if (!conn)
                throw StoreError(StoreError::Open, QStringLiteral("the background reader has no connection"));
            detail::runSelect(*conn, *query, first, onRow);
        } catch (...) {
            error = std::current_exception();
        }
        QMetaObject::invokeMethod(
            owner, [done, error] { done(error); }, Qt::QueuedConnection);
    });
}

BoxBase::ReadScope::ReadScope(const BoxBase &box) : m_core(box.m_core) { m_core.beginRead(); }

BoxBase::ReadScope::~ReadScope() { m_core.endRead(); }

}  // namespace objectstore
