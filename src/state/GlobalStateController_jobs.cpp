// The update check and the unprinted kitchen tickets.
#include "sales/TicketsObject.h"
#include "state/GlobalStateController.h"
#include "store/TerminalObject.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "platform/Get.h"
#include "shell/GlobalStateControllerSeams.h"

#include <QDebug>
#include <QPointer>

void GlobalStateController::initializeUpdateCenter()
{
    auto *factory = Get::find<UpdateCheckerFactory>();
    if (!factory) {
        static bool logged = false;
        if (!logged) qInfo("the update check is not on this terminal");
        logged = true;
        return;
    }
    m_updateCenter = factory->createUpdateCenter(QStringLiteral("@drawable/new_logo"));
}

QCoro::Task<void> GlobalStateController::checkUpdate()
{
    if (!m_updateCenter) initializeUpdateCenter();
    if (!m_updateCenter) co_return;
    // The answer is the device tools' to show; the state only starts the check.
    co_await m_updateCenter->check();
}

QCoro::Task<void> GlobalStateController::CheckForUnprintedTickets()
{
    QPointer<GlobalStateController> self(this);
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::vector<std::optional<TicketsObject>> tickets = co_await db->upkeep().getUnPrintedOrders();
    if (!self) co_return;
    self->m_unprintedTickets = std::move(tickets);
    emit self->unprintedTicketsChanged();
    self->update();
}
