#pragma once
// An online order as a ticket: the conversion that the lists, the new-order
// pop-up and the acceptance share. A fresh helper for each use; it keeps
// nothing. The conversion stores nothing but the catalogue products and
// modifiers it had to fetch singly from the back end.
#include "online/OnlineOrderRecords.h"
#include "sales/TicketsObject.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

class DatabaseController;
class DialogLink;
struct DialogPlace;

class OnlineOrderHelper {
public:
    // The ticket with its lines (`orders`), customer and back-end status, and
    // the products of the items that neither the store nor the back end has,
    // whose lines it left out: an order with any of them must not be taken
    // unseen, since its customer may have paid for them.
    struct Converted {
        TicketsObject ticket;
        QList<qint64> missingProducts;
    };

    explicit OnlineOrderHelper(DatabaseController &db) : m_db(db) {}

    // Every dialog this helper opens from now on leaves its link here, so the
    // one who started it can close those later and none that came from elsewhere.
    using DialogLinks = std::vector<std::shared_ptr<DialogLink>>;
    void recordDialogs(std::shared_ptr<DialogLinks> into) { m_dialogs = std::move(into); }

    // None when the order cannot be a ticket (an item with sizes switched on
    // but none given, a "total" that is no number, USER_ID or TERMINAL_ID not a
    // whole number), logged by order id and cause.
    QCoro::Task<std::optional<Converted>> processOnlineOrder(online::OrderData order, QString status);

    // How an acceptance ended.
    enum class Acceptance {
        Accepted,       // stored, booked, printed and reported "ACCEPTED"
        AlreadyStored,  // "Order Already In Pos"; reported "ACCEPTED" with the start time
        NotStored,      // the store gave no ticket: "Something went wrong"; still pending
        NoSettings,     // an ASAP order without the online-ordering settings: nothing done but a word to staff
    };
    // Whether the order left the pending list (stored now or before).
    static bool taken(Acceptance a) { return a == Acceptance::Accepted || a == Acceptance::AlreadyStored; }

    // Accepts a converted order (`lines` its `orders`): ready time and message,
    // the ticket with its lines and customer, the prepaid payment, the kitchen
    // print and the report. One acceptance of an order at a time: a second one
    // meanwhile finds it stored.
    QCoro::Task<Acceptance> acceptOrder(TicketsObject ticket, QList<OrderModel> lines);

    // Tells the back-end the order is rejected with `reason`: the delivery
    // platform's orders through the platform, the others by their status.
    static QCoro::Task<void> sendRejection(QString orderId, bool uberOrder, QString reason);

    // The order's discount is a percent of its total; the ticket keeps the same
    // amount as a percent of its own subtotal. Both 0 on a subtotal of 0.
    static double computeDiscount(double total, double discount, double subtotal);
    static double computeSurcharge(double subtotal, double surcharge);
    // This terminal's id (TERMINAL_ID; 1 when it is no number).
    static qint64 thisTerminal();
    // "UBER_PAID" for an order of the delivery platform, else "ONLINE_PAID".
    static QString getPaymentType(const TicketsObject &ticket);

private:
    struct ReadyTime {
        qint64 readyMs = 0;
        qint64 storedMs = 0;  // agreedDeliveryTime
        QString message;
    };
    static QCoro::Task<std::optional<ReadyTime>> readyTime(const TicketsObject &ticket, QString shortId, qint64 startMs);
    QCoro::Task<std::optional<QString>> storeCustomer(const TicketsObject &ticket, qint64 startMs);
    QCoro::Task<Converted> convert(online::OrderData order, QString status);
    DialogPlace dialogPlace() const;
    DatabaseController &m_db;
    std::shared_ptr<DialogLinks> m_dialogs;
};
