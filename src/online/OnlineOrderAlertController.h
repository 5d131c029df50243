#pragma once
// The new-order pop-up's state: what it says of one announced order, its
// total (worked out once, when it opens: the order does not change while it
// is shown, and each conversion may fetch products and repeat the
// missing-product message), the alert sound while it is shown, and its three
// actions. The pop-up closes itself when closeRequested() comes, never the
// route on top, which may be another order's pop-up.
#include "online/OnlineOrderHelper.h"
#include "shell/ScreenController.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

class OrderAlertCompletion;

class OnlineOrderAlertController : public ScreenController {
    Q_OBJECT
public:
    // `payload` is {"data": order} as the event server or the back end gave it.
    explicit OnlineOrderAlertController(Json payload, std::shared_ptr<OrderAlertCompletion> completion = {},
        QObject *parent = nullptr);
    ~OnlineOrderAlertController() override;

    // The texts, from the order record alone.
    static QString orderDescription(const Json &order);
    // The order-kind line; the due time is "deliver_time" in local time, or
    // `nowMs` when the order has none that reads.
    static QString getOrderType(const Json &order, qint64 nowMs);
    static QString fromText(const Json &order);
    static QString deliveryTypeText(const Json &order);
    static int totalItems(const Json &order);
    static bool isUber(const Json &order);

    const Json &order() const { return m_order; }
    QString orderId() const;
    // Empty until worked out, and when the order cannot be a ticket.
    QString price() const { return m_price; }
    // The one conversion has ended, whatever became of it.
    bool isConverted() const { return m_done; }

    // Shown: the looping alert starts and the total is worked out.
    void opened();
    // Gone, for whatever reason: the sound stops (for every pop-up: they share it).
    void gone();

    // "View Order": the ticket the pane opens with, none when the order
    // cannot be a ticket. The pop-up closes either way.
    QCoro::Task<std::optional<TicketsObject>> viewOrder();
    // "Accept": the pop-up closes once the acceptance is through; it stays
    // when the order cannot be a ticket.
    QCoro::Task<void> acceptOrder();
    // "Reject": the reason, then the rejection (the delivery platform's for an
    // Uber order); a reason dialog closed without a reason sends nothing and
    // leaves the pop-up open.
    QCoro::Task<void> reject();

    // The price's one conversion; the actions await the same one.
    QCoro::Task<std::optional<TicketsObject>> getPrice();

Q_SIGNALS:
    void closeRequested();
    void converted();

private:
    QCoro::Task<void> convertOnce();
    void complete();
    void stopSound();

    Json m_order;
    std::shared_ptr<OrderAlertCompletion> m_completion;
    QString m_price;
    std::optional<TicketsObject> m_ticket;
    bool m_started = false;
    bool m_done = false;
    bool m_gone = false;
};
