#pragma once
// The customer transactions screen's state (local account model): the
// back-end's account summary merged with this terminal's records, the open
// tickets newest first, what is owed, and the screen's actions.
#include "customers/CustomerAggragationRoot.h"
#include "sales/CustomerObject.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <vector>

class TransactionController : public ScreenController {
    Q_OBJECT
public:
    explicit TransactionController(QString customerId, QObject *parent = nullptr);

    // After the first frame: the pay-later question while laterSynced is off,
    // then the load.
    QCoro::Task<void> start();
    // Only the newest load applies; an older one finishing later is dropped.
    QCoro::Task<void> loadDataFromApi();

    const QString &customerId() const { return m_customerId; }
    bool loaded() const { return m_aggregate.has_value(); }
    const std::optional<CustomerAggragationRoot> &aggregate() const { return m_aggregate; }
    const std::optional<CustomerObject> &customer() const { return m_customer; }
    const std::vector<TicketsObject> &tickets() const { return m_tickets; }
    const std::optional<TicketsObject> &selected() const { return m_selected; }
    double amountToPay() const { return m_amountToPay; }
    // The back-end's credit (0 without a summary).
    double backendCredit() const;
    // "Settle Tickets": a credit and something to pay, both other than zero.
    bool settleShown() const;
    // "Settle Tickets", "Add Credit" and "Payment Records" need the customer stored here.
    bool accountActionsShown() const { return loaded() && m_customer.has_value(); }
    bool listShown() const { return m_listShown; }
    bool ticketShown() const { return m_ticketShown; }

    void ticketClicked(const TicketsObject &ticket);
    // The back action while a ticket is shown: back to the list, true (stay).
    bool back();

    QCoro::Task<bool> validateTicketAvailability(TicketsObject ticket);
    // The ticket pane's actions on the selected ticket.
    QCoro::Task<void> open();
    QCoro::Task<void> pay();
    QCoro::Task<void> printBill();

    // "Settle Tickets": the back-end's credit over the open tickets, then a
    // reload and a message of what was settled.
    QCoro::Task<void> settle();
    // At most the credit this terminal holds is used: it is the only credit
    // the terminal can lower. Gives the message for staff (empty when a
    // failure was told already).
    QCoro::Task<QString> _settleTickets(double credit);

    // "Add Credit": the pay-all dialog over the "LATER" tickets, the up-sync, a reload.
    QCoro::Task<void> addCredit();
    // "Migrate" (`_migarte`): the net figure confirmed, then `_confirmMigration`.
    // Nothing while a migration runs; the screen loads again after one.
    QCoro::Task<void> migrate();
    QCoro::Task<void> confirmMigration(double net);
    // The back-end's credit less what is to pay.
    double netFigure() const { return backendCredit() - m_amountToPay; }
    bool migrating() const { return m_migrating; }

Q_SIGNALS:
    // A "PAID" ticket opens on a page over the paid-ticket pane.
    void paidTicketOpened(const TicketsObject &ticket);

private:
    QString m_customerId;
    std::optional<CustomerAggragationRoot> m_aggregate;
    std::optional<CustomerObject> m_customer;
    std::vector<TicketsObject> m_tickets;
    std::optional<TicketsObject> m_selected;
    double m_amountToPay = 0;
    bool m_listShown = true;
    bool m_ticketShown = false;
    bool m_customerFetched = false;
    bool m_migrating = false;
    quint64 m_loads = 0;
};
