#include "sync/SyncController.h"

#include "sync/BackOfficeCalls.h"
#include "sync/CustomerCalls.h"
#include "sync/DownSyncCalls.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/TokenCalls.h"
#include "sync/UpSyncCalls.h"

SyncController::SyncController(QObject *parent)
    : QObject(parent),
      m_tokens(new TokenCalls(this)),
      m_downSyncs(new DownSyncCalls(this)),
      m_upSyncs(new UpSyncCalls(this)),
      m_onlineOrders(new OnlineOrderCalls(this)),
      m_customers(new CustomerCalls(this)),
      m_backOffice(new BackOfficeCalls(this))
{
}

SyncController::~SyncController() = default;
