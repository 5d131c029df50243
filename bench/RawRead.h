#pragma once
// The floor of a read benchmark: raw SQLite stepping over every stored row
// of the given tables of the store file, summing the blobs' sizes.
#include <QByteArray>
#include <initializer_list>
#include <sqlite3.h>

inline qint64 rawReadBytes(const QByteArray &file, std::initializer_list<const char *> tables)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(file.constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    qint64 bytes = 0;
    for (const char *table : tables) {
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = QByteArray("SELECT data FROM \"") + table + "\"";
        if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW) bytes += sqlite3_column_bytes(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return bytes;
}
