#pragma once
// Internal: the engine behind Store and BoxBase. Not included by callers.
#include "platform/objectstore/Box.h"
#include "platform/objectstore/RecordCheck.h"
#include "platform/objectstore/Sqlite.h"

#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QSet>
#include <atomic>
#include <deque>
#include <set>
#include <typeindex>
#include <unordered_map>

class QThread;

namespace objectstore::detail {

class StoreWorker;

struct Column {
    std::uint32_t propertyId;
    PropertyType type;
    bool nullable;
    std::string name;  // quoted
};

// An entity as the engine keeps it: its table, columns and fixed statements.
struct EntityInfo {
    const EntityDef *def = nullptr;
    QString name;
    std::string table;  // quoted
    std::uint32_t idPropertyId = 0;
    std::vector<Column> columns;              // the typed columns: indexed or queried properties
    std::vector<std::size_t> replaceColumns;  // unique, replace on conflict
    // By property id: "id", a column, the blob read for a property without one, or "" (lists).
    std::vector<std::string> columnOf;
    RecordCheck check;  // how every row's blob is checked before it is read

    std::string insertSql, upsertSql, updateSql, getSql, removeSql, countSql, allSql, removeAllSql;
    std::vector<std::string> replaceSql;  // per replaceColumns
    // Every unique key gives way on conflict (or there is none): a new record
    // is then one INSERT OR REPLACE, SQLite removing the conflicting rows
    // itself, and many go in a few multi-row statements.
    bool replacesInline = false;
    std::string replaceIntoSql;  // "INSERT OR REPLACE INTO t(...) VALUES", rows follow
    std::string rowParams;       // "(?, ?, ...)": one row of it
};

struct CompiledQuery {
    const EntityInfo *entity = nullptr;
    std::string selectSql, idsSql, countSql, removeSql;
    std::vector<SqlParam> params;
    qint64 offset = 0;
    qint64 limit = 0;
    bool windowed = false;  // offset or limit set
    // The rows come in index order and are put in id order here, after reading.
    bool sortsById = false;
};

// Shared lock on a side file held for as long as a store is open in a
// process; taking it exclusively tells that no other process has the store.
class PresenceLock {
public:
    explicit PresenceLock(const QString &path);
    ~PresenceLock();
    void holdShared();
    // Drops the shared hold and tries, without waiting, for the exclusive one.
    bool tryExclusive();
    void release();

private:
    std::unique_ptr<Connection> m_conn;
    bool m_held = false;
};

struct PendingPut {
    BoxBase *box;
    std::vector<std::uint8_t> blob;
    qint64 id;
    PutMode mode;
    std::shared_ptr<AsyncState<qint64>> state;
};

class StoreCore {
public:
    StoreCore(Store *owner, const QString &directory, const ModelDef &model, bool attached);
    ~StoreCore();

    Store *owner;
    QString directory;
    QString dbPath;
    bool readOnly;
    QThread *thread;
    std::unique_ptr<PresenceLock> presence;
    std::unique_ptr<Connection> conn;
    std::vector<std::unique_ptr<EntityInfo>> entities;
    QHash<std::uint64_t, EntityInfo *> entityByUid;

    void checkThread() const;
    void checkWritable() const;
    const EntityInfo &entityFor(const EntityDef &def) const;

    // Transactions: the outermost scope is a SQLite transaction, inner ones
    // savepoints, so a failed inner write never leaves half its work behind.
    void beginWrite();
    void commitWrite();
    void rollbackWrite();
    void beginRead();
    void endRead();
    bool inWrite() const { return m_writeDepth > 0; }

    // Ids: a per-entity sequence that only grows (ids are never reused).
    qint64 peekNextId(const EntityInfo &entity);
    void noteId(const EntityInfo &entity, qint64 id);
    void markChanged(std::uint32_t entityId);

    void reportDamaged(const EntityInfo &entity, qint64 id) const;

    // putAsync: blobs queued in call order, written together soon after.
    void enqueue(PendingPut put);

    StoreWorker &worker() const;
    RecordWriter writer;

    // SQLite's own automatic checkpoint size, kept: a checkpoint is asked
    // for each time this many frames have come into the WAL since the last.
    static constexpr int kCheckpointFrames = 1000;
    // The checkpoints asked for by every store of the process so far, and
    // those that have ended.
    static int checkpointsAsked();
    static int checkpointsFinished();

    std::unordered_map<std::type_index, std::unique_ptr<BoxBase>> boxes;

private:
    void drainQueue(bool closing);
    void writeSequences();
    struct Sequence;
    Sequence &sequence(const EntityInfo &entity);

    struct Sequence {
        qint64 value = 0;
        bool dirty = false;
    };
    int m_writeDepth = 0;
    int m_readDepth = 0;
    bool m_readOwnsTransaction = false;
    bool m_closing = false;
    std::vector<std::set<std::uint32_t>> m_changed;  // per write level
    std::unordered_map<const EntityInfo *, Sequence> m_sequences;
    std::deque<PendingPut> m_pending;
    bool m_drainScheduled = false;
    mutable QMutex m_reportMutex;
    mutable QSet<QPair<std::uint32_t, qint64>> m_reported;
    mutable std::unique_ptr<StoreWorker> m_worker;

    // The WAL is copied into the database on a thread of its own, so no
    // commit waits for a checkpoint beside its own frames.
    static int onWalCommit(void *core, sqlite3 *db, const char *database, int frames);
    std::unique_ptr<StoreWorker> m_checkpointer;
    std::atomic<bool> m_checkpointQueued{false};  // the checkpointer is joined before it goes
    // The WAL's frames when the last checkpoint was asked for (writer thread only).
    int m_checkpointAskedAt = 0;
};

// Schema: checks the given model against the stored one and brings the
// database to it (tables, columns, indexes), writing only when something
// changed and no other process holds the store.
void openSchema(Connection &conn, const ModelDef &model, bool readOnly, PresenceLock *presence);
std::unique_ptr<EntityInfo> makeEntityInfo(const ModelDef &model, const EntityDef &def);
void validateModel(const ModelDef &model);

// Query compilation and running on any connection of the store.
std::shared_ptr<const CompiledQuery> compileQuery(const EntityInfo &entity, const QueryShape &shape);
// Rows in the query's order; the callback tells whether it took the row, and
// with first set the run stops at the first row taken.
void runSelect(Connection &conn, const CompiledQuery &query, bool first,
    FunctionRef<bool(qint64, const std::uint8_t *, std::size_t)> row);
// Binds the query's values from position 1 on; gives the next free position.
int bindQuery(Statement &stmt, const CompiledQuery &query);
std::vector<qint64> runIds(Connection &conn, const CompiledQuery &query);
qint64 runCount(Connection &conn, const CompiledQuery &query);
qint64 runRemove(Connection &conn, const CompiledQuery &query);

// The write scope of one store operation: commits when told, else rolls back.
class WriteGuard {
public:
    explicit WriteGuard(StoreCore &core) : m_core(core) { core.beginWrite(); }
    ~WriteGuard()
    {
        if (!m_done)
            m_core.rollbackWrite();
    }
    void commit()
    {
        m_done = true;
        m_core.commitWrite();
    }
    WriteGuard(const WriteGuard &) = delete;
    WriteGuard &operator=(const WriteGuard &) = delete;

private:
    StoreCore &m_core;
    bool m_done = false;
};

// A thread of the store's with its own connection: the background reader
// (read-only) and the checkpointer (read-write).
class StoreWorker {
public:
    StoreWorker(const QString &dbPath, Connection::Mode mode);
    ~StoreWorker();
    // The job gets the worker's connection, or null when it could not be opened.
    void post(std::function<void(Connection *)> job);

private:
    QString m_path;
    Connection::Mode m_mode;
    std::unique_ptr<QThread> m_thread;
    QObject *m_context = nullptr;
    std::unique_ptr<Connection> m_conn;
    bool m_openFailed = false;
};

}  // namespace objectstore::detail
