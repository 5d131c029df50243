#include "online/OnlineOrderPaneController.h"

#include "cart/TicketGate.h"
#include "catalogue/ComboObject.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderController.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderTexts.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "sales/Totals.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/PrintService.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QDebug>

namespace order_pane {
const QString kPanePending = QStringLiteral("PENDING");
const QString kPaneRejected = QStringLiteral("REJECTED");

QString paneWhole(double value) { return QString::number(qint64(value)); }

void paneReload()
{
    if (auto *orders = Get::find<OnlineOrderController>()) spawn(orders->loadFromTable(), QStringLiteral("OnlineOrderPane.reload"));
}
}  // namespace order_pane

using namespace order_pane;

OnlineOrderPaneController::OnlineOrderPaneController(TicketsObject ticket, QObject *parent)
    : ScreenController(parent), m_ticket(std::move(ticket))
{
}

OnlineOrderPaneController::Actions OnlineOrderPaneController::actionsFor(const TicketsObject &t)
{
    const QString server = t.onlineOrderStatus.value_or(QString());
    const bool fromBackend = server == kPanePending || server == kPaneRejected;
    Actions a;
    a.accept = fromBackend;
    a.reject = fromBackend && server != kPaneRejected;
    if (t.createAt > 100 && !fromBackend) {
        const QString state = t.order_state.value_or(QString());
        a.reprint = true;
        a.pay = t.ticketStatus == QLatin1String("UNPAID");
        a.ready = state.isEmpty();
        a.completed = state == QLatin1String("ready");
    }
    return a;
}

QList<OnlineOrderPaneController::HeaderRow> OnlineOrderPaneController::headerRows(const TicketsObject &t)
{
    QList<HeaderRow> rows;
    rows << HeaderRow{OnlineOrderTexts::invoiceNumber, t.ticketId};
    if (t.tableId) rows << HeaderRow{OnlineOrderTexts::table, QString(), true, true};
    rows << HeaderRow{OnlineOrderTexts::paymentStatus, t.ticketStatus.value_or(QStringLiteral("-"))};
    rows << HeaderRow{OnlineOrderTexts::ticketType, t.ticketType};
    rows << HeaderRow{OnlineOrderTexts::scheduleType, t.deliveryType.value_or(QStringLiteral("-"))};
    const qint64 due = t.deliveryTime.value_or(0);
    if (due != 0)
        rows << HeaderRow{OnlineOrderTexts::deliveryTime, DatePattern::format(due, u"dd MM yyy @ hh:mm")};
    else
        rows << HeaderRow{OnlineOrderTexts::deliveryTime, QString(), false};
    rows << HeaderRow{OnlineOrderTexts::total, utils::fixed2(utils::ticketPrice(t, t.orders))};
    rows << HeaderRow{OnlineOrderTexts::notes, t.co_ref_note.value_or(QString()), false};
    return rows;
}

QString OnlineOrderPaneController::lineCount(const OrderModel &line) { return paneWhole(line.count); }

QStringList OnlineOrderPaneController::lineDetails(const OrderModel &line)
{
    QStringList out;
    if (line.size && !line.size->isEmpty()) out << QStringLiteral("  ") + *line.size;
    if (line.kitchenNote && !line.kitchenNote->isEmpty()) out << QStringLiteral("  ") + *line.kitchenNote;
    for (const ModifierModel &m : line.modifiers)
        out << QStringLiteral("   -> ") + m.name + QStringLiteral(" X ") + QString::number(m.quantity) + QStringLiteral("  ")
                + Config::currency() + utils::fixed2(m.price);
    return out;
}

QString OnlineOrderPaneController::lineAmount(const OrderModel &line)
{
    return Config::currency() + QLatin1Char(' ') + utils::fixed2(line.tempRate * line.count);
}

QString OnlineOrderPaneController::comboName(const OrderModel &line)
{
    auto *db = Get::find<DatabaseController>();
    if (!db || !line.comboId) return {};
    const std::optional<ComboObject> combo = db->menu().comboCoreSingle(line.comboId);
    return combo ? combo->comboName : QString();
}

void OnlineOrderPaneController::close() { Q_EMIT closeRequested(); }

QCoro::Task<void> OnlineOrderPaneController::accept()
{
    const auto alive = this->alive();
    TicketsObject ticket = m_ticket;
    if (ticket.onlineOrderStatus == kPaneRejected) {
        const ConfirmAlertAsk ask{.message = DisplayText(OnlineOrderTexts::acceptRejected)};
        const std::optional<bool> sure = co_await DialogHost::current().ask(ask);
        if (!sure.value_or(false)) co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QList<OrderModel> lines = ticket.orders;
    const OnlineOrderHelper::Acceptance outcome = co_await OnlineOrderHelper(*db).acceptOrder(std::move(ticket), lines);
    // Still pending after a failure staff were told of: the pane stays.
    if (alive && OnlineOrderHelper::taken(outcome)) close();
}

QCoro::Task<void> OnlineOrderPaneController::reject()
{
    const auto alive = this->alive();
    const QString id = m_ticket.ticketId;
    const std::optional<QString> reason = co_await online::askRejectReason();
    if (!reason) co_return;  // closed beside it: nothing is sent, the pane stays
    // The platform's orders too: here the status update rejects every order.
    if (auto *sync = Get::find<SyncController>()) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(Clock::nowMs());
        co_await sync->onlineOrders().acceptRejectOnlineOrder(kPaneRejected, id, *reason, QString(), now);
    }
    if (alive) close();
}

void OnlineOrderPaneController::reprintKitchen()
{
    auto *print = Get::find<PrintService>();
    if (!print) {
        qWarning().noquote() << "online order" << m_ticket.ticketId << "not reprinted: no print service";
        return;
    }
    KitchenPrintOptions options;
    options.fromOnlineOrder = true;
    options.askedByStaff = true;
    spawn(print->printToKitchen(m_ticket.ticketId, std::move(options)), QStringLiteral("reprintKitchen"));
}

QCoro::Task<void> OnlineOrderPaneController::markReady()
{
    const auto alive = this->alive();
    const QString id = m_ticket.ticketId;
    if (auto *db = Get::find<DatabaseController>()) TicketGate::changeTicketStatus(*db, id, QStringLiteral("ready"));
    if (auto *sync = Get::find<SyncController>()) {
        co_await sync->onlineOrders().sendOrderReadyPush(id);
        if (auto *again = Get::find<SyncController>()) spawn(again->onlineOrders().markOrderAsTakeOut(id), QStringLiteral("OnlineOrderPane.takeOut"));
    }
    paneReload();
    if (alive) close();
}

void OnlineOrderPaneController::markCompleted()
{
    if (auto *db = Get::find<DatabaseController>()) TicketGate::changeTicketStatus(*db, m_ticket.ticketId, QStringLiteral("completed"));
    paneReload();
    close();
}
