// Child process for the store migration test: opens the store with the
// program's model, which moves an older store to the present form.
//   helper_store_migration <dir> <n>
// With n > 0 it prints "stopped" from inside the n-th commit to the store and
// waits there to be killed; otherwise it prints "done <commits>".
#include "data/StoreModel.h"
#include "platform/objectstore/Store.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace {

int g_stopAt = 0;
int g_commits = 0;

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int onCommit(void *)
{
    if (++g_commits == g_stopAt) {
        say("stopped");
        for (;;)
            pause();
    }
    return 0;
}

int watchStore(sqlite3 *db, const char **, const sqlite3_api_routines *)
{
    const char *file = sqlite3_db_filename(db, "main");
    const std::size_t n = file ? std::strlen(file) : 0;
    if (n >= 10 && std::strcmp(file + n - 10, "objects.db") == 0)
        sqlite3_commit_hook(db, &onCommit, nullptr);
    return SQLITE_OK;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    g_stopAt = args[2].toInt();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watchStore));
    try {
        objectstore::Store store(args[1], getModelDefinition());
    } catch (const objectstore::StoreError &e) {
        say(qPrintable(QStringLiteral("error %1").arg(e.message())));
        return 2;
    }
    say(qPrintable(QStringLiteral("done %1").arg(g_commits)));
    return 0;
}
