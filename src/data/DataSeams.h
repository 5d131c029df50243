#pragma once
// What the data gateway asks of its neighbours. Each is found in the locator
// when it is needed; a neighbour that is not on this terminal (not registered)
// is skipped, since the write that wanted it is already stored.
#include <QString>
#include <nlohmann/json.hpp>

#include <QCoro/QCoroTask>

// The table plan: re-reads the open tickets after a ticket write. The gateway
// starts the reload without waiting; the relay appliers await it once per batch.
// Completes after a reload that started after the call.
class TablePlanReload {
public:
    virtual ~TablePlanReload() = default;
    virtual QCoro::Task<void> reloadTables() = 0;
};

// The kitchen display: rebuilds its lists after order lines arrived.
class KitchenDisplayReload {
public:
    virtual ~KitchenDisplayReload() = default;
    virtual void loadData() = 0;
};

// The LAN relay queue of the central state: sends {"event", "data"} to the
// cluster head when local sync is on and the link is open, else drops it.
class SlaveRelay {
public:
    virtual ~SlaveRelay() = default;
    virtual void emitSocketDataForSlaves(const QString &event, const nlohmann::ordered_json &data) = 0;
};

#include "catalogue/ProductObject.h"

#include <optional>

// The sync service's one-product download, for a line whose product is not
// stored here; none on any failure.
class SingleProductDownload {
public:
    virtual ~SingleProductDownload() = default;
    virtual QCoro::Task<std::optional<ProductObject>> singleProduct(QString productId) = 0;
};

#include "sales/TicketsObject.h"

// The kitchen display's order-status screen: announces a ticket relayed by
// another terminal that this one did not know yet.
class KitchenOrderAnnouncer {
public:
    virtual ~KitchenOrderAnnouncer() = default;
    virtual QCoro::Task<void> emitOrderRelay(TicketsObject ticket) = 0;
};

#include <functional>
#include <optional>

// The LAN relay client's side of short order numbers from the cluster head:
// its link state and its table of pending requests. The request frame itself
// goes out through SlaveRelay.
class ShortIdExchange {
public:
    virtual ~ShortIdExchange() = default;
    // Whether the relay client's link to the cluster head is up.
    virtual bool isSocketConnected() const = 0;
    // The head's "batch_id"; none when the request frame was dropped (no open
    // link at its turn in the queue), so the asker takes its own number at once.
    using ShortIdAnswer = std::function<void(std::optional<QString> batchId)>;
    // Enters a pending request under its key. The client calls `answer` once:
    // with the "batch_id" of the "GET_ME_SHORT_ID_RESPONSE" frame whose
    // "RequestedAt" equals this key (and for no other key), or with none.
    virtual void addPendingShortId(qint64 requestedAt, ShortIdAnswer answer) = 0;
    // Takes the request out of the table (answered, or given up on).
    virtual void removePendingShortId(qint64 requestedAt) = 0;
};

#include "catalogue/ModifiersObject.h"

// The sync service's one-modifier download, for an incoming order naming a
// modifier not stored here; none on any failure.
class SingleModifierDownload {
public:
    virtual ~SingleModifierDownload() = default;
    virtual QCoro::Task<std::optional<ModifiersObject>> singleModifier(QString modifierId) = 0;
};

// The print engine's kitchen print of a ticket's unprinted lines; autoPrint
// marks the automatic retry.
class KitchenPrint {
public:
    virtual ~KitchenPrint() = default;
    virtual QCoro::Task<void> printToKitchen(QString ticketId, bool reprintKot, bool autoPrint) = 0;
};

// The sync service's one-customer download, which stores what it gets.
class CustomerDownload {
public:
    virtual ~CustomerDownload() = default;
    virtual QCoro::Task<void> customerDownSyncOne(QString customerKey) = 0;
};

#include "sales/CustomerObject.h"

// The customer form in its picking mode, opened when an order type needs a
// customer and the cart has none: the chosen or newly entered customer, none
// when the form was closed without one.
class CustomerPicker {
public:
    virtual ~CustomerPicker() = default;
    virtual QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString orderType) = 0;

    // The payment screen's form: the current customer in; a customer chosen,
    // the customer removed (the form's -1), or nothing (closed).
    struct Choice {
        enum class Kind { Closed, Chosen, Removed } kind = Kind::Closed;
        std::optional<CustomerObject> customer;
    };
    virtual QCoro::Task<Choice> pickForPayment(std::optional<QString> currentCustomerId)
    {
        Q_UNUSED(currentCustomerId);
        qWarning("pickForPayment: the payment screen's customer form is not on this terminal");
        co_return Choice{};
    }
};

// The table picker (a tap beside it does not close it) and the guest-count
// keypad, for a dine-in ticket sent without a table.
class TablePicker {
public:
    virtual ~TablePicker() = default;
    // The object id of the tapped table; none when closed without one.
    virtual QCoro::Task<std::optional<qint64>> pickTable() = 0;
    // The count typed; none when the keypad was closed without one.
    virtual QCoro::Task<std::optional<qint64>> askGuestCount() = 0;
};
