#include "reports/Report.h"

#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "data/ReportStore.h"
#include "data/ReportWindow.h"
#include "platform/Get.h"
#include "platform/objectstore/FieldSubset.h"
#include "sales/OrderObject.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
using namespace reportwindow;
const QString kCash = QStringLiteral("Cash");
const QString kEftpos = QStringLiteral("EFTPOS");
const QString kRefund = QStringLiteral("REFUND");
const QString kCustomer = QStringLiteral("Customer");

using objectstore::Field;
using objectstore::RowView;

bool isSale(const Ticket &t)
{
    return t.status == Status::Unpaid || t.status == Status::Paid || t.status == Status::Later || t.status == Status::Hold;
}
bool isCounted(const Ticket &t) { return isSale(t) || t.status == Status::Refund; }
bool isOpen(const Ticket &t) { return t.status == Status::Unpaid || t.status == Status::Hold; }

double gross(const Ticket &t) { return t.subtotal * (1 + (t.surcharge + t.gratuity - t.discount) / 100); }
double due(const Ticket &t) { return gross(t) - t.paid; }
double percentOf(double percent, const Ticket &t) { return percent * t.subtotal / 100; }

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

// What every terminal's figures share: the sums over all terminals.
ReportFigures allTerminals(const Window &w)
{
    ReportFigures r;
    for (const double amount : w.cashRecords) {
        if (std::signbit(amount))
            r.cashOut += std::abs(amount);
        else
            r.cashIn += std::abs(amount);
    }
    for (const Payment &p : w.payments) {
        const double a = p.amount;
        if (p.voucher) r.voucherSales += a;
        switch (p.tender) {
        case Tender::Cash:
            r.cash += a;
            r.payments += a;
            break;
        case Tender::Eftpos:
            r.eftpos += a;
            r.payments += a;
            r.eftposCashOut += p.cashOut.value_or(0.0);
            break;
        case Tender::Refund:
            r.refunds += a;
            r.payments += a;
            break;
        case Tender::Customer: break;
        case Tender::Other:
            addTo(r.tenders, p.name, a);
            r.payments += a;
            break;
        }
        if (p.refund == 1) r.refunds += a;
    }

    double allBase = 0;
    double allGross = 0;
    for (const Ticket &t : w.tickets) {
        if (t.status == Status::Void) {
            ++r.ticketCount;
            for (const Line &l : t.lines)
                if (l.voided) r.voidAmount += l.voidAmount();
            continue;
        }
        if (!isCounted(t)) continue;
        ++r.ticketCount;
        if (isOpen(t)) r.openDue += due(t);
        if (t.status == Status::Later) r.laterDue += due(t);
        double base = t.subtotal;
        allGross += gross(t);
        r.surcharge += percentOf(t.surcharge, t);
        r.gratuity += percentOf(t.gratuity, t);
        r.discount += percentOf(t.discount, t);
        for (const Line &l : t.lines) {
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
    for (const Ticket &t : w.tickets) {
        if (terminal && t.terminalId != *terminal) continue;
        if (t.status == Status::Refund) {
            ++r.terminalRefundedTickets;
            continue;
        }
        if (t.status == Status::Void) {
            ++r.terminalTicketCount;
            r.guests += double(t.guest.value_or(0));
            for (const Line &l : t.lines)
                if (l.voided) {
                    r.terminalVoidAmount += l.voidAmount();
                    r.terminalVoidCount += l.count;
                }
            r.terminalVoidTickets.push_back(w.wholeTickets[std::size_t(t.whole)]);
            continue;
        }
        if (!isSale(t)) continue;
        ++r.terminalTicketCount;
        if (isOpen(t)) r.terminalOpenDue += due(t);
        if (t.status == Status::Later) {
            r.terminalLaterDue += due(t);
            r.terminalLaterTickets.push_back(w.wholeTickets[std::size_t(t.whole)]);
        }
        r.terminalGross += gross(t);
        r.terminalSubtotal += t.subtotal;
        r.terminalGratuity += percentOf(t.gratuity, t);
        r.terminalDiscount += percentOf(t.discount, t);
        r.terminalSurcharge += percentOf(t.surcharge, t);
        r.guests += double(t.guest.value_or(1));
        for (const Line &l : t.lines)
            if (l.voided) {
                r.terminalVoidAmount += l.voidAmount();
                r.terminalVoidCount += l.count;
            }
    }
    if (!terminal) return r;
    for (const Payment &p : w.payments) {
        if (p.terminalId != *terminal) continue;
        const double a = p.amount;
        if (p.credit >= 0) r.accountCredits.push_back(w.wholePayments[std::size_t(p.credit)]);
        if (p.charge >= 0) {
            PaymentRecordObject charge = w.wholePayments[std::size_t(p.charge)];
            charge.amount = std::abs(a);
            r.accountCharges.push_back(std::move(charge));
        }
        switch (p.tender) {
        case Tender::Cash:
            r.terminalCash += a;
            r.terminalIncome += a;
            break;
        case Tender::Eftpos:
            r.terminalEftpos += a;
            r.terminalIncome += a;
            break;
        case Tender::Refund:
            r.terminalRefunds += a;
            r.terminalIncome -= a;
            break;
        case Tender::Customer: break;
        case Tender::Other:
            addTo(r.terminalTenders, p.name, a);
            r.terminalIncome += a;
            break;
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
        const Window w = co_await db.reports().reportWindow(from, to);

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
