#include "state/GlobalStateController.h"

#include "sales/TicketsObject.h"
#include "store/TerminalObject.h"

#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "shell/GlobalStateControllerSeams.h"
#include "shell/Pref.h"
#include "shell/TextInputController.h"

#include <QDebug>
#include <QPointer>
#include <QTimer>

GlobalStateController::GlobalStateController() : m_ownText(new TextInputController(this))
{
    connect(Pref::notifier(), &PrefNotifier::staffIdWritten, this, &GlobalStateController::setStaffId);
}

GlobalStateController::~GlobalStateController() = default;

void GlobalStateController::onInit()
{
    listienForResponse();
    getCongigurationData();
    // After the current work, so the rest of start-up is not held by the head's servers.
    QTimer::singleShot(0, this, [this] { spawn(startClusterAndLocalSync(), QStringLiteral("GlobalStateController.onInit")); });
    // Read once: switching it later takes effect at the next start.
    if (Pref::getPrefBool(QStringLiteral("AutoReTryForkitchenPrint"))) {
        connect(startPeriodic(kKitchenRetry), &QTimer::timeout, this,
            [this] { spawn(CheckForUnprintedTickets(), QStringLiteral("GlobalStateController.CheckForUnprintedTickets")); });
    }
}

QCoro::Task<void> GlobalStateController::startClusterAndLocalSync()
{
    QPointer<GlobalStateController> self(this);
    if (Pref::getPrefBool(QStringLiteral("CLUSTER_HEAD"))) {
        if (auto *head = Get::find<ClusterHeadStart>()) {
            co_await head->initServer();
        } else {
            qInfo("CLUSTER_HEAD is on, but the cluster head's servers are not on this terminal");
        }
    }
    co_await Timing::sleep(kFirstLocalSync, self.data());
    if (!self) co_return;
    co_await self->loacSyncInit();
    if (!self) co_return;
    co_await self->tryConnectAgain();
}

QTimer *GlobalStateController::startPeriodic(std::chrono::milliseconds period)
{
    auto *timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(Timing::scaled(period));
    timer->start();
    return timer;
}

// --- theme, staff and simple shared state -----------------------------------------

void GlobalStateController::setStaffId(qint64 id)
{
    if (m_staffId == id) return;
    m_staffId = id;
    emit staffIdChanged(id);
}

void GlobalStateController::setPendingOrderCount(int count)
{
    if (m_pendingOrderCount == count) return;
    m_pendingOrderCount = count;
    emit pendingOrderCountChanged(count);
}

TextInputController *GlobalStateController::activeTextController() const
{
    return m_activeText ? m_activeText.data() : m_ownText;
}

void GlobalStateController::setActiveTextController(TextInputController *target) { m_activeText = target; }

void GlobalStateController::applyDark(bool dark)
{
    if (m_isDark == dark) return;
    m_isDark = dark;
    emit isDarkChanged(dark);
}

QCoro::Task<void> GlobalStateController::getTheme()
{
    applyDark(Pref::getPrefBool(QStringLiteral("DARK_THEME"), true));
    update();
    // The second read catches a setting written while the first one's screens were rebuilding.
    QTimer::singleShot(Timing::scaled(kSecondThemeRead), this, [this] {
        applyDark(Pref::getPrefBool(QStringLiteral("DARK_THEME"), true));
        update();
    });
    co_return;
}

QCoro::Task<void> GlobalStateController::setTheme(bool dark)
{
    QPointer<GlobalStateController> self(this);
    auto written = Pref::setPrefBool(QStringLiteral("DARK_THEME"), dark);
    applyDark(dark);
    co_await std::move(written);
    if (self) co_await self->getTheme();
}
