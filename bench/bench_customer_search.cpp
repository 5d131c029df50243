// One keystroke in the customer list over 10,000 customers: the gateway's
// live customers whose name, e-mail or phone holds a three-letter text,
// ignoring case, decoded. Beside it, raw SQLite stepping the same match over
// the same file (its own LIKE, which folds ASCII only) and reading each
// row's blob: the floor.
#include "data/DatabaseController.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "sales/CustomerObject.h"

#include "platform/Get.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"

namespace {
constexpr int kCustomers = 10'000;
constexpr int kRuns = 50;

const char *const kNames[] = {"Ana", "Bea", "Cy", "Dana", "Eli", "Finn", "Gus", "Hana", "Ivy", "Joanne", "Kai", "Liam",
    "Mia", "Noah", "Olive", "Pia", "Quinn", "Rua", "Sam", "Tane"};

qint64 rawSearch(sqlite3 *db, const QByteArray &text)
{
    static const char *sql = R"(SELECT data FROM "CustomerObject" WHERE "p13" = 0 AND ("p8" LIKE ?1 ESCAPE '\' )"
                             R"(OR "p12" LIKE ?1 ESCAPE '\' OR "p6" LIKE ?1 ESCAPE '\'))";
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "floor query failed: %s\n", sqlite3_errmsg(db));
        std::abort();
    }
    const QByteArray pattern = "%" + text + "%";
    sqlite3_bind_text(s, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
    qint64 bytes = 0;
    while (sqlite3_step(s) == SQLITE_ROW) bytes += sqlite3_column_bytes(s, 0);
    sqlite3_finalize(s);
    return bytes;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    std::vector<CustomerObject> customers;
    for (int i = 0; i < kCustomers; ++i) {
        CustomerObject c;
        c.customerId = "3" + QString::number(1'765'000'000'000LL + i);
        c.name = QString::fromLatin1(kNames[i % 20]) + " " + QString::number(i);
        c.email = QString::fromLatin1(kNames[(i * 7) % 20]).toLower() + QString::number(i) + "@example.com";
        c.tel = "02" + QString::number(1'000'000 + i * 13);
        c.isDelete = i % 40 == 0 ? 1 : 0;
        customers.push_back(c);
    }
    testBoxes(db).customer->putMany(customers);

    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QDir(env.dir()).filePath("obj/objects.db").toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    for (const QString &text : {QStringLiteral("ann"), QStringLiteral("555"), QStringLiteral("zzq")}) {
        std::size_t found = 0;
        const double ours = bestMs(kRuns, [&] { found = QCoro::waitFor(db->people().filterCustomer(text)).size(); });
        const QByteArray bytes = text.toUtf8();
        const double floor = bestMs(kRuns, [&] { rawSearch(raw, bytes); });
        std::printf("customer filter \"%s\" (%zu found): %7.3f ms   (raw SQLite %6.3f ms, x%.1f; budget 16 ms, x3)\n",
            bytes.constData(), found, ours, floor, ours / floor);
    }
    sqlite3_close(raw);
    Get::reset();
    return 0;
}
