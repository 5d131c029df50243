// The kitchen display's reload: 300 open tickets of 10 lines, each with a
// customer, split into this terminal's lists with their lines and
// customers. Budget 50 ms; beside it, raw SQLite reading the same rows.
#include "catalogue/ProductObject.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "kds/KdsController.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "sales/CustomerObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <sqlite3.h>

#include "BenchTiming.h"
#include "RawRead.h"

namespace {
constexpr int kTickets = 300;
constexpr int kLinesPerTicket = 10;
constexpr int kRuns = 7;
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env(Flavor::KOVRA);
    auto *db = Get::putReplaceable<DatabaseController>(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    const qint64 now = Clock::nowMs();

    std::vector<ProductObject> products;
    for (int p = 1; p <= 200; ++p) {
        ProductObject pr;
        pr.id = p;
        pr.name = "Dish " + QString::number(p);
        pr.categoryId = 1 + p % 12;
        products.push_back(pr);
    }
    std::vector<TicketsObject> tickets;
    std::vector<OrderObject> lines;
    std::vector<CustomerObject> customers;
    for (int i = 0; i < kTickets; ++i) {
        TicketsObject t;
        t.ticketId = "K" + QString::number(i);
        t.shortId = "#" + QString::number(i);
        t.ticketType = "dining";
        t.ticketStatus = QString("UNPAID");
        t.customerId = "C" + QString::number(i);
        t.createAt = t.updateAt = now - i * 60'000;
        if (i % 4 == 0) t.writeKds = {"1"};
        tickets.push_back(t);
        CustomerObject c;
        c.customerId = *t.customerId;
        c.name = "Guest " + QString::number(i);
        customers.push_back(c);
        for (int l = 0; l < kLinesPerTicket; ++l) {
            OrderObject o;
            o.orderId = t.ticketId + "-" + QString::number(l);
            o.ticketId = t.ticketId;
            o.productId = 1 + (i * 7 + l) % 200;
            o.productCount = 1;
            o.updateAt = t.updateAt;
            lines.push_back(o);
        }
    }
    db->store().write([&] {
        testBoxes(db).products->putMany(products);
        testBoxes(db).tickets->putMany(tickets);
        testBoxes(db).orders->putMany(lines);
        testBoxes(db).customer->putMany(customers);
    });
    QCoro::waitFor(Pref::setPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("1")));
    KdsController *kds = KdsController::registerIn();

    qsizetype listed = 0;
    const double reload = bestMs(kRuns, [&] {
        QCoro::waitFor(kds->loadData());
        listed = kds->pendingTickets().size() + kds->completedTickets().size();
    });

    const QByteArray file = (QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8();
    const double raw = bestMs(kRuns, [&] { return rawReadBytes(file, {"TicketsObject", "OrderObject", "CustomerObject", "ProductObject"}); });
    std::printf("kitchen display reload, %d tickets of %d lines with customers (%lld listed): %8.2f ms   budget 50 ms %s   (raw SQLite %6.2f ms, x%.1f)\n",
        kTickets, kLinesPerTicket, (long long)listed, reload, reload < 50 ? "ok" : "OVER", raw, reload / raw);
    Get::reset();
    return 0;
}
