// getBillReceipt for a 50-line ticket with combos, modifiers and three payment
// records on a real store (budget: 110 us for the rendering). Beside it, in
// the same run, the store reads the layout makes, done alone: customer, table,
// two staff members, the payment records and the combo names, timed in turns
// with the bill. The difference is the rendering. bench/npm/bill.js encodes
// the same bill with npm's receipt encoders, to run in the same hour.
#include "catalogue/ComboObject.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "print/BillReceipt.h"
#include "print/KitchenBlocks.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "store/StaffObject.h"
#include "store/TableModelObject.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kLines = 50;
constexpr int kRuns = 1001;
// As the terminal makes them: its number, then the time in milliseconds.
const QString kTicketId = QStringLiteral("31765000012345");

double median(std::vector<double> &us)
{
    std::nth_element(us.begin(), us.begin() + kRuns / 2, us.end());
    return us[kRuns / 2];
}

// The medians of `a` and `b`, run in turns so that both see the same machine:
// on a shared one the ratio holds where the figures drift.
template <class A, class B>
std::pair<double, double> medianUs(A &&a, B &&b)
{
    std::vector<double> ua, ub;
    ua.reserve(kRuns);
    ub.reserve(kRuns);
    qsizetype sink = 0;
    for (int i = 0; i < 30; ++i) sink += a() + b();
    const auto timed = [&](auto &&f, std::vector<double> &into) {
        QElapsedTimer t;
        t.start();
        sink += f();
        into.push_back(t.nsecsElapsed() / 1e3);
    };
    for (int i = 0; i < kRuns; ++i) {
        timed(a, ua);
        timed(b, ub);
    }
    if (sink == 0) std::puts("");
    return {median(ua), median(ub)};
}

TicketsObject fill(DatabaseController &db)
{
    CustomerObject c;
    c.customerId = "C1";
    c.name = "Ann Lee";
    c.tel = "0400 111 222";
    c.addressLine1 = "4 Main St";
    testBoxes(db).customer->put(c);
    TableModelObject table;
    table.name = "T4";
    const qint64 tableId = testBoxes(db).table->put(table);
    StaffObject sam;
    sam.name = "Sam";
    const qint64 samId = testBoxes(db).staff->put(sam);
    for (qint64 id = 1; id <= 3; ++id) {
        ComboObject combo;
        combo.comboId = id;
        combo.comboName = QStringLiteral("Meal Deal %1").arg(id);
        testBoxes(db).comboCore->put(combo);
    }
    for (qint64 id = 1; id <= 20; ++id) {
        ProductObject p;
        p.id = id;
        p.name = QStringLiteral("Product number %1").arg(id);
        testBoxes(db).products->put(p);
    }
    double subtotal = 0;
    for (int i = 0; i < kLines; ++i) {
        OrderObject l;
        l.orderId = QStringLiteral("L%1").arg(i);
        l.ticketId = kTicketId;
        l.productId = 1 + i % 20;
        l.productCount = 1 + i % 3;
        l.tempRate = 4.5 + i % 7;
        if (i < 12) {
            l.comboId = QString::number(1 + i / 4);
            l.comboBatchId = QStringLiteral("b%1").arg(i / 4);
        }
        if (i % 6 == 5) l.rateOfDiscount = 10;
        if (i % 9 == 0) l.kitchenNote = QStringLiteral("no onion");
        testBoxes(db).orders->put(l);
        subtotal += l.tempRate * l.productCount;
        if (i % 3 == 0) {
            OrderModifierObject m;
            m.ordermodifierId = l.orderId + "m";
            m.orderId = l.orderId;
            m.modifier = QStringLiteral("Cheese");
            m.modifierCount = 2;
            m.price = 1;
            testBoxes(db).orderModifier->put(m);
        }
    }
    for (int i = 0; i < 3; ++i) {
        PaymentRecordObject r;
        r.recordId = QStringLiteral("P%1").arg(i);
        r.ticketId = kTicketId;
        r.name = i == 0 ? QStringLiteral("Cash") : QStringLiteral("EFTPOS");
        r.amount = 20;
        testBoxes(db).paymentRecord->put(r);
    }
    TicketsObject t;
    t.ticketId = kTicketId;
    t.ticketType = QStringLiteral("dining");
    t.ticketStatus = QStringLiteral("PAID");
    t.tableId = tableId;
    t.guest = 2;
    t.customerId = QStringLiteral("C1");
    t.createBy = samId;
    t.payBy = samId;
    t.shortId = QStringLiteral("#12");
    t.subtotal = subtotal;
    t.surcharge = 5;
    testBoxes(db).tickets->put(t);
    return t;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnv env;
    auto *db = Get::put(new DatabaseController());
    QCoro::waitFor(db->initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    const TicketsObject ticket = fill(*db);
    OrderLines lines = db->tickets().getTickets(ticket.ticketId);
    PrinterObject printer;
    printer.font = QStringLiteral("5");
    printer.header = QStringLiteral("Kovra Cafe");
    printer.footer = QStringLiteral("Thank you");
    printer.customerDetailsVisibility = printer.orderTypeVisibility = printer.invoiceNumberVisibility = true;
    printer.timeVisibility = printer.barCodeVisibility = true;
    printer.meta_data = QStringLiteral(R"({"pw": "558", "hr": "", "beep_count": 0})");

    const qsizetype size = QCoro::waitFor(BillReceipt::getBillReceipt(printer, ticket, lines, 120, 15, 2)).size();
    const auto [bill, reads] = medianUs(
        [&] { return QCoro::waitFor(BillReceipt::getBillReceipt(printer, ticket, lines, 120, 15, 2)).size(); },
        [&] {
            const kitchen::TicketFacts facts = QCoro::waitFor(kitchen::readFacts(*db, ticket, true));
            QSet<QString> combos;
            qsizetype n = facts.payments.size();
            for (const OrderModel &l : lines)
                if (l.comboId && !combos.contains(*l.comboId)) {
                    combos.insert(*l.comboId);
                    n += kitchen::comboName(*db, l.comboId).size();
                }
            return n;
        });
    std::printf("50-line bill on a real store (%lld bytes): %.1f us (median of %d)   floor: the same store reads alone %.1f us   "
                "ratio x%.2f (budget x3) %s; rendering %.1f us, budget 110 us %s\n",
        static_cast<long long>(size), bill, kRuns, reads, bill / reads, bill <= 3 * reads ? "ok" : "OVER", bill - reads,
        bill - reads <= 110 ? "ok" : "OVER");
    return 0;
}
