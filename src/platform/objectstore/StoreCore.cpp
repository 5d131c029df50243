#include "platform/objectstore/StoreCore.h"

#include "platform/objectstore/Store.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>
#include <sqlite3.h>

namespace objectstore::detail {

namespace {
constexpr int kPresenceTimeoutMs = 5000;
}

// --- presence ----------------------------------------------------------------

PresenceLock::PresenceLock(const QString &path) : m_conn(std::make_unique<Connection>(path, Connection::ReadWrite))
{
    sqlite3_busy_timeout(m_conn->handle(), kPresenceTimeoutMs);
}

PresenceLock::~PresenceLock() { release(); }

void PresenceLock::holdShared()
{
    if (m_held)
        return;
    // A read transaction on a rollback-journal database keeps a shared lock
    // until it ends; SQLite does the locking the same way on every platform.
    m_conn->exec("BEGIN");
    try {
        m_conn->exec("SELECT count(*) FROM sqlite_master");
    } catch (...) {
        sqlite3_exec(m_conn->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    m_held = true;
}

bool PresenceLock::tryExclusive()
{
    release();
    sqlite3_busy_timeout(m_conn->handle(), 0);
    const int rc = sqlite3_exec(m_conn->handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(m_conn->handle(), kPresenceTimeoutMs);
    m_held = rc == SQLITE_OK;
    return m_held;
}

void PresenceLock::release()
{
    if (!m_held)
        return;
    sqlite3_exec(m_conn->handle(), "COMMIT", nullptr, nullptr, nullptr);
    m_held = false;
}

// --- background workers ------------------------------------------------------

StoreWorker::StoreWorker(const QString &dbPath, Connection::Mode mode)
    : m_path(dbPath), m_mode(mode), m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(mode == Connection::ReadOnly ? QStringLiteral("objectstore reader")
                                                         : QStringLiteral("objectstore checkpointer"));
    m_context = new QObject;
    m_context->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start();
}

StoreWorker::~StoreWorker()
{
    m_thread->quit();
    m_thread->wait();
    m_conn.reset();  // the thread is gone; the connection is no longer in use
}

void StoreWorker::post(std::function<void(Connection *)> job)
{
    QMetaObject::invokeMethod(
        m_context,
        [this, job = std::move(job)] {
            if (!m_conn && !m_openFailed) {
                try {
                    m_conn = std::make_unique<Connection>(m_path, m_mode);
                    // A checkpoint syncs the database file as the store's own connection would.
                    m_conn->exec(m_mode == Connection::ReadOnly ? "PRAGMA query_only = 1" : "PRAGMA synchronous = FULL");
                } catch (const StoreError &e) {
                    qWarning("object store: the background %s cannot open %s: %s",
                        m_mode == Connection::ReadOnly ? "reader" : "checkpointer", qPrintable(m_path), e.what());
                    m_conn.reset();
                    m_openFailed = true;
                }
            }
            job(m_conn.get());
        },
        Qt::QueuedConnection);
}

// --- the core ----------------------------------------------------------------

StoreCore::StoreCore(Store *owner_, const QString &directory_, const ModelDef &model, bool attached)
    : owner(owner_), directory(directory_), readOnly(attached), thread(QThread::currentThread())
{
    dbPath = QDir(directory).filePath(QStringLiteral("objects.db"));
    if (attached) {
        if (!QFileInfo::exists(dbPath))
            throw StoreError(StoreError::Open, QStringLiteral("no store in %1").arg(directory));
        conn = std::make_unique<Connection>(dbPath, Connection::ReadOnly);
        conn->exec("PRAGMA query_only = 1");
    } else {
        if (!QDir().mkpath(directory))
            throw StoreError(StoreError::Open, QStringLiteral("cannot create the folder %1").arg(directory));
        presence = std::make_unique<PresenceLock>(QDir(directory).filePath(QStringLiteral("objects.presence")));
        presence->holdShared();
        conn = std::make_unique<Connection>(dbPath, Connection::ReadWrite);
        QString mode;
        {
            auto s = conn->statement("PRAGMA journal_mode");
            if (s->step())
                mode = s->columnText(0).toLower();
        }
        // The journal mode is kept in the file: only a new store is switched,
        // so opening an existing one writes nothing.
        if (mode != QLatin1String("wal")) {
            auto s = conn->statement("PRAGMA journal_mode = WAL");
            if (!s->step() || s->columnText(0).toLower() != QLatin1String("wal"))
                throw StoreError(StoreError::Open, QStringLiteral("cannot switch %1 to WAL").arg(dbPath));
        }
        conn->exec("PRAGMA synchronous = FULL");
    }
    openSchema(*conn, model, readOnly, presence.get());
    if (!readOnly) {
        // Replaces SQLite's automatic checkpoint, which runs inside the commit that fills the WAL.
        m_checkpointer = std::make_unique<StoreWorker>(dbPath, Connection::ReadWrite);
        sqlite3_wal_hook(conn->handle(), &StoreCore::onWalCommit, this);
    }
    for (const EntityDef *e : model.entities) {
        auto info = makeEntityInfo(model, *e);
        entityByUid.insert(e->id.uid, info.get());
        entities.push_back(std::move(info));
    }
}

StoreCore::~StoreCore()
{
    m_closing = true;
    if (!m_pending.empty() && !readOnly && m_writeDepth == 0) {
        try {
            drainQueue(true);
        } catch (const std::exception &e) {
            qWarning("object store: queued writes lost on close: %s", e.what());
        }
    }
    m_worker.reset();
    // Before the store's own connection closes: as the last one, it checkpoints
    // what is left and removes the WAL, as it always did.
    m_checkpointer.reset();
    boxes.clear();
    conn.reset();
    presence.reset();
}

void StoreCore::checkThread() const
{
    if (QThread::currentThread() != thread)
        throw StoreError(StoreError::WrongThread,
            QStringLiteral("the store in %1 is used from a thread that did not open it").arg(directory));
}

void StoreCore::checkWritable() const
{
    checkThread();
    if (readOnly)
        throw StoreError(StoreError::ReadOnly, QStringLiteral("an attached store is read-only"));
}

const EntityInfo &StoreCore::entityFor(const EntityDef &def) const
{
    const EntityInfo *info = entityByUid.value(def.id.uid);
    if (!info)
        throw StoreError(StoreError::BindingMismatch,
            QStringLiteral("%1 is not an entity of the store's model").arg(QString::fromUtf8(def.name)));
    if (info->def == &def)
        return *info;
    // The same entity described by another copy of the model (an attached
    // worker builds its own): it must describe the same properties.
    const EntityDef &mine = *info->def;
    bool same = mine.id.id == def.id.id && mine.properties.size() == def.properties.size();
    for (std::size_t i = 0; same && i < def.properties.size(); ++i) {
        const PropertyDef &a = mine.properties[i];
        const PropertyDef &b = def.properties[i];
        same = a.id.id == b.id.id && a.id.uid == b.id.uid && a.type == b.type && a.flags == b.flags
            && a.nullable == b.nullable;
    }
    if (!same)
        throw StoreError(StoreError::BindingMismatch,
            QStringLiteral("the binding of %1 describes another entity than the store's model")
                .arg(QString::fromUtf8(def.name)));
    return *info;
}

void StoreCore::beginWrite()
{
    checkWritable();
    if (m_writeDepth == 0 && m_readDepth > 0)
        throw StoreError(StoreError::Sql, QStringLiteral("a write inside a read transaction"));
    if (m_writeDepth == 0)
        conn->statement("BEGIN IMMEDIATE")->step();
    else
        conn->statement("SAVEPOINT os_" + std::to_string(m_writeDepth))->step();
    ++m_writeDepth;
    m_changed.emplace_back();
}

void StoreCore::commitWrite()
{
    if (m_writeDepth > 1) {
        conn->statement("RELEASE os_" + std::to_string(m_writeDepth - 1))->step();
        --m_writeDepth;
        std::set<std::uint32_t> inner = std::move(m_changed.back());
        m_changed.pop_back();
        m_changed.back().insert(inner.begin(), inner.end());
        return;
    }
    try {
        writeSequences();
        conn->statement("COMMIT")->step();
    } catch (...) {
        rollbackWrite();
        throw;
    }
    m_writeDepth = 0;
    const std::set<std::uint32_t> changed = std::move(m_changed.back());
    m_changed.clear();
    m_sequences.clear();
    if (!m_closing)
        for (std::uint32_t entityId : changed)
            emit owner->changed(entityId);
}

void StoreCore::rollbackWrite()
{
    if (m_writeDepth <= 0)
        return;
    if (m_writeDepth > 1) {
        const std::string name = "os_" + std::to_string(m_writeDepth - 1);
        sqlite3_exec(conn->handle(), ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr,
            nullptr);
        --m_writeDepth;
        m_changed.pop_back();
        return;
    }
    sqlite3_exec(conn->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    m_writeDepth = 0;
    m_changed.clear();
    m_sequences.clear();
}

void StoreCore::beginRead()
{
    checkThread();
    if (m_readDepth == 0 && m_writeDepth == 0) {
        conn->statement("BEGIN")->step();
        m_readOwnsTransaction = true;
    }
    ++m_readDepth;
}

void StoreCore::endRead()
{
    if (m_readDepth <= 0)
        return;
    if (--m_readDepth == 0 && m_readOwnsTransaction) {
        m_readOwnsTransaction = false;
        sqlite3_exec(conn->handle(), "COMMIT", nullptr, nullptr, nullptr);
    }
}

StoreCore::Sequence &StoreCore::sequence(const EntityInfo &entity)
{
    auto it = m_sequences.find(&entity);
    if (it != m_sequences.end())
        return it->second;
    Sequence seq;
    {
        auto s = conn->statement("SELECT seq FROM _os_sequences WHERE entity_uid = ?");
        s->bindInteger(1, static_cast<std::int64_t>(entity.def->id.uid));
        if (s->step())
            seq.value = s->columnInteger(0);
    }
    {
        // Guards against a sequence row that fell behind its table.
        auto s = conn->statement("SELECT max(id) FROM " + entity.table);
        if (s->step())
            seq.value = std::max<qint64>(seq.value, s->columnInteger(0));
    }
    return m_sequences.emplace(&entity, seq).first->second;
}

qint64 StoreCore::peekNextId(const EntityInfo &entity)
{
    const qint64 last = sequence(entity).value;
    if (last == std::numeric_limits<qint64>::max())
        throw StoreError(StoreError::InvalidId, QStringLiteral("%1 has no ids left").arg(entity.name));
    return last + 1;
}

void StoreCore::noteId(const EntityInfo &entity, qint64 id)
{
    Sequence &seq = sequence(entity);
    if (id > seq.value) {
        seq.value = id;
        seq.dirty = true;
    }
}

void StoreCore::writeSequences()
{
    for (auto &[entity, seq] : m_sequences) {
        if (!seq.dirty)
            continue;
        auto s = conn->statement("INSERT OR REPLACE INTO _os_sequences(entity_uid, seq) VALUES(?, ?)");
        s->bindInteger(1, static_cast<std::int64_t>(entity->def->id.uid));
        s->bindInteger(2, seq.value);
        s->step();
        seq.dirty = false;
    }
}

void StoreCore::markChanged(std::uint32_t entityId)
{
    if (!m_changed.empty())
        m_changed.back().insert(entityId);
}

void StoreCore::reportDamaged(const EntityInfo &entity, qint64 id) const
{
    QMutexLocker lock(&m_reportMutex);
    if (m_reported.contains({entity.def->id.id, id}))
        return;
    m_reported.insert({entity.def->id.id, id});
    qWarning("object store: the stored %s with id %lld is damaged and reads as absent", qPrintable(entity.name),
        static_cast<long long>(id));
}

void StoreCore::enqueue(PendingPut put)
{
    m_pending.push_back(std::move(put));
    if (m_drainScheduled)
        return;
    m_drainScheduled = true;
    QMetaObject::invokeMethod(
        owner, [this] { drainQueue(false); }, Qt::QueuedConnection);
}

void StoreCore::drainQueue(bool closing)
{
    m_drainScheduled = false;
    std::deque<PendingPut> batch;
    batch.swap(m_pending);
    if (batch.empty())
        return;
    struct Outcome {
        qint64 id = 0;
        std::exception_ptr error;
    };
    std::vector<Outcome> outcomes(batch.size());
    // One durable commit for everything queued; each put in its own savepoint
    // so one failure fails only its own caller.
    try {
        WriteGuard all(*this);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            PendingPut &p = batch[i];
            try {
                WriteGuard one(*this);
                outcomes[i].id = p.box->putBlob(p.blob.data(), p.blob.size(), p.id, p.mode);
                one.commit();
            } catch (...) {
                outcomes[i].error = std::current_exception();
            }
        }
        all.commit();
    } catch (...) {
        for (Outcome &o : outcomes)
            if (!o.error)
                o.error = std::current_exception();
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        auto &state = *batch[i].state;
        if (closing) {
            if (outcomes[i].error)
                qWarning("object store: a queued put failed on close");
            else
                state.settle(outcomes[i].id);
        } else if (outcomes[i].error) {
            state.fail(outcomes[i].error);
        } else {
            state.succeed(outcomes[i].id);
        }
    }
}

namespace {
std::atomic<int> g_checkpointsAsked{0};
std::atomic<int> g_checkpointsFinished{0};
constexpr int kCheckpointPasses = 8;
}

int StoreCore::checkpointsAsked() { return g_checkpointsAsked.load(); }

int StoreCore::checkpointsFinished() { return g_checkpointsFinished.load(); }

int StoreCore::onWalCommit(void *context, sqlite3 *, const char *, int frames)
{
    auto *core = static_cast<StoreCore *>(context);
    // The WAL starts over only when a write begins after a checkpoint took
    // everything; under steady writes the next commit always comes first, so
    // the WAL stays long. Asking again at every commit then gave each one a
    // checkpoint (two fsyncs) of its own frames beside its commit's.
    if (frames < core->m_checkpointAskedAt)
        core->m_checkpointAskedAt = 0;  // started over
    if (frames - core->m_checkpointAskedAt < kCheckpointFrames || core->m_checkpointQueued.exchange(true))
        return SQLITE_OK;
    core->m_checkpointAskedAt = frames;
    g_checkpointsAsked.fetch_add(1);
    core->m_checkpointer->post([queued = &core->m_checkpointQueued](Connection *connection) {
        queued->store(false);
        const auto finished = qScopeGuard([] { g_checkpointsFinished.fetch_add(1); });
        if (!connection)
            return;
        // Passive: it copies what no reader still needs and never blocks the writer;
        // what it leaves is taken by the next one. The frames committed while
        // it ran are fewer: a few passes more take them, so that the WAL can
        // start over at the writer's next pause: a commit's fsync of a WAL
        // written over in place need not journal a new file size.
        int rc = SQLITE_OK;
        int before = -1;
        for (int pass = 0; pass < kCheckpointPasses; ++pass) {
            int log = 0;
            int copied = 0;
            rc = sqlite3_wal_checkpoint_v2(connection->handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied);
            // Done when a reader holds frames back, or nothing came in since the last pass.
            if (rc != SQLITE_OK || copied < log || log == before)
                break;
            before = log;
        }
        if (rc != SQLITE_OK && rc != SQLITE_BUSY)
            qWarning("object store: a checkpoint failed: %s", sqlite3_errstr(rc));
    });
    return SQLITE_OK;
}

StoreWorker &StoreCore::worker() const
{
    if (!m_worker)
        m_worker = std::make_unique<StoreWorker>(dbPath, Connection::ReadOnly);
    return *m_worker;
}

}  // namespace objectstore::detail
