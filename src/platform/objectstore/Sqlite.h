#pragma once
// Internal: a thin RAII layer over the SQLite C API for the store engine.
// One Connection per thread that uses it; statements are cached by SQL text.
#include "platform/objectstore/StoreError.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace objectstore::detail {

using SqlParam = std::variant<std::monostate, std::int64_t, double, QByteArray>;

class Statement {
public:
    Statement(sqlite3 *db, const std::string &sql, bool persistent);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bindNull(int index);
    void bindInteger(int index, std::int64_t value);
    void bindDouble(int index, double value);
    // The bytes must stay alive until the statement is reset.
    void bindText(int index, const char *utf8, std::size_t size);
    void bindBlob(int index, const void *data, std::size_t size);
    void bind(int index, const SqlParam &param);

    // SQLite's result code (SQLITE_ROW, SQLITE_DONE, or an error).
    int stepRaw();
    // True while there is a row; throws StoreError on an error.
    bool step();
    void reset();

    int columnType(int column) const;
    std::int64_t columnInteger(int column) const;
    const std::uint8_t *columnBlob(int column) const;
    std::size_t columnBytes(int column) const;
    QString columnText(int column) const;

    [[noreturn]] void fail(int rc) const;

    const std::string &sql() const { return m_sql; }
    bool inUse = false;

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
    std::string m_sql;
};

// Marks a statement in use and resets it (bindings cleared) when done.
class StatementUse {
public:
    explicit StatementUse(Statement &s) : m_stmt(&s) { s.inUse = true; }
    explicit StatementUse(std::unique_ptr<Statement> owned) : m_owned(std::move(owned)), m_stmt(m_owned.get()) {}
    ~StatementUse();
    StatementUse(const StatementUse &) = delete;
    StatementUse &operator=(const StatementUse &) = delete;
    Statement *operator->() const { return m_stmt; }
    Statement &operator*() const { return *m_stmt; }

private:
    std::unique_ptr<Statement> m_owned;
    Statement *m_stmt;
};

class Connection {
public:
    enum Mode {
        ReadWrite,
        ReadOnly
    };
    Connection(const QString &path, Mode mode);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }
    void exec(const char *sql);
    void exec(const std::string &sql) { exec(sql.c_str()); }
    // A statement from the cache (or a fresh one while the cached one is busy).
    StatementUse statement(const std::string &sql);
    std::unique_ptr<Statement> prepare(const std::string &sql, bool persistent = false);
    std::int64_t changes() const;
    QString path() const { return m_path; }

    [[noreturn]] void fail(const char *context, int rc) const;

private:
    sqlite3 *m_db = nullptr;
    QString m_path;
    std::unordered_map<std::string, std::unique_ptr<Statement>> m_cache;
};

// Unicode case folding as the store's "ignore case" uses it, the same in SQL
// (the registered function os_fold) and for bound values.
QString foldCase(const QString &text);
QByteArray foldCaseUtf8(const QByteArray &utf8);

// Number of characters (code points) of UTF-8 text, as SQLite's length() counts.
std::int64_t utf8Length(const QByteArray &utf8);

QString quoteIdentifier(const QString &name);

}  // namespace objectstore::detail
