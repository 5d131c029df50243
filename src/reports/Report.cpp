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

// The period's records, read once.
struct Window {
    std::vector<TicketsObject> tickets;  // every status, every terminal, in the store's order
    std::vector<PaymentRecordObject> payments;
    std::vector<DrawerObject> drawers;
    std::vector<PaymentRecordObject> cashRecords;
    LinesByTicket lines;
};

QStringList windowStatuses()
{
    return {QStringLiteral("UNPAID"), QStringLiteral("PAID"), QStringLiteral("LATER"), QStringLiteral("REFUND"),
        QStringLiteral("HOLD"), QStringLiteral("VOID")};
}

bool isAny(const TicketsObject &t, std::initializer_list<QStringView> statuses)
{
    for (QStringView s : statuses)
        if (t.ticketStatus == s) return true;
    return false;
}
bool isSale(const TicketsObject &t) { return isAny(t, {u"UNPAID", u"PAID", u"LATER", u"HOLD"}); }
bool isCounted(const TicketsObject &t) { return isSale(t) || t.ticketStatus == u"REFUND"; }
bool isOpen(const TicketsObject &t) { return isAny(t, {u"UNPAID", u"HOLD"}); }
bool isLater(const TicketsObject &t) { return t.ticketStatus == u"LATER"; }
bool isVoid(const TicketsObject &t) { return t.ticketStatus == u"VOID"; }
bool isRefunded(const TicketsObject &t) { return t.ticketStatus == u"REFUND"; }

// What every terminal's figures share: the sums over all terminals.
ReportFigures allTerminals(const Window &w)
{
    ReportFigures r;
    for (const PaymentRecordObject &c : w.cashRecords) {
        if (std::signbit(c.amount))
            r.cashOut += std::abs(c.amount);
        else
            r.cashIn += std::abs(c.amount);
    }
    for (const PaymentRecordObject &p : w.payments) {
        if (p.isCashInOut()) continue;
        const double a = p.amount;
        if (p.recordId.startsWith(kVoucherPrefix)) r.voucherSales += a;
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

    double allBase = 0;
    double allGross = 0;
    for (const TicketsObject &t : w.tickets) {
        if (isVoid(t)) {
            ++r.ticketCount;
            for (const Line &l : linesOf(w.lines, t.ticketId))
                if (l.voided) r.voidAmount += l.voidAmount();
            continue;
        }
        if (!isCounted(t)) continue;
        ++r.ticketCount;
        if (isOpen(t)) r.openDue += due(t);
        if (isLater(t)) r.laterDue += due(t);
        double base = t.subtotal;
        allGross += gross(t);
        r.surcharge += percentOf(t.surcharge, t);
        r.gratuity += percentOf(t.gratuity, t);
        r.discount += percentOf(t.discount, t);
        for (const Line &l : linesOf(w.lines, t.ticketId)) {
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
    r.grossSales = allBase + r.surcharge + r.gratuity + r.voidAmount;
    r.netSales = allGross + r.refunds;
    r.drawers = w.drawers;
    return r;
}

// The shared sums plus one terminal's own; with no terminal the ticket
// selections cover every terminal and no payment is the terminal's.
ReportFigures forTerminal(const Window &w, const ReportFigures &shared, std::optional<qint64> terminal)
{
    ReportFigures r = shared;
    const auto mine = [&](const TicketsObject &t) { return !terminal || t.terminalId == *terminal; };
    for (const TicketsObject &t : w.tickets) {
        if (!mine(t)) continue;
        if (isRefunded(t)) {
            ++r.terminalRefundedTickets;
            continue;
        }
        if (isVoid(t)) {
            ++r.terminalTicketCount;
            r.guests += double(t.guest.value_or(0));
            for (const Line &l : linesOf(w.lines, t.ticketId))
                if (l.voided) {
                    r.terminalVoidAmount += l.voidAmount();
                    r.terminalVoidCount += l.count;
                }
            r.terminalVoidTickets.push_back(t);
            continue;
        }
        if (!isSale(t)) continue;
        ++r.terminalTicketCount;
        if (isOpen(t)) r.terminalOpenDue += due(t);
        if (isLater(t)) {
            r.terminalLaterDue += due(t);
            r.terminalLaterTickets.push_back(t);
        }
        r.terminalGross += gross(t);
        r.terminalSubtotal += t.subtotal;
        r.terminalGratuity += percentOf(t.gratuity, t);
        r.terminalDiscount += percentOf(t.discount, t);
        r.terminalSurcharge += percentOf(t.surcharge, t);
        r.guests += double(t.guest.value_or(1));
        for (const Line &l : linesOf(w.lines, t.ticketId))
            if (l.voided) {
                r.terminalVoidAmount += l.voidAmount();
                r.terminalVoidCount += l.count;
            }
    }
    if (!terminal) return r;
    for (const PaymentRecordObject &p : w.payments) {
        if (p.isCashInOut() || p.terminalId != *terminal) continue;
        const double a = p.amount;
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
    return r;
}
}  // namespace

Report::Report() : m_db(Get::find<DatabaseController>()) {}

QCoro::Task<ReportResult> Report::getRecords(QDateTime from, QDateTime to, std::optional<qint64> terminal)
{
    std::vector<std::optional<qint64>> one(1, terminal);
    ReportSet set = co_await getRecordsFor(std::move(from), std::move(to), std::move(one));
    ReportResult result;
    if (set.ok())
        result.figures = std::move(set.figures.front());
    else
        result.error = std::move(set.error);
    co_return result;
}

QCoro::Task<ReportSet> Report::getRecordsFor(QDateTime from, QDateTime to, std::vector<std::optional<qint64>> terminals)
{
    ReportSet result;
    if (!m_db) {
        result.error = QStringLiteral("no store to read the report from");
        co_return result;
    }
    DatabaseController &db = *m_db;
    try {
        Window w;
        const QStringList statuses = windowStatuses();
        w.tickets = co_await db.filterTicketsByDateAllTickets(to, from, statuses);
        w.drawers = co_await db.getDrawerRecord(to, from);
        w.payments = co_await db.filterPaymentsByDate(to, from);
        w.cashRecords = db.withdrawCashRecord(from, to);
        QSet<QString> ids;
        ids.reserve(qsizetype(w.tickets.size()));
        for (const TicketsObject &t : w.tickets) ids.insert(t.ticketId);
        w.lines = readLines(db, ids);

        const ReportFigures shared = allTerminals(w);
        result.figures.reserve(terminals.size());
        for (const std::optional<qint64> &terminal : terminals) result.figures.push_back(forTerminal(w, shared, terminal));
    } catch (const std::exception &e) {
        qWarning().noquote() << "The terminal report could not be read:" << e.what();
        result.figures.clear();
        result.error = QString::fromUtf8(e.what());
        if (result.error.isEmpty()) result.error = QStringLiteral("the terminal report could not be read");
    }
    co_return result;
}
