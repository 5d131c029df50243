#pragma once
// One customer's account journal as the back-end keeps it: the entries of a
// chosen range and the customer's total, credit taken through the ticketless
// payment flow and posted as a journal entry, and the statement print.
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QTime>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

struct PrinterObject;

class CustomerTabsController : public ScreenController {
    Q_OBJECT
public:
    using Json = nlohmann::ordered_json;

    // The range starts at the last 30 days up to now.
    explicit CustomerTabsController(CustomerObject customer, QObject *parent = nullptr);

    // What the form already fetched; shown as it is, no request.
    void open(std::vector<Json> entries, double total);

    const CustomerObject &customer() const { return m_customer; }
    const QDateTime &from() const { return m_from; }
    const QDateTime &to() const { return m_to; }
    double total() const { return m_total; }
    const std::vector<Json> &entries() const { return m_entries; }
    bool expanded() const { return m_expanded; }
    void setExpanded(bool on);

    // `_loadCustomerTabTransactions`: a failed fetch keeps what is shown.
    QCoro::Task<void> loadCustomerTabTransactions();
    // A day picked for one end of the range; no time chosen means midnight.
    QCoro::Task<void> rangePicked(bool fromEnd, QDate day, std::optional<QTime> time);
    // `_addCreditToCustomer`: the payment flow, then the record and its entry.
    QCoro::Task<void> addCreditToCustomer();
    QCoro::Task<void> addCreditToCustomerTab(QString tenderName, double amount);
    // Posts one entry; the success or the error dialog ("Retry" posts it again).
    QCoro::Task<void> makeJournalEntry(Json entry);
    // `_openTicket`: the entry's ticket when it is stored here with lines.
    static QCoro::Task<std::optional<TicketsObject>> openTicket(Json entry);
    // True when the ticket is stored, or its lines were fetched and stored.
    static QCoro::Task<bool> validateTicketAvailability(QString ticketId);
    // `_printTickets`: the statement on the first receipt printer.
    QCoro::Task<void> printTickets(bool expanded);

    // "2026-11-17T10:00:00.000Z".
    static QString utcText(const QDateTime &when);
    // The credit entry, keys in the back-end's order.
    static Json creditEntry(const QString &customerId, double amount, const QString &tenderName, const QString &recordId,
        const QDateTime &now);
    static QString prettyData(const QDateTime &now, const QString &recordId, double amount);
    // " #" and the ticket id, or the payment record id without one.
    static QString reference(const Json &entry);
    static QString prettyOf(const Json &entry);
    // The entry's "date" (UTC "yyyy-MM-dd HH:mm:ss"); invalid when unreadable.
    static QDateTime entryDate(const Json &entry);
    QByteArray statement(const PrinterObject &printer, bool expanded) const;

private:
    static QCoro::Task<void> postEntry(Json entry, QPointer<CustomerTabsController> self);

    CustomerObject m_customer;
    QDateTime m_from;
    QDateTime m_to;
    double m_total = 0;
    std::vector<Json> m_entries;
    bool m_expanded = false;
};
