#include "platform/objectstore/Box.h"

#include "platform/objectstore/Store.h"
#include "platform/objectstore/StoreCore.h"

#include <sqlite3.h>

namespace objectstore {

using detail::StatementUse;
using detail::WriteGuard;

// Records a multi-row put writes in one statement at most; a batch goes in
// statements of 2^k rows, so an entity prepares a handful of them.
constexpr std::size_t kRowsPerStatement = 32;
constexpr std::size_t kRowSizes = 6;  // 1, 2, 4 ... 32 rows

struct BoxBase::Statements {
    std::unique_ptr<detail::Statement> insert, upsert, update, get, remove, count, all, removeAll;
    std::vector<std::unique_ptr<detail::Statement>> replace;
    std::unique_ptr<detail::Statement> replaceInto[kRowSizes];  // by log2 of the rows
    std::vector<std::uint64_t> blobs;  // a batch's encoded records, each 8-byte aligned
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

// The record's id, or a new one (patched into its blob) for id 0.
qint64 assignId(detail::StoreCore &core, const detail::EntityInfo &e, std::uint8_t *blob, std::size_t size, qint64 id,
    PutMode mode)
{
    if (id < 0)
        throw StoreError(StoreError::InvalidId, QStringLiteral("%1: negative id %2").arg(e.name).arg(id));
    if (id != 0)
        return id;
    if (mode == PutMode::Update)
        throw StoreError(StoreError::NotFound, QStringLiteral("%1: an update needs a stored id, not 0").arg(e.name));
    const qint64 assigned = core.peekNextId(e);
    detail::patchInteger(blob, size, e.idPropertyId, assigned);
    return assigned;
}

// Binds one row (id, blob, columns) from position first on; gives the next free position.
int bindRow(detail::Statement &s, int first, const detail::EntityInfo &e, qint64 id, const std::uint8_t *blob,
    std::size_t size)
{
    const detail::TableView view(blob);
    s.bindInteger(first++, id);
    s.bindBlob(first++, blob, size);
    for (const detail::Column &c : e.columns)
        bindColumn(s, first++, view, c);
    return first;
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
    const qint64 assigned = assignId(m_core, e, blob, size, id, mode);
    if (mode == PutMode::Put && e.replacesInline && id == 0) {
        StatementUse s(replaceInto(1));
        bindRow(*s, 1, e, assigned, blob, size);
        const int rc = s->stepRaw();
        if (rc != SQLITE_DONE)
            s->fail(rc);
        m_core.noteId(e, assigned);
        m_core.markChanged(entityId());
        return assigned;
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
    bindRow(*s, 1, e, assigned, blob, size);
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
    if (mode == PutMode::Put && m_entity.replacesInline && count > 1 && allNew(base, stride, count)) {
        WriteGuard txn(m_core);
        putReplacing(base, stride, count, ids);
        txn.commit();
    } else {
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

bool BoxBase::allNew(char *base, std::size_t stride, std::size_t count) const
{
    for (std::size_t i = 0; i < count; ++i)
        if (*m_binding.id.in<qint64>(base + i * stride) != 0)
            return false;
    return true;
}

detail::Statement &BoxBase::replaceInto(std::size_t rows)
{
    std::size_t log = 0;
    while ((std::size_t(1) << log) < rows)
        ++log;
    auto &slot = m_stmts->replaceInto[log];
    if (!slot) {
        std::string sql = m_entity.replaceIntoSql;
        for (std::size_t r = 0; r < rows; ++r)
            sql += (r ? ", " : " ") + m_entity.rowParams;
        slot = m_core.conn->prepare(sql, true);
    }
    return *slot;
}

// New records (id 0) in call order, as one put after the other would store
// them (a later record with an earlier one's key replaces it), in a few
// statements: each statement's cost is paid once for up to 32 records.
void BoxBase::putReplacing(char *base, std::size_t stride, std::size_t count, std::vector<qint64> &ids)
{
    const detail::EntityInfo &e = m_entity;
    std::vector<std::uint64_t> &blobs = m_stmts->blobs;
    blobs.clear();
    std::vector<std::pair<std::size_t, std::size_t>> at;  // word offset, bytes
    at.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        void *record = base + i * stride;
        const auto bytes = m_core.writer.write(m_binding, record);
        const std::size_t offset = blobs.size();
        blobs.resize(offset + (bytes.size() + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t));
        auto *blob = reinterpret_cast<std::uint8_t *>(blobs.data() + offset);
        std::memcpy(blob, bytes.data(), bytes.size());
        const qint64 id = assignId(m_core, e, blob, bytes.size(), 0, PutMode::Put);
        m_core.noteId(e, id);
        ids.push_back(id);
        at.emplace_back(offset, bytes.size());
    }
    // Sizes of 2^k rows: the fewest statements without one for every count.
    const std::size_t perRow = e.columns.size() + 2;
    std::size_t most = kRowsPerStatement;
    while (most > 1 && most * perRow > std::size_t(sqlite3_limit(m_core.conn->handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1)))
        most /= 2;
    for (std::size_t done = 0; done < count;) {
        std::size_t rows = most;
        while (rows > count - done)
            rows /= 2;
        StatementUse s(replaceInto(rows));
        int param = 1;
        for (std::size_t r = done; r < done + rows; ++r)
            param = bindRow(*s, param, e, ids[r], reinterpret_cast<const std::uint8_t *>(blobs.data() + at[r].first),
                at[r].second);
        const int rc = s->stepRaw();
        if (rc != SQLITE_DONE)
            s->fail(rc);
        done += rows;
    }
    m_core.markChanged(entityId());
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
    if (!detail::verifyRecord(e.check, blob, size)) {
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
