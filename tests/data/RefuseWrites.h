#pragma once
// A second connection that makes the store refuse every later update of one
// record kind, as a full disk or a damaged page would.
#include "support/TestEnv.h"

#include <QDir>
#include <QTest>
#include <sqlite3.h>

// `kind` is part of the table's name ("Tickets").
inline void refuseUpdatesOf(const TestEnv &env, const QString &kind)
{
    sqlite3 *raw = nullptr;
    QCOMPARE(sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw), SQLITE_OK);
    sqlite3_stmt *s = nullptr;
    const QByteArray find = "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%" + kind.toUtf8() + "%'";
    sqlite3_prepare_v2(raw, find.constData(), -1, &s, nullptr);
    QCOMPARE(sqlite3_step(s), SQLITE_ROW);
    const QString table = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    const QByteArray sql = "CREATE TRIGGER refuse_update BEFORE UPDATE ON \"" + table.toUtf8()
        + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    char *error = nullptr;
    QCOMPARE(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &error), SQLITE_OK);
    sqlite3_close(raw);
}
