#pragma once
// The selected online-order pane's state: one ticket with its lines,
// customer and back-end status, the rows it shows, which actions it offers
// (one pure function of the ticket) and what each action does. It keeps
// nothing else; the pane closes itself on closeRequested().
#include "sales/OrderModel.h"
#include "sales/TicketsObject.h"
#include "shell/ScreenController.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class OnlineOrderPaneController : public ScreenController {
    Q_OBJECT
public:
    struct Actions {
        bool accept = false;
        bool reject = false;
        bool reprint = false;
        bool pay = false;
        bool ready = false;
        bool completed = false;
        friend bool operator==(const Actions &, const Actions &) = default;
    };
    // From the back-end status, the ticket status, the kitchen state and the creation time.
    static Actions actionsFor(const TicketsObject &ticket);

    struct HeaderRow {
        QString label;
        QString value;  // shown after ": " when `colon`
        bool colon = true;
        bool table = false;  // the table's name goes in the value's place
    };
    static QList<HeaderRow> headerRows(const TicketsObject &ticket);

    // One line's card: the count, the product, its details and unit price x count.
    static QString lineCount(const OrderModel &line);
    static QStringList lineDetails(const OrderModel &line);
    static QString lineAmount(const OrderModel &line);
    // The stored combo's name that the line's combo id names; empty when none.
    static QString comboName(const OrderModel &line);

    explicit OnlineOrderPaneController(TicketsObject ticket, QObject *parent = nullptr);

    const TicketsObject &ticket() const { return m_ticket; }
    Actions actions() const { return actionsFor(m_ticket); }

    QCoro::Task<void> accept();
    QCoro::Task<void> reject();
    void reprintKitchen();
    QCoro::Task<void> markReady();
    void markCompleted();

Q_SIGNALS:
    void closeRequested();

private:
    void close();
    TicketsObject m_ticket;
};
