#pragma once
// The cloud sync controller: the back-end's calls, grouped by concern in
// classes of their own that it owns. A caller includes the concern it uses
// and reaches it through the controller in the locator:
//     #include "sync/OnlineOrderCalls.h"
//     co_await Get::find<SyncController>()->onlineOrders().getSingleOrder(id);
// Every call gives an ApiResult (the answer, or why there is none) or a flag,
// and never throws; none shows anything unless its comment says so.
#include <QObject>

class BackOfficeCalls;
class CustomerCalls;
class DownSyncCalls;
class OnlineOrderCalls;
class TokenCalls;
class UpSyncCalls;

class SyncController : public QObject {
    Q_OBJECT
public:
    explicit SyncController(QObject *parent = nullptr);
    ~SyncController() override;

    // Token renewal and push-token release.
    TokenCalls &tokens() { return *m_tokens; }
    // The settings, per-entity and grouped down-syncs, single rows, the paged history.
    DownSyncCalls &downSyncs() { return *m_downSyncs; }
    // Up-sync of what this terminal created or changed, and of the settings.
    UpSyncCalls &upSyncs() { return *m_upSyncs; }
    // Online and delivery-platform orders.
    OnlineOrderCalls &onlineOrders() { return *m_onlineOrders; }
    // Customers, accounts and vouchers.
    CustomerCalls &customers() { return *m_customers; }
    // The one-off calls of the other subsystems.
    BackOfficeCalls &backOffice() { return *m_backOffice; }

private:
    // Children of this controller: they go with it.
    TokenCalls *m_tokens;
    DownSyncCalls *m_downSyncs;
    UpSyncCalls *m_upSyncs;
    OnlineOrderCalls *m_onlineOrders;
    CustomerCalls *m_customers;
    BackOfficeCalls *m_backOffice;
};
