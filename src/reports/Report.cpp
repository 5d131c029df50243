#include "reports/Report.h"

#include "catalogue/ProductObject.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/objectstore/FieldSubset.h"
#include "sales/OrderObject.h"

#include <QDebug>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {
const QString kCash = QStringLiteral("Cash");
const QString kEftpos = QStringLiteral("EFTPOS");
const QString kRefund = QStringLiteral("REFUND");
const QString kCustomer = QStringLiteral("Customer");

using objectstore::Field;
using objectstore::RowView;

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

enum class Status { Unpaid, Paid, Later, Refund, Hold, Void, Other };

Status statusOf(std::string_view s)
{
    if (s == "PAID") return Status::Paid;
    if (s == "UNPAID") return Status::Unpaid;
    if (s == "VOID") return Status::Void;
    if (s == "LATER") return Status::Later;
    if (s == "REFUND") return Status::Refund;
    if (s == "HOLD") return Status::Hold;
    return Status::Other;
}

// What the figures need of a ticket; the whole record only where a figure
// lists the ticket (void and pay-later tickets).
struct Ticket {
    Status status = Status::Other;
    qint64 terminalId = 0;
    double surcharge = 0;
    double discount = 0;
    double gratuity = 0;
    double subtotal = 0;
    double paid = 0;
    std::optional<qint64> guest;
    int whole = -1;                   // index into Window::wholeTickets
    std::vector<Line> lines;          // its void and discounted lines, in line order
};

enum class Tender { Cash, Eftpos, Refund, Customer, Other };

// What the figures need of a payment record; the whole record only where a
// figure lists it (account credits and charges).
struct Payment {
    Tender tender = Tender::Other;
    QString name;  // only for Tender::Other
    double amount = 0;
    std::optional<double> cashOut;
    qint64 terminalId = 0;
    qint64 refund = 0;
    bool voucher = false;
    int credit = -1;  // index into Window::wholePayments: an account credit
    int charge = -1;  // an account charge
};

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

// The period's records, read once: tickets, payments and cash records are
// each read in one pass over their rows, reading only the fields a figure uses.
struct Window {
    std::vector<Ticket> tickets;  // every status, every terminal, in the store's order
    std::vector<TicketsObject> wholeTickets;
    std::vector<Payment> payments;  // cash in and out records left out
    std::vector<PaymentRecordObject> wholePayments;
    std::vector<double> cashRecords;  // the cash in and out amounts
    std::vector<DrawerObject> drawers;
};

// The tickets paid in the window (every status the report counts) and the ids
// that name them.
QStringList readTickets(DatabaseController &db, const QDateTime &from, const QDateTime &to, Window &w)
{
    using P = TicketsObject_;
    static const Field ticketId(&TicketsObject::ticketId);
    static const Field status(&TicketsObject::ticketStatus);
    static const Field terminalId(&TicketsObject::terminalId);
    static const Field surcharge(&TicketsObject::surcharge);
    static const Field discount(&TicketsObject::discount);
    static const Field gratuity(&TicketsObject::gratuity);
    static const Field subtotal(&TicketsObject::subtotal);
    static const Field paid(&TicketsObject::paid);
    static const Field guest(&TicketsObject::guest);
    // The window is what narrows the tickets down. The statuses only filter,
    // here on the bytes read anyway: as a list in the query they cost a
    // look-up in a table of the six for every ticket.
    const auto query
        = db.tickets->query(P::payAt.between(from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch())).build();
    QStringList ids;
    objectstore::forEachRow(query, [&](const RowView<TicketsObject> &row) {
        Ticket t;
        t.status = statusOf(row.utf8(status));
        if (t.status == Status::Other) return;
        t.terminalId = row.get(terminalId);
        t.surcharge = row.get(surcharge);
        t.discount = row.get(discount);
        t.gratuity = row.get(gratuity);
        t.subtotal = row.get(subtotal);
        t.paid = row.get(paid);
        t.guest = row.get(guest);
        if (t.status == Status::Void || t.status == Status::Later) {
            t.whole = int(w.wholeTickets.size());
            w.wholeTickets.push_back(row.record());
        }
        ids << row.get(ticketId);
        w.tickets.push_back(std::move(t));
    });
    return ids;
}

// The window's payment records, with its cash in and out records apart.
void readPayments(DatabaseController &db, const QDateTime &from, const QDateTime &to, Window &w)
{
    using P = PaymentRecordObject_;
    static const Field recordId(&PaymentRecordObject::recordId);
    static const Field name(&PaymentRecordObject::name);
    static const Field amount(&PaymentRecordObject::amount);
    static const Field cashOut(&PaymentRecordObject::cashOut);
    static const Field terminalId(&PaymentRecordObject::terminalId);
    static const Field refund(&PaymentRecordObject::refund);
    static const Field credit(&PaymentRecordObject::credit);
    static const Field ticketId(&PaymentRecordObject::ticketId);
    static const Field customerId(&PaymentRecordObject::customerId);
    const std::string cashInOutPrefix = PaymentRecordKind::cashInOutPrefix.toStdString();
    const std::string cashInOutName = PaymentRecordKind::cashInOutName.toStdString();
    const auto query = db.paymentRecord->query(P::date.between(from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch())).build();
    objectstore::forEachRow(query, [&](const RowView<PaymentRecordObject> &row) {
        const std::string_view key = row.utf8(recordId);
        const std::string_view tender = row.utf8(name);
        const double a = row.get(amount);
        // PaymentRecordObject::isCashInOut, on the stored bytes.
        if (key.starts_with(cashInOutPrefix) && tender == cashInOutName) {
            w.cashRecords.push_back(a);
            return;
        }
        Payment p;
        p.amount = a;
        p.voucher = key.starts_with("VA");
        if (tender == "Cash") p.tender = Tender::Cash;
        else if (tender == "EFTPOS") p.tender = Tender::Eftpos;
        else if (tender == "REFUND") p.tender = Tender::Refund;
        else if (tender == "Customer") p.tender = Tender::Customer;
        else p.name = row.get(name);
        p.cashOut = row.get(cashOut);
        p.terminalId = row.get(terminalId);
        p.refund = row.get(refund);
        const bool isCredit = row.get(credit) == 1 && !row.has(ticketId) && a >= 0;
        const bool isCharge = a < 0 && row.has(customerId);
        if (isCredit || isCharge) {
            const int at = int(w.wholePayments.size());
            w.wholePayments.push_back(row.record());
            if (isCredit) p.credit = at;
            if (isCharge) p.charge = at;
        }
        w.payments.push_back(std::move(p));
    });
}

bool isAscii(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The window's ticket ids in groups of at most size. Ids in ASCII come first
// and in order: the store's indexes order texts by their UTF-8 bytes, which
// for ASCII is QString's order, so each of those groups spans one range of
// ids. Any others follow in groups of their own, in no particular order.
struct IdGroup {
    QStringList ids;
    bool ordered = false;
};
std::vector<IdGroup> idGroups(const QStringList &ticketIds, qsizetype size)
{
    QStringList ascii, other;
    ascii.reserve(ticketIds.size());
    for (const QString &id : ticketIds) (isAscii(id) ? ascii : other) << id;
    // Ids given out in order (the usual case) need no sort.
    if (!std::is_sorted(ascii.cbegin(), ascii.cend())) std::sort(ascii.begin(), ascii.end());
    std::vector<IdGroup> groups;
    const auto add = [&](const QStringList &ids, bool ordered) {
        for (qsizetype from = 0; from < ids.size(); from += size) groups.push_back({ids.mid(from, size), ordered});
    };
    add(ascii, true);
    add(other, false);
    return groups;
}

// The void and discounted lines of the window's tickets, in a few batched
// reads instead of a few per ticket: the report of a busy month reads ten
// thousand tickets. Lines whose product is not in the store count in no
// line figure.
void readLines(DatabaseController &db, const QStringList &ticketIds, Window &w)
{
    static const Field ticketId(&OrderObject::ticketId);
    static const Field productId(&OrderObject::productId);
    static const Field productCount(&OrderObject::productCount);
    static const Field tempRate(&OrderObject::tempRate);
    static const Field rateOfDiscount(&OrderObject::rateOfDiscount);
    static const Field voidItem(&OrderObject::voidItem);
    static const Field comboBatchId(&OrderObject::comboBatchId);
    struct Found {
        int ticket;
        qint64 productId;
        Line line;
    };
    std::vector<Found> found;
    QHash<QString, int> ticketAt;
    ticketAt.reserve(ticketIds.size());
    for (int i = 0; i < ticketIds.size(); ++i) ticketAt.insert(ticketIds[i], i);
    // Only void and discounted lines count in a figure; the others are not read.
    const auto counts = OrderObject_::voidItem.equals(1) | OrderObject_::rateOfDiscount.greater(0.0);
    // A group whose range of ids holds few other tickets is read as that
    // range: one walk along the index of lines instead of a seek per ticket.
    // Lines of other tickets in the range are passed over. Where ids of
    // other days or terminals lie between the window's, the group is read by
    // its list of ids, and after two such groups in a row the rest are too.
    // Which way a group is read changes only the time taken, never the lines
    // found.
    constexpr qsizetype kGroup = 500;
    int crowded = 0;
    for (const auto &[group, ordered] : idGroups(ticketIds, kGroup)) {
        bool asRange = false;
        if (ordered && crowded < 2) {
            const qint64 inRange
                = db.tickets->query(TicketsObject_::ticketId.between(group.front(), group.back())).build().count();
            asRange = inRange - group.size() <= group.size() / 8;
            crowded = asRange ? 0 : crowded + 1;
        }
        const auto which = asRange ? OrderObject_::ticketId.between(group.front(), group.back())
                                   : OrderObject_::ticketId.oneOf(group);
        const auto query = db.orders->query(which & counts).viaIndexOf(OrderObject_::ticketId).build();
        objectstore::forEachRow(query, [&](const RowView<OrderObject> &row) {
            const auto at = ticketAt.constFind(row.get(ticketId));
            if (at == ticketAt.cend()) return;
            found.push_back({*at, row.get(productId),
                Line{row.get(productCount), row.get(tempRate), row.get(rateOfDiscount), row.get(voidItem) == 1,
                    row.has(comboBatchId)}});
        });
    }
    // One group holds every line of a ticket, in line order, so each
    // ticket's lines keep that order.

    std::vector<qint64> productIds;
    QSet<qint64> seen;
    for (const Found &f : found)
        if (!seen.contains(f.productId)) {
            seen.insert(f.productId);
            productIds.push_back(f.productId);
        }
    QSet<qint64> stored;
    objectstore::forEachRow(db.products->query(ProductObject_::id.oneOf(productIds)).build(),
        [&](const RowView<ProductObject> &row) { stored.insert(row.id()); });

    for (const Found &f : found)
        if (stored.contains(f.productId)) w.tickets[std::size_t(f.ticket)].lines.push_back(f.line);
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
        Window w;
        const QStringList ids = readTickets(db, from, to, w);
        readLines(db, ids, w);
        w.drawers = co_await db.getDrawerRecord(to, from);
        readPayments(db, from, to, w);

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
