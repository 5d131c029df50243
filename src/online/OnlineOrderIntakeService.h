#pragma once
// Decides what becomes of each announced online order: one pushed on the
// event server, the ones the 60 s pending check finds, and the one of a
// tapped order notification. An order is accepted unseen only when the back
// end lists it as pending and every product of it is known here; any other
// rings and opens the new-order pop-up.
#include "events/OnlineOrderIntake.h"
#include "online/OnlineOrderHelper.h"
#include "state/HomeController.h"
#include "store/RecordJson.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

class OrderAlertCompletion;

// The screens that announce orders to the staff; the online-order screens
// register theirs. Neither waits for the staff.
class OnlineOrderPopups {
public:
    virtual ~OnlineOrderPopups() = default;
    // The new-order pop-up over the top route, with {"data": order}; the
    // completion (a tapped notification's order only) is completed by the
    // pop-up's first action.
    virtual void openNewOrder(Json payload, std::shared_ptr<OrderAlertCompletion> completion) = 0;
    // The pending-order reminder with the back end's pending count, as a
    // full-screen dialog that leaves the screen below visible.
    virtual void openReminder(int count) = 0;
};

class OnlineOrderIntakeService : public QObject, public OnlineOrderIntake, public OnlineOrderNotifications {
    Q_OBJECT
public:
    // From an automatic acceptance to closing its dialogs and the sound.
    static constexpr std::chrono::milliseconds kFollowUp{5'000};
    static inline const char *kOrderIdKey = "order_id";

    explicit OnlineOrderIntakeService(QObject *parent = nullptr);

    // Registers it, and the two seams that lead to it.
    static OnlineOrderIntakeService *registerIn();

    QCoro::Task<void> orderEmitted(Json data) override;
    void checkPendingOrder() override;
    void reloadLists() override;
    QCoro::Task<void> pushOnlineOrderNotification() override;

    // The pending check itself; completes when it has done everything.
    QCoro::Task<void> pendingCheck();
    // A single-order answer of the back end ({"data": order}, the order's own
    // "data" possibly a JSON text): accepted unseen or shown in the pop-up.
    QCoro::Task<void> showOverOrder(Json response);

Q_SIGNALS:
    // An automatic acceptance's follow-up has run.
    void followedUp();
    // A pending check has ended, whatever became of it.
    void pendingChecked();

private:
    static bool acceptsAutomatically(const Json &order);
    // The back end's pending row of this order, converted; none (logged) when
    // the back end cannot be asked, does not list it or its row does not read.
    QCoro::Task<std::optional<OnlineOrderHelper::Converted>> listedOrder(QString orderId);
    QCoro::Task<void> acceptUnseen(TicketsObject ticket);
    QCoro::Task<void> acceptPending();
    // Rings and, as the setting asks, opens the pop-up.
    void announce(const Json &payload, bool ringing);
    void keptPending(const QString &orderId, const OnlineOrderHelper::Converted &converted);
    void setPendingCount(int count);
    OnlineOrderPopups *popups();

    bool m_noPopupsLogged = false;
    bool m_acceptingPending = false;
};
