#include "platform/objectstore/Sqlite.h"

#include "platform/objectstore/Codec.h"

#include <sqlite3.h>

namespace objectstore::detail {

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr std::size_t kStatementCacheLimit = 200;

bool isAscii(const unsigned char *p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] >= 0x80)
            return false;
    return true;
}

void foldFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = sqlite3_value_text(argv[0]);
    const int size = sqlite3_value_bytes(argv[0]);
    if (!text) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    const QByteArray folded = foldCaseUtf8(QByteArray::fromRawData(reinterpret_cast<const char *>(text), size));
    sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// os_field(data, slot, type, nullable): a property of the row's blob as its
// column would hold it; an absent or damaged field gives null when nullable,
// else the reader's default.
void fieldFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto type = PropertyType(sqlite3_value_int(argv[2]));
    const SlotValue v = readSlot(static_cast<const std::uint8_t *>(sqlite3_value_blob(argv[0])),
        std::size_t(sqlite3_value_bytes(argv[0])), std::uint32_t(sqlite3_value_int(argv[1])), type);
    switch (v.kind) {
    case SlotValue::Integer: sqlite3_result_int64(ctx, v.integer); return;
    case SlotValue::Real: sqlite3_result_double(ctx, v.real); return;
    case SlotValue::Text: sqlite3_result_text(ctx, v.text, int(v.size), SQLITE_TRANSIENT); return;
    case SlotValue::Absent: break;
    }
    if (sqlite3_value_int(argv[3]) != 0)
        sqlite3_result_null(ctx);
    else if (type == PropertyType::String)
        sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    else if (type == PropertyType::Double)
        sqlite3_result_double(ctx, 0.0);
    else
        sqlite3_result_int64(ctx, 0);
}

}  // namespace

QString foldCase(const QString &text) { return text.toCaseFolded(); }

QByteArray foldCaseUtf8(const QByteArray &utf8)
{
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.constData());
    const auto n = std::size_t(utf8.size());
    if (isAscii(p, n)) {
        // For ASCII, case folding is exactly A-Z to a-z.
        QByteArray out(utf8.constData(), utf8.size());
        for (char &c : out)
            if (c >= 'A' && c <= 'Z')
                c = char(c - 'A' + 'a');
        return out;
    }
    return QString::fromUtf8(utf8).toCaseFolded().toUtf8();
}

std::int64_t utf8Length(const QByteArray &utf8)
{
    std::int64_t n = 0;
    for (char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

Statement::Statement(sqlite3 *db, const std::string &sql, bool persistent) : m_db(db), m_sql(sql)
{
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), int(sql.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0,
        &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = QStringLiteral("cannot prepare %1: %2").arg(QString::fromStdString(sql), QString::fromUtf8(sqlite3_errmsg(db)));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw StoreError(StoreError::Sql, msg);
    }
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

void Statement::bindNull(int index) { sqlite3_bind_null(m_stmt, index); }
void Statement::bindInteger(int index, std::int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }
void Statement::bindDouble(int index, double value) { sqlite3_bind_double(m_stmt, index, value); }

void Statement::bindText(int index, const char *utf8, std::size_t size)
{
    sqlite3_bind_text64(m_stmt, index, utf8 ? utf8 : "", sqlite3_uint64(size), SQLITE_STATIC, SQLITE_UTF8);
}

void Statement::bindBlob(int index, const void *data, std::size_t size)
{
    sqlite3_bind_blob64(m_stmt, index, data, sqlite3_uint64(size), SQLITE_STATIC);
}

void Statement::bind(int index, const SqlParam &param)
{
    if (const auto *i = std::get_if<std::int64_t>(&param))
        bindInteger(index, *i);
    else if (const auto *d = std::get_if<double>(&param))
        bindDouble(index, *d);
    else if (const auto *t = std::get_if<QByteArray>(&param))
        bindText(index, t->constData(), std::size_t(t->size()));
    else
        bindNull(index);
}

int Statement::stepRaw() { return sqlite3_step(m_stmt); }

bool Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail(rc);
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int Statement::columnType(int column) const { return sqlite3_column_type(m_stmt, column); }
std::int64_t Statement::columnInteger(int column) const { return sqlite3_column_int64(m_stmt, column); }

const std::uint8_t *Statement::columnBlob(int column) const
{
    return static_cast<const std::uint8_t *>(sqlite3_column_blob(m_stmt, column));
}

std::size_t Statement::columnBytes(int column) const { return std::size_t(sqlite3_column_bytes(m_stmt, column)); }

QString Statement::columnText(int column) const
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return t ? QString::fromUtf8(t, sqlite3_column_bytes(m_stmt, column)) : QString();
}

void Statement::fail(int rc) const
{
    throw StoreError(StoreError::Sql, QStringLiteral("%1 (SQLite %2) in: %3").arg(QString::fromUtf8(sqlite3_errmsg(m_db))).arg(rc).arg(QString::fromStdString(m_sql)));
}

StatementUse::~StatementUse()
{
    m_stmt->reset();
    m_stmt->inUse = false;
}

Connection::Connection(const QString &path, Mode mode) : m_path(path)
{
    const int flags = (mode == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)
        | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = QStringLiteral("cannot open %1: %2").arg(path, QString::fromUtf8(sqlite3_errstr(rc)));
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw StoreError(StoreError::Open, msg);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    sqlite3_create_function_v2(m_db, "os_fold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
        &foldFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(m_db, "os_field", 4, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
        &fieldFunction, nullptr, nullptr, nullptr);
}

Connection::~Connection()
{
    m_cache.clear();
    sqlite3_close_v2(m_db);
}

void Connection::exec(const char *sql)
{
    char *error = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString msg = QStringLiteral("%1 (SQLite %2) in: %3")
                                .arg(QString::fromUtf8(error ? error : sqlite3_errstr(rc)))
                                .arg(rc)
                                .arg(QString::fromUtf8(sql));
        sqlite3_free(error);
        throw StoreError(StoreError::Sql, msg);
    }
}

StatementUse Connection::statement(const std::string &sql)
{
    auto it = m_cache.find(sql);
    if (it != m_cache.end()) {
        if (!it->second->inUse)
            return StatementUse(*it->second);
        return StatementUse(prepare(sql));
    }
    if (m_cache.size() >= kStatementCacheLimit) {
        for (auto i = m_cache.begin(); i != m_cache.end();)
            i = i->second->inUse ? std::next(i) : m_cache.erase(i);
    }
    auto stmt = std::make_unique<Statement>(m_db, sql, true);
    Statement &ref = *stmt;
    m_cache.emplace(sql, std::move(stmt));
    return StatementUse(ref);
}

std::unique_ptr<Statement> Connection::prepare(const std::string &sql, bool persistent)
{
    return std::make_unique<Statement>(m_db, sql, persistent);
}

std::int64_t Connection::changes() const { return sqlite3_changes64(m_db); }

void Connection::fail(const char *context, int rc) const
{
    throw StoreError(StoreError::Sql, QStringLiteral("%1: %2 (SQLite %3)").arg(QString::fromUtf8(context), QString::fromUtf8(sqlite3_errmsg(m_db))).arg(rc));
}

}  // namespace objectstore::detail
