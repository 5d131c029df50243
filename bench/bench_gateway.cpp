// The data gateway's hot paths on a store the size of a busy month.
//
//   ticket read   getTickets of a 30-line ticket (lines, modifiers, products,
//                 price tags), beside the bare read of its 30 line records
//   sent ticket   createTicket of a 20-line cart with 40 modifiers (ticket,
//                 lines, modifiers and their 62 audit rows in one transaction,
//                 the short order number from the settings), beside one
//                 durable commit of a single small record: the floor fsync
//                 sets (the caller may wait that plus 0.5 ms)
#include "data/DatabaseController.h"
#include "cart/OrderModel.h"
#include "catalogue/PriceTagObject.h"
#include "catalogue/ProductObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "sales/VoidReasonObject.h"
#include "store/LoggerModel.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {
using Json = nlohmann::ordered_json;

constexpr int kProducts = 2000;
constexpr int kTickets = 1000;
constexpr int kLinesPerTicket = 30;

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

OrderObject line(const QString &ticketId, int t, int l)
{
    OrderObject o;
    o.orderId = QStringLiteral("O%1-%2").arg(t).arg(l);
    o.ticketId = ticketId;
    o.productId = 1 + (t * 31 + l) % kProducts;
    o.productCount = 1 + l % 3;
    o.tempRate = 4.5 + l;
    o.batch = QString::number(t);
    o.updateAt = 1'700'000'000'000 + t;
    o.tagId = (l % 5 == 0) ? std::optional<qint64>(1) : std::nullopt;
    return o;
}

OrderModifierObject modifier(const OrderObject &o, int m)
{
    OrderModifierObject r;
    r.ordermodifierId = o.orderId + "-m" + QString::number(m);
    r.orderId = o.orderId;
    r.modifierId = 10 + m;
    r.modifier = QStringLiteral("Extra %1").arg(m);
    r.modifierCount = 1;
    r.price = 0.5;
    return r;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    DatabaseController db;
    QCoro::waitFor(db.initialiseDbsIn(QDir(env.dir()).filePath("obj")));

    std::vector<ProductObject> products(kProducts);
    for (int i = 0; i < kProducts; ++i) {
        products[i].id = i + 1;
        products[i].name = QStringLiteral("Product %1").arg(i + 1);
        products[i].salePrice = 3.0 + i % 20;
    }
    PriceTagObject tag;
    tag.id = 1;
    db.store().write([&] {
        db.products->putMany(products);
        db.priceTags->put(tag);
        for (int t = 0; t < kTickets; ++t) {
            TicketsObject ticket;
            ticket.ticketId = QStringLiteral("T%1").arg(t);
            ticket.ticketStatus = QStringLiteral("PAID");
            db.tickets->put(ticket);
            std::vector<OrderObject> lines;
            std::vector<OrderModifierObject> mods;
            for (int l = 0; l < kLinesPerTicket; ++l) {
                lines.push_back(line(ticket.ticketId, t, l));
                mods.push_back(modifier(lines.back(), 0));
                mods.push_back(modifier(lines.back(), 1));
            }
            db.orders->putMany(lines);
            db.orderModifier->putMany(mods);
        }
    });

    constexpr int kRuns = 300;
    std::vector<qint64> read, floorRead;
    std::size_t sink = 0;
    QElapsedTimer timer;
    for (int i = 0; i < kRuns; ++i) {
        const QString id = QStringLiteral("T%1").arg((i * 7) % kTickets);
        timer.start();
        sink += db.getTickets(id).size();
        read.push_back(timer.nsecsElapsed());
        timer.start();
        sink += db.getOrdersByTicketIdsync(id).size();
        floorRead.push_back(timer.nsecsElapsed());
    }
    std::printf("ticket read (30 lines)        gateway %8.3f ms   line records alone %8.3f ms   ratio %.2f\n",
        medianMs(read), medianMs(floorRead), medianMs(read) / medianMs(floorRead));

    constexpr int kSends = 500;
    std::vector<qint64> sent, caller, commit;
    std::vector<OrderModel> cart;
    for (int l = 0; l < 20; ++l) {
        OrderModel c;
        c.menu = products[l];
        c.count = 1 + l % 3;
        c.tempRate = 4.5 + l;
        for (int m = 0; m < 2; ++m) {
            ModifierModel mod;
            mod.id = 10 + m;
            mod.name = QStringLiteral("Extra %1").arg(m);
            mod.quantity = 1;
            mod.price = 0.5;
            c.modifiers.append(mod);
        }
        cart.push_back(c);
    }
    for (int s = 0; s < kSends; ++s) {
        DatabaseController::CreateTicketOptions options;
        options.cartToken = QStringLiteral("cart-%1").arg(s);
        timer.start();
        const auto created = QCoro::waitFor(db.createTicket(0, QString(), 1, std::nullopt, 1, 0, cart, 3, 1,
            QStringLiteral("UNPAID"), QStringLiteral("takeaway"),
            150.0 + s, false, 1, options));
        if (!created.created()) std::abort();
        caller.push_back(timer.nsecsElapsed());
        // Anything still written behind the caller (nothing, when the audit rows share the commit).
        QCoro::waitFor(db.loggerModel->putAsync(LoggerModel{}));
        sent.push_back(timer.nsecsElapsed());

        VoidReasonObject tiny;
        tiny.id = 0;
        timer.start();
        db.voidReasons->put(tiny);
        commit.push_back(timer.nsecsElapsed());
    }
    const double callerMs = medianMs(caller), commitMs = medianMs(commit);
    std::printf("sent ticket (20 lines, audit) caller waits %8.3f ms   floor: one durable commit %8.3f ms   "
                "beyond it %.3f ms (at most 0.5 ms) %s\n",
        callerMs, commitMs, callerMs - commitMs, callerMs - commitMs <= 0.5 ? "ok" : "OVER");
    std::printf("  with a second commit after it %.3f ms\n", medianMs(sent));
    std::printf("(checksum %zu)\n", sink);
    return 0;
}
