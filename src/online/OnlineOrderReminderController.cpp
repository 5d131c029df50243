#include "online/OnlineOrderReminderController.h"

#include "online/OnlineOrderTexts.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/UiSeams.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QScopeGuard>
#include <QTimer>

OnlineOrderReminderController::OnlineOrderReminderController(int count, QObject *parent) : ScreenController(parent), m_count(count) {}

QString OnlineOrderReminderController::countText() const { return OnlineOrderTexts::reminderCount.arg(m_count); }

void OnlineOrderReminderController::opened()
{
    AlertSounds::playNotification();
    if (m_scheduled) return;
    m_scheduled = true;
    auto *timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("reminder.recheck"));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this] { spawn(checkForPendingOrderAfter5seconds(), QStringLiteral("recheck")); });
    timer->start(Timing::scaled(kRecheck));
}

void OnlineOrderReminderController::dismiss()
{
    AlertSounds::stopNotification();
    Q_EMIT closeRequested();
}

QCoro::Task<void> OnlineOrderReminderController::checkForPendingOrderAfter5seconds()
{
    const auto alive = this->alive();
    auto done = qScopeGuard([this, alive] {
        if (alive) Q_EMIT rechecked();
    });
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const ApiResult<Json> answer = co_await sync->onlineOrders().getPendingOrderCount();
    if (!alive || m_gone || !answer.ok()) co_return;
    const Json &reply = answer.value();
    if (!reply.is_object()) co_return;
    const auto count = reply.find("count");
    if (count == reply.end() || !count->is_number() || count->get<double>() != 0) co_return;
    AlertSounds::stopNotification();
    Q_EMIT closeRequested();
}
