// The store's snapshot: SQLite's online backup from the writer connection, so
// the copy is one committed state even while other readers are attached.
#include "platform/objectstore/Store.h"
#include "platform/objectstore/StoreCore.h"

#include <QFile>
#include <filesystem>
#include <sqlite3.h>

namespace objectstore {

namespace {
void removeWithSideFiles(const QString &path)
{
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}
}  // namespace

void Store::backupTo(const QString &path) const
{
    d->checkThread();
    // Inside a write the connection would copy the uncommitted pages too.
    if (d->inWrite())
        throw StoreError(StoreError::Sql, QStringLiteral("no back-up of %1 inside a write").arg(d->dbPath));

    const QString part = path + QStringLiteral(".part");
    removeWithSideFiles(part);
    try {
        {
            detail::Connection target(part, detail::Connection::ReadWrite);
            sqlite3_backup *backup = sqlite3_backup_init(target.handle(), "main", d->conn->handle(), "main");
            if (!backup) target.fail("back-up start", sqlite3_errcode(target.handle()));
            const int stepRc = sqlite3_backup_step(backup, -1);
            const int finishRc = sqlite3_backup_finish(backup);
            if (stepRc != SQLITE_DONE) target.fail("back-up copy", stepRc);
            if (finishRc != SQLITE_OK) target.fail("back-up finish", finishRc);
            // The copy carries the store's WAL mark; one self-contained file travels better.
            target.exec("PRAGMA journal_mode = DELETE");
        }
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(part.toStdU16String()),
            std::filesystem::path(path.toStdU16String()), ec);
        if (ec)
            throw StoreError(StoreError::Open, QStringLiteral("cannot put the back-up at %1: %2").arg(path, QString::fromStdString(ec.message())));
    } catch (...) {
        removeWithSideFiles(part);
        throw;
    }
}

}  // namespace objectstore
