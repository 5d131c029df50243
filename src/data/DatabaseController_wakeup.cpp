// Collecting what a waking terminal missed. A day of a busy venue is a
// thousand tickets: the lines, payments and modifiers are read by a few
// queries over id sets, not one query per ticket, inside one read so that the
// answer is one consistent picture of the store.
#include "data/DatabaseController.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"

#include "data/WakeUpStore.h"
#include "shell/TerminalHelpers.h"

#include <QHash>
#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

// Well under SQLite's limit of bound values in one statement.
constexpr qsizetype kIdsPerQuery = 5000;

template <class T, class Property, class Extra>
std::vector<T> findByIds(objectstore::Box<T> &box, const Property &property, const QStringList &ids, const Extra &notTraining)
{
    std::vector<T> rows;
    for (qsizetype from = 0; from < ids.size(); from += kIdsPerQuery) {
        std::vector<T> part = box.query(property.oneOf(ids.mid(from, kIdsPerQuery)) & notTraining).build().find();
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return rows;
}

template <class T, class Key>
QHash<QString, std::vector<const T *>> groupBy(const std::vector<T> &rows, Key key)
{
    QHash<QString, std::vector<const T *>> groups;
    for (const T &row : rows) groups[key(row)].push_back(&row);
    return groups;
}
}  // namespace

Json WakeUpStore::collectWakeUpRecords(DatabaseController &db, qint64 since)
{
    auto &tickets = db.tickets;
    auto &orders = db.orders;
    auto &orderModifier = db.orderModifier;
    auto &paymentRecord = db.paymentRecord;
    return db.store().read([&] {
        // Training sales never leave the terminal they were rung up on.
        std::vector<TicketsObject> changed =
            tickets->query(TicketsObject_::updateAt.greaterOrEqual(since)
                       & TicketsObject_::editedTerminal.greaterOrEqual(utils::getCurrentTerminal())
                       & TicketsObject_::trainingMode.equals(false))
                .build()
                .find();
        QStringList ticketIds;
        ticketIds.reserve(qsizetype(changed.size()));
        for (const TicketsObject &t : changed) ticketIds.append(t.ticketId);

        const std::vector<OrderObject> lines = findByIds(*orders, OrderObject_::ticketId, ticketIds, OrderObject_::trainingMode.equals(false));
        QStringList lineIds;
        lineIds.reserve(qsizetype(lines.size()));
        for (const OrderObject &line : lines) lineIds.append(line.orderId);
        const std::vector<OrderModifierObject> modifiers =
            findByIds(*orderModifier, OrderModifierObject_::orderId, lineIds, OrderModifierObject_::trainingMode.equals(false));
        const std::vector<PaymentRecordObject> payments =
            findByIds(*paymentRecord, PaymentRecordObject_::ticketId, ticketIds, PaymentRecordObject_::trainingMode.equals(false));

        const auto linesOf = groupBy(lines, [](const OrderObject &o) { return o.ticketId; });
        const auto modifiersOf = groupBy(modifiers, [](const OrderModifierObject &m) { return m.orderId; });
        const auto paymentsOf = groupBy(payments, [](const PaymentRecordObject &p) { return p.ticketId.value_or(QString()); });

        Json ticketList = Json::array();
        Json lineList = Json::array();
        Json paymentList = Json::array();
        Json modifierList = Json::array();
        const std::vector<PaymentRecordObject> unticketed =
            paymentRecord
                ->query((PaymentRecordObject_::recordId.startsWith(QStringLiteral("3234"))
                            | PaymentRecordObject_::reason.equals(QStringLiteral("Voucher Transaction")))
                    & PaymentRecordObject_::date.greaterOrEqual(since) & PaymentRecordObject_::trainingMode.equals(false))
                .build()
                .find();
        for (const PaymentRecordObject &p : unticketed) paymentList.push_back(p.toJson());

        static const std::vector<const OrderObject *> noLines;
        for (const TicketsObject &ticket : changed) {
            ticketList.push_back(ticket.toJson());
            const auto found = linesOf.constFind(ticket.ticketId);
            const std::vector<const OrderObject *> &ticketLines = found == linesOf.cend() ? noLines : *found;
            for (const OrderObject *line : ticketLines) lineList.push_back(line->toJson());
            if (const auto paid = paymentsOf.constFind(ticket.ticketId); paid != paymentsOf.cend())
                for (const PaymentRecordObject *p : *paid) paymentList.push_back(p->toJson());
            for (const OrderObject *line : ticketLines) {
                if (const auto mods = modifiersOf.constFind(line->orderId); mods != modifiersOf.cend())
                    for (const OrderModifierObject *m : *mods) modifierList.push_back(m->toJson());
            }
        }
        return Json{{"tickets", std::move(ticketList)}, {"order", std::move(lineList)}, {"payment_records", std::move(paymentList)},
            {"order_modifiers", std::move(modifierList)}};
    });
}
