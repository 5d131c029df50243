#pragma once
// Store faults a test makes from outside, on a second connection to the
// terminal's store file.
#include "support/TestEnv.h"

#include <QByteArray>
#include <QDir>
#include <QList>
#include <sqlite3.h>

// Every insert and update of the store's tables named like one of `patterns`
// (SQL LIKE) refused, as a full disk would.
inline bool refuseWrites(const TestEnv &env, const QList<QByteArray> &patterns)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    bool made = true;
    int n = 0;
    for (const QByteArray &pattern : patterns) {
        QList<QByteArray> tables;
        sqlite3_stmt *s = nullptr;
        const QByteArray find = "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '" + pattern + "'";
        sqlite3_prepare_v2(raw, find.constData(), -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) tables << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        made = made && tables.size() == 1;
        for (const QByteArray &t : tables)
            for (const char *op : {"INSERT", "UPDATE"}) {
                const QByteArray sql = "CREATE TRIGGER refuse_" + QByteArray::number(++n) + " BEFORE " + op + " ON \"" + t
                    + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
                made = made && sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
            }
    }
    sqlite3_close(raw);
    return made;
}

// The refusals of refuseWrites lifted, as a disk freed again.
inline bool allowWrites(const TestEnv &env)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    QList<QByteArray> triggers;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='trigger' AND name LIKE 'refuse\\_%' ESCAPE '\\'", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW) triggers << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    bool done = !triggers.isEmpty();
    for (const QByteArray &t : triggers) done = done && sqlite3_exec(raw, ("DROP TRIGGER \"" + t + "\"").constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(raw);
    return done;
}

// The stored blob of row `id` of `table` overwritten with bytes that are no record.
inline bool damageRow(const TestEnv &env, const QByteArray &table, qint64 id)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    const QByteArray sql = "UPDATE \"" + table + "\" SET data = x'0badf00d0badf00d' WHERE id = " + QByteArray::number(id);
    const bool done = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(raw) == 1;
    sqlite3_close(raw);
    return done;
}
