// "Send" of a 20-line takeout cart through the till's state: the modifier and
// zero checks, the new ticket with its lines in one transaction, the reload,
// the till closing and the kitchen print asked. Beside it, the direct
// createTicket of the same 20 lines in the same run (the floor); the budget is
// the floor plus 1 ms.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "data/NewTicket.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "tables/TicketListFixture.h"
#include "till/ProductScreenState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kLines = 20;
constexpr int kRuns = 100;

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    Timing::setScale(1e-6);
    Get::put<DialogHost>(new ScriptedDialogHost);
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    auto *prints = static_cast<TicketListPrints *>(Get::put<PrintService>(new TicketListPrints));
    CatalogueFixture catalogue(*db);
    for (int id = 1; id <= kLines; ++id) catalogue.product(id, 2.0 + id);

    ProductScreenState::Arguments takeout;
    takeout.type = QStringLiteral("takeout");
    std::vector<qint64> send, direct;
    QElapsedTimer timer;
    std::size_t closed = 0;
    for (int i = 0; i < kRuns; ++i) {
        ProductScreenState till(takeout);
        QObject::connect(&till, &ProductScreenState::navigate, [&closed] { ++closed; });
        for (int id = 1; id <= kLines; ++id) QCoro::waitFor(till.cart().addNewOrder(*db->menu().getFoodById(id)));
        std::vector<OrderModel> lines;
        for (const auto &l : till.cart().unorderedList) lines.push_back(*l);
        const double total = till.total();

        timer.start();
        QCoro::waitFor(db->tickets().createTicket(
            {.lines = lines, .status = QStringLiteral("UNPAID"), .orderType = takeout.type, .total = total}));
        direct.push_back(timer.nsecsElapsed());

        const qsizetype printed = prints->kitchen.size();
        timer.start();
        QCoro::waitFor(till.sendTo());
        send.push_back(timer.nsecsElapsed());
        if (prints->kitchen.size() != printed + 1) std::abort();
    }
    if (closed != std::size_t(kRuns)) std::abort();
    const double sendMs = medianMs(send), floorMs = medianMs(direct);
    std::printf("till Send, %d lines: until closed and the kitchen print asked %7.3f ms   direct createTicket %7.3f ms   "
                "ratio x%.2f   budget floor + 1 ms %s\n",
        kLines, sendMs, floorMs, sendMs / floorMs, sendMs <= floorMs + 1.0 ? "ok" : "OVER");
    return 0;
}
