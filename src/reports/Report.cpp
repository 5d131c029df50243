#include "reports/Report.h"

#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "sales/OrderObject.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <cmath>

namespace {
const QString kCash = QStringLiteral("Cash");
const QString kEftpos = QStringLiteral("EFTPOS");
const QString kRefund = QStringLiteral("REFUND");
const QString kCustomer = QStringLiteral("Customer");
const QString kVoucherPrefix = QStringLiteral("VA");

// What the figures need of a cart line.
struct Line {
    double count = 0;
    double tempRate = 0;
    double rateOfDiscount = 0;
    bool voided = false;
    bool combo = false;
    double discount() const { return rateOfDiscount > 0 ? rateOfDiscount * tempRate / 100 * count : 0.0; }
    double voidAmount() const { return tempRate * count; }
};
using LinesByTicket = QHash<QString, std::vector<Line>>;

double gross(const TicketsObject &t) { return t.subtotal * (1 + (t.surcharge + t.gratuity - t.discount) / 100); }
double due(const TicketsObject &t) { return gross(t) - t.paid; }
double percentOf(double percent, const TicketsObject &t) { return percent * t.subtotal / 100; }

void addTo(TenderMap &map, const QString &name, double amount)
{
    for (auto &[n, sum] : map) {
        if (n == name) {
            sum += amount;
            return;
        }
    }
    map.emplace_back(name, amount);
}

// The void and discounted lines of every ticket named, in a few batched reads
// instead of a few per ticket: the report of a busy month reads ten thousand
// tickets. Lines whose product is not in the store count in no line figure.
LinesByTicket readLines(DatabaseController &db, const QSet<QString> &ticketIds)
{
    std::vector<OrderObject> rows;
    QStringList batch;
    const auto flush = [&] {
        if (batch.isEmpty()) return;
        // Only void and discounted lines count in a figure; the rest are not decoded.
        const auto counts = OrderObject_::voidItem.equals(1) | OrderObject_::rateOfDiscount.greater(0.0);
        db.orders->query(OrderObject_::ticketId.oneOf(batch) & counts).build().forEach([&](const OrderObject &o) {
            rows.push_back(o);
        });
        batch.clear();
    };
    for (const QString &id : ticketIds) {
        batch << id;
        if (batch.size() == 500) flush();
    }
    flush();

    std::vector<qint64> productIds;
    QSet<qint64> seen;
    for (const OrderObject &o : rows)
        if (!seen.contains(o.productId)) {
            seen.insert(o.productId);
            productIds.push_back(o.productId);
        }
    QSet<qint64> stored;
    for (const auto &p : db.products->getMany(productIds))
        if (p) stored.insert(p->id);

    LinesByTicket lines;
    for (const OrderObject &o : rows) {
        if (!stored.contains(o.productId)) continue;
        lines[o.ticketId].push_back(
            Line{o.productCount, o.tempRate, o.rateOfDiscount, o.voidItem == 1, o.comboBatchId.has_value()});
    }
    return lines;
}

const std::vector<Line> &linesOf(const LinesByTicket &lines, const QString &ticketId)
{
    static const std::vector<Line> none;
    const auto it = lines.constFind(ticketId);
    return it == lines.cend() ? none : *it;
}
}  // namespace

Report::Report() : m_db(Get::find<DatabaseController>()) {}

QCoro::Task<ReportResult> Report::getRecords(QDateTime from, QDateTime to, std::optional<qint64> terminal)
{
    ReportResult result;
    if (!m_db) {
        result.error = QStringLiteral("no store to read the report from");
        co_return result;
    }
    DatabaseController &db = *m_db;
    try {
        const QStringList terminalStatuses{"UNPAID", "PAID", "LATER", "HOLD"};
        const QStringList allStatuses{"UNPAID", "PAID", "LATER", "REFUND", "HOLD"};
        const QStringList open{"UNPAID", "HOLD"};
        const QStringList later{"LATER"};
        const QStringList voided{"VOID"};
        const QStringList refunded{"REFUND"};

        const std::vector<TicketsObject> terminalTickets = co_await db.filterTicketsByDate(to, from, terminalStatuses, terminal);
        const std::vector<TicketsObject> allTickets = co_await db.filterTicketsByDateAllTickets(to, from, allStatuses);
        const std::vector<TicketsObject> terminalOpen = co_await db.filterTicketsByDate(to, from, open, terminal);
        const std::vector<TicketsObject> allOpen = co_await db.filterTicketsByDateAllTickets(to, from, open);
        const std::vector<TicketsObject> allLater = co_await db.filterTicketsByDateAllTickets(to, from, later);
        std::vector<TicketsObject> terminalVoid = co_await db.filterTicketsByDate(to, from, voided, terminal);
        const std::vector<TicketsObject> allVoid = co_await db.filterTicketsByDateAllTickets(to, from, voided);
        std::vector<TicketsObject> terminalLater = co_await db.filterTicketsByDate(to, from, later, terminal);
        std::vector<DrawerObject> drawers = co_await db.getDrawerRecord(to, from);
        const std::vector<PaymentRecordObject> payments = co_await db.filterPaymentsByDate(to, from);
        const std::vector<TicketsObject> terminalRefunded = co_await db.filterTicketsByDate(to, from, refunded, terminal);
        const std::vector<PaymentRecordObject> cashRecords = db.withdrawCashRecord(from, to);

        QSet<QString> withLines;
        for (const std::vector<TicketsObject> *list :
            std::initializer_list<const std::vector<TicketsObject> *>{&terminalTickets, &allTickets, &terminalVoid, &allVoid})
            for (const TicketsObject &t : *list) withLines.insert(t.ticketId);
        const LinesByTicket lines = readLines(db, withLines);

        ReportFigures r;
        r.ticketCount = qint64(allTickets.size() + allVoid.size());
        r.terminalTicketCount = qint64(terminalTickets.size() + terminalVoid.size());
        r.terminalRefundedTickets = qint64(terminalRefunded.size());

        for (const PaymentRecordObject &c : cashRecords) {
            if (std::signbit(c.amount))
                r.cashOut += std::abs(c.amount);
            else
                r.cashIn += std::abs(c.amount);
        }

        for (const PaymentRecordObject &p : payments) {
            if (p.isCashInOut()) continue;
            const double a = p.amount;
            if (p.recordId.startsWith(kVoucherPrefix)) r.voucherSales += a;
            if (terminal && p.terminalId == *terminal) {
                if (p.credit == 1 && !p.ticketId && a >= 0) r.accountCredits.push_back(p);
                if (a < 0 && p.customerId) {
                    PaymentRecordObject charge = p;
                    charge.amount = std::abs(a);
                    r.accountCharges.push_back(std::move(charge));
                }
                if (p.name == kCash) {
                    r.terminalCash += a;
                    r.terminalIncome += a;
                } else if (p.name == kEftpos) {
                    r.terminalEftpos += a;
                    r.terminalIncome += a;
                } else if (p.name == kRefund) {
                    r.terminalRefunds += a;
                    r.terminalIncome -= a;
                } else if (p.name != kCustomer) {
                    addTo(r.terminalTenders, p.name, a);
                    r.terminalIncome += a;
                }
                if (p.refund == 1) r.terminalRefunds += a;
            }
            if (p.name == kCash) {
                r.cash += a;
                r.payments += a;
            } else if (p.name == kEftpos) {
                r.eftpos += a;
                r.payments += a;
                r.eftposCashOut += p.cashOut.value_or(0.0);
            } else if (p.name == kRefund) {
                r.refunds += a;
                r.payments += a;
            } else if (p.name != kCustomer) {
                addTo(r.tenders, p.name, a);
                r.payments += a;
            }
            if (p.refund == 1) r.refunds += a;
        }

        for (const TicketsObject &t : terminalTickets) {
            r.terminalGross += gross(t);
            r.terminalSubtotal += t.subtotal;
            r.terminalGratuity += percentOf(t.gratuity, t);
            r.terminalDiscount += percentOf(t.discount, t);
            r.terminalSurcharge += percentOf(t.surcharge, t);
            r.guests += double(t.guest.value_or(1));
            for (const Line &l : linesOf(lines, t.ticketId))
                if (l.voided) {
                    r.terminalVoidAmount += l.voidAmount();
                    r.terminalVoidCount += l.count;
                }
        }

        double allBase = 0;
        double allGross = 0;
        for (const TicketsObject &t : allTickets) {
            double base = t.subtotal;
            allGross += gross(t);
            r.surcharge += percentOf(t.surcharge, t);
            r.gratuity += percentOf(t.gratuity, t);
            r.discount += percentOf(t.discount, t);
            for (const Line &l : linesOf(lines, t.ticketId)) {
                if (l.voided) {
                    r.voidAmount += l.voidAmount();
                    r.voidCount += l.count;
                }
                const double d = l.discount();
                if (d != 0) {
                    base += d;
                    r.discount += d;
                    if (l.combo) r.comboDiscount += d;
                }
            }
            allBase += base;
        }
        // One read of all tickets serves both: for an unchanged store it is the
        // figure a second read would give.
        r.grossSalesWithoutVoids = allBase + r.surcharge + r.gratuity;

        for (const TicketsObject &t : terminalOpen) r.terminalOpenDue += due(t);
        for (const TicketsObject &t : allOpen) r.openDue += due(t);
        for (const TicketsObject &t : terminalLater) r.terminalLaterDue += due(t);
        for (const TicketsObject &t : allLater) r.laterDue += due(t);

        for (const TicketsObject &t : terminalVoid) {
            r.guests += double(t.guest.value_or(0));
            for (const Line &l : linesOf(lines, t.ticketId))
                if (l.voided) {
                    r.terminalVoidAmount += l.voidAmount();
                    r.terminalVoidCount += l.count;
                }
        }
        for (const TicketsObject &t : allVoid)
            for (const Line &l : linesOf(lines, t.ticketId))
                if (l.voided) r.voidAmount += l.voidAmount();

        r.grossSales = allBase + r.surcharge + r.gratuity + r.voidAmount;
        r.netSales = allGross + r.refunds;
        r.terminalVoidTickets = std::move(terminalVoid);
        r.drawers = std::move(drawers);
        r.terminalLaterTickets = std::move(terminalLater);
        result.figures = std::move(r);
    } catch (const std::exception &e) {
        qWarning().noquote() << "The terminal report could not be read:" << e.what();
        result.error = QString::fromUtf8(e.what());
    }
    co_return result;
}
