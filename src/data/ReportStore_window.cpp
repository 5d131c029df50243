// Reads the terminal report's period from the store: tickets, their void and
// discounted lines, drawers and payments, each in one pass over its rows.
#include "data/ReportStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "data/ReportWindow.h"
#include "catalogue/ProductObject.h"
#include "platform/objectstore/FieldSubset.h"
#include "sales/OrderObject.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {
using namespace reportwindow;
using objectstore::Field;
using objectstore::RowView;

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

// The tickets paid in the window (every status the report counts) and the ids
// that name them.
QStringList readTickets(StoreBoxes &db, const QDateTime &from, const QDateTime &to, Window &w)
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
void readPayments(StoreBoxes &db, const QDateTime &from, const QDateTime &to, Window &w)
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
void readLines(StoreBoxes &db, const QStringList &ticketIds, Window &w)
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

}  // namespace

QCoro::Task<reportwindow::Window> ReportStore::reportWindow(QDateTime from, QDateTime to)
{
    StoreBoxes &boxes = StoreBoxes::of(m_db);
    reportwindow::Window w;
    const QStringList ids = readTickets(boxes, from, to, w);
    readLines(boxes, ids, w);
    w.drawers = co_await getDrawerRecord(to, from);
    readPayments(boxes, from, to, w);
    co_return w;
}
