// Child process for the object store tests: opens a store another process
// may hold, or writes a long batch until it is killed.
//   helper_store count <dir>       opens with the test model, prints the ticket count
//   helper_store open-v2 <dir>     opens with the newer model, prints "opened"
//   helper_store writer <dir> <n>  stores 5 tickets, prints "ready", then one batch of n
// A StoreError prints "error <kind>: <message>" and exits with 2.
#include "helper_store_model.h"

#include <QCoreApplication>
#include <cstdio>

using namespace storetest;

namespace {
void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 64;
    const QString mode = args[1];
    const QString dir = args[2];
    try {
        if (mode == QLatin1String("count")) {
            Store store(dir, model());
            say(QString::number(store.box<Ticket>().count()));
            return 0;
        }
        if (mode == QLatin1String("open-v2")) {
            Store store(dir, modelV2());
            say(QStringLiteral("opened"));
            return 0;
        }
        if (mode == QLatin1String("writer") && args.size() > 3) {
            Store store(dir, model());
            auto &box = store.box<Ticket>();
            std::vector<Ticket> first;
            for (int i = 0; i < 5; ++i)
                first.push_back(ticket(QStringLiteral("first-%1").arg(i)));
            box.putMany(first);
            std::vector<Ticket> batch;
            const int n = args[3].toInt();
            batch.reserve(std::size_t(n));
            for (int i = 0; i < n; ++i) {
                Ticket t = ticket(QStringLiteral("batch-%1").arg(i), QStringLiteral("UNPAID"), i);
                t.note = QStringLiteral("a note long enough to make every row take some room on disk %1").arg(i);
                t.tags = {QStringLiteral("kds-1"), QStringLiteral("kds-2")};
                batch.push_back(t);
            }
            say(QStringLiteral("ready"));
            box.putMany(batch);
            say(QStringLiteral("done"));
            return 0;
        }
    } catch (const StoreError &e) {
        say(QStringLiteral("error %1: %2").arg(int(e.kind())).arg(e.message()));
        return 2;
    }
    return 64;
}
