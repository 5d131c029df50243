#include "tables/TableDrop.h"

#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "platform/Get.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/NetworkUtil.h"

#include <QPointer>
#include <QStringList>
#include <QtDebug>

QString TableDrop::mergeQuestion(const QString &from, const QString &into)
{
    return QStringLiteral("Would you like to merge Order from ") + from + QStringLiteral(" into ") + into + QStringLiteral(" ?");
}

QString TableDrop::moveQuestion(const QString &from, const QString &into)
{
    return QStringLiteral("Would you like to move Order from ") + from + QStringLiteral(" into ") + into + QStringLiteral(" ?");
}

QString TableDrop::toggleQuestion(const TableModelObject &table)
{
    return (table.isActive() ? QStringLiteral("Do you want to De Activate ") : QStringLiteral("Do you want to activate ")) + table.name;
}

QCoro::Task<TableDrop::Outcome> TableDrop::drop(TableDataModel dragged, TableDataModel target, QObject *context)
{
    if (dragged.tickets.isEmpty()) co_return Outcome::Nothing;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return Outcome::Failed;
    QPointer<DatabaseController> alive(db);
    Outcome outcome = Outcome::Declined;
    if (!target.tickets.isEmpty()) {
        qDebug() << "Merge";
        const DisplayText question(mergeQuestion(dragged.table.name, target.table.name));
        const std::optional<bool> yes = co_await AlertBox::confirmAlert(context, question);
        if (yes.value_or(false) && alive) {
            QStringList sources;
            for (const TicketsObject &t : dragged.tickets) sources << t.ticketId;
            const QString into = target.tickets.first().ticketId;
            const bool merged = co_await TicketGate::mergeTickets(*db, into, sources);
            outcome = merged ? Outcome::Merged : Outcome::Failed;
        }
    } else {
        qDebug() << "Move";
        const DisplayText question(moveQuestion(dragged.table.name, target.table.name));
        const std::optional<bool> yes = co_await AlertBox::confirmAlert(context, question);
        if (yes.value_or(false) && alive) {
            // Only the first ticket moves, with its own type and guest count,
            // stamped and relayed so the cloud and the other terminals see the new table.
            const QString ticketId = dragged.tickets.first().ticketId;
            std::optional<TicketsObject> stored = co_await db->tickets().getTicketById(ticketId);
            if (!alive) co_return Outcome::Failed;
            const TicketsObject &ticket = stored ? *stored : dragged.tickets.first();
            const std::optional<qint64> tableId = target.table.id;
            co_await db->tickets().updateTicketTicketTypeAndTableIdAndSeatCount(ticket.guest, tableId, ticketId, ticket.ticketType);
            outcome = stored ? Outcome::Moved : Outcome::Failed;
        }
    }
    if (alive) co_await db->tickets().reloadTablePlanAwaited();
    co_return outcome;
}

QCoro::Task<bool> TableDrop::toggleActive(TableDataModel table, QObject *context)
{
    const DisplayText question(toggleQuestion(table.table));
    const std::optional<bool> yes = co_await AlertBox::confirmAlert(context, question);
    if (!yes.value_or(false)) co_return false;
    const QString status = table.table.toggledStatus();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    Json body = Json::object();
    body["id"] = table.table.id;
    body["status"] = status.toStdString();
    const QString url = Config::endPoint() + kEditStatusPath;
    // Answer, refusal or time-out: the spinner goes, and nothing else.
    const ApiResult<Json> answer = co_await NetworkUtil::post(url, std::move(body));
    loading->close();
    if (!answer.ok()) co_return false;
    const Json &reply = answer.value();
    if (!reply.is_object()) co_return false;
    const auto flag = reply.find("status");
    if (flag == reply.end() || !flag->is_boolean() || !flag->get<bool>()) co_return false;
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return false;
    QPointer<DatabaseController> alive(db);
    // The stored table, so a rename that came meanwhile is not undone.
    std::optional<TableModelObject> stored = co_await db->menu().getTableById(table.table.id);
    if (!alive) co_return false;
    TableModelObject record = stored ? *stored : table.table;
    record.status = status;
    co_await db->tickets().UpdateTable(std::move(record));
    co_return true;
}
