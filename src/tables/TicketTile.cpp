#include "tables/TicketTile.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DatabaseHelper.h"
#include "platform/Clock.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/SnackBarAsk.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

namespace TicketTile {

QString getName(const QString &ticketType)
{
    QString name = ticketType;
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    name = name.toLower();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    name.replace(QStringLiteral("Dining"), QStringLiteral("Dine In"));
    return name;
}

QString tryParseDate(qint64 createAt)
{
    // The range of dates the back-end and the other terminals can read: 10^8 days either side of 1970.
    constexpr qint64 kLimitMs = 8'640'000'000'000'000;
    if (createAt > kLimitMs || createAt < -kLimitMs) return dateError;
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(createAt);
    if (!when.isValid()) return dateError;
    return DatePattern::format(when, u"hh:mm");
}

bool showsTable(const TicketsObject &ticket) { return ticket.ticketType == QStringLiteral("dining") || ticket.tableId.has_value(); }

void markReady(const QString &ticketId)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return;
    TicketGate::changeTicketStatus(*db, ticketId, QStringLiteral("ready"));
    DatabaseHelper::databaseEvents().post(UIUPDATEEVENT{});
    if (auto *sync = Get::find<SyncController>())
        spawn([](SyncController *sync, QString id) -> QCoro::Task<void> {
            const auto answer = co_await sync->onlineOrders().markOrderAsTakeOut(id);
            if (!answer) qInfo("markOrderAsTakeOut: %s", qPrintable(answer.error().message));
        }(sync, ticketId),
            QStringLiteral("TicketTile.markReady"));
}

void markCompleted(const QString &ticketId)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) return;
    TicketGate::changeTicketStatus(*db, ticketId, QStringLiteral("completed"));
    DatabaseHelper::databaseEvents().post(UIUPDATEEVENT{});
}

QString readyTimeText(const QTime &picked)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    const QDateTime local(today, QTime(picked.hour(), picked.minute()));
    return DateValue::fromEpochMs(local.toMSecsSinceEpoch(), true).toIso();
}

QCoro::Task<bool> updateReadyTimeTo(QString ticketId, QTime picked)
{
    auto *sync = Get::find<SyncController>();
    bool answered = false;
    if (sync) {
        const QString when = readyTimeText(picked);
        const auto answer = co_await sync->onlineOrders().updatePickupTime(ticketId, when);
        // An error status is no update either, whatever its body says.
        answered = answer.ok() && answer.status() >= 200 && answer.status() < 300;
    }
    SnackBarAsk snack{.title = alert, .message = answered ? timeUpdated : somethingWrong};
    if (!answered) snack.textColor = QColor::fromRgba(0xFFF44336);  // red
    co_await DialogHost::current().ask(snack);
    co_return answered;
}

}  // namespace TicketTile
