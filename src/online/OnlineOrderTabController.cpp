#include "online/OnlineOrderTabController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderHelper.h"
#include "online/OnlineOrderRecords.h"
#include "online/OnlineOrderTexts.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "shell/DialogLink.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "state/KovraController.h"
#include "store/RecordJson.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QDebug>

namespace {
const QString kPending = QStringLiteral("PENDING");
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
}  // namespace

const QStringList &OnlineOrderTabController::statuses()
{
    static const QStringList all{QStringLiteral("ACCEPTED"), kPending, QStringLiteral("REJECTED"), QStringLiteral("PROCESSING")};
    return all;
}

OnlineOrderTabController::Buttons OnlineOrderTabController::buttonsFor(const TicketsObject &ticket)
{
    Buttons b;
    const QString status = ticket.onlineOrderStatus.value_or(QString());
    if (status == kPending) b.accept = b.reject = true;
    if (status == u"PROCESSING") b.stripe = true;
    if (status == u"ACCEPTED") b.reprintKitchen = b.reprintBill = true;
    return b;
}

QString OnlineOrderTabController::dayText(const QDate &day)
{
    return QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

OnlineOrderTabController::OnlineOrderTabController(QObject *parent) : ScreenController(parent)
{
    const QDate today = QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date();
    m_from = QDateTime(today, QTime(0, 0)).toString(kTimeFormat);
    m_to = QDateTime(today, QTime(23, 59, 59)).toString(kTimeFormat);
}

const TicketsObject *OnlineOrderTabController::selectedTicket() const
{
    if (!m_selected || *m_selected < 0 || *m_selected >= m_tickets.size()) return nullptr;
    return &m_tickets.at(*m_selected);
}

QString OnlineOrderTabController::emptyText() const
{
    return QStringLiteral("You have no ") + m_status.toLower() + QStringLiteral(" Orders");
}

QCoro::Task<void> OnlineOrderTabController::loadData()
{
    auto *sync = Get::find<SyncController>();
    auto *db = Get::find<DatabaseController>();
    if (!sync || !db) co_return;
    const auto alive = this->alive();
    const int load = ++m_load;
    m_tickets.clear();
    m_selected.reset();
    notifyChanged();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    const QString status = m_status;
    const ApiResult<std::vector<Json>> rows = co_await sync->onlineOrders().onlineOrder(status, m_from, m_to);
    loading->close();
    if (!alive || load != m_load) co_return;
    if (!rows.ok()) qWarning() << "online orders" << status << "not read:" << rows.error().message;
    QList<TicketsObject> tickets;
    const std::vector<Json> records = rows.valueOr({});
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::optional<online::OnlineOrderObject> record;
        try {
            record = online::OnlineOrderObject::fromJson(records[i]);
        } catch (const JsonConversionError &e) {
            qWarning().noquote() << "online orders" << status << "row" << i << "left out: key" << QString::fromStdString(e.key());
            continue;
        }
        // Converted as the pop-up and the lists convert, so that accepting it
        // here stores the same ticket and payment.
        const QString serverStatus = record->order_status.isEmpty() ? status : record->order_status;
        std::optional<OnlineOrderHelper::Converted> converted =
            co_await OnlineOrderHelper(*db).processOnlineOrder(record->orderData, serverStatus);
        if (!alive || load != m_load) co_return;
        if (!converted) continue;  // logged by the conversion
        converted->ticket.isSync.reset();
        if (record->uber_order) converted->ticket.uber_order = true;
        tickets << std::move(converted->ticket);
    }
    m_tickets = std::move(tickets);
    // The last of the reply is the one shown.
    if (!m_tickets.isEmpty()) m_selected = int(m_tickets.size()) - 1;
    notifyChanged();
}

QCoro::Task<void> OnlineOrderTabController::setStatus(QString status)
{
    if (!statuses().contains(status)) co_return;
    m_status = std::move(status);
    co_await loadData();
}

QCoro::Task<void> OnlineOrderTabController::setFrom(QDate day)
{
    if (!day.isValid()) co_return;
    m_from = dayText(day);
    co_await loadData();
}

QCoro::Task<void> OnlineOrderTabController::setTo(QDate day)
{
    if (!day.isValid()) co_return;
    m_to = dayText(day);
    co_await loadData();
}

void OnlineOrderTabController::ticketClicked(int index)
{
    if (index < 0 || index >= m_tickets.size()) return;
    m_selected = index;
    notifyChanged();
}

QCoro::Task<void> OnlineOrderTabController::accept()
{
    const TicketsObject *selected = selectedTicket();
    auto *db = Get::find<DatabaseController>();
    if (!selected || !db || !buttonsFor(*selected).accept) co_return;
    if (m_accepting.contains(selected->ticketId)) co_return;
    const TicketsObject ticket = *selected;
    const auto alive = this->alive();
    m_accepting.insert(ticket.ticketId);
    notifyChanged();
    const QList<OrderModel> lines = ticket.orders;
    const OnlineOrderHelper::Acceptance outcome = co_await OnlineOrderHelper(*db).acceptOrder(ticket, lines);
    if (!alive) co_return;
    m_accepting.remove(ticket.ticketId);
    // Still pending after a failure staff were told of: the screen stays.
    if (OnlineOrderHelper::taken(outcome))
        Q_EMIT closeRequested();
    else
        notifyChanged();
}

QCoro::Task<void> OnlineOrderTabController::reject()
{
    const TicketsObject *selected = selectedTicket();
    auto *sync = Get::find<SyncController>();
    if (!selected || !sync) co_return;
    const QString id = selected->ticketId;
    const bool uber = selected->uber_order.value_or(false);
    const auto alive = this->alive();
    const std::optional<QString> reason = co_await online::askRejectReason();
    // Closed without a reason: nothing is rejected, the platform's orders neither.
    if (!reason || !alive) co_return;
    co_await OnlineOrderHelper::sendRejection(id, uber, *reason);
    if (alive) Q_EMIT closeRequested();
}

QCoro::Task<void> OnlineOrderTabController::checkStripe()
{
    const TicketsObject *selected = selectedTicket();
    auto *sync = Get::find<SyncController>();
    if (!selected || !sync) co_return;
    const QString id = selected->ticketId;
    const auto alive = this->alive();
    (void)co_await sync->onlineOrders().recheckStripePaymentStatus(id);
    if (alive) Q_EMIT closeRequested();
}

void OnlineOrderTabController::reprintKitchen()
{
    const TicketsObject *selected = selectedTicket();
    auto *print = Get::find<PrintService>();
    if (!selected || !print) return;
    KitchenPrintOptions options;
    options.fromOnlineOrder = true;
    options.askedByStaff = true;
    spawn(print->printToKitchen(selected->ticketId, std::move(options)), QStringLiteral("reprintKitchen"));
}

QCoro::Task<void> OnlineOrderTabController::reprintBill()
{
    const TicketsObject *selected = selectedTicket();
    auto *print = Get::find<PrintService>();
    auto *db = Get::find<DatabaseController>();
    if (!selected || !print || !db) co_return;
    const QString id = selected->ticketId;
    std::optional<TicketsObject> stored = co_await db->tickets().getTicketByIdSync(id);
    if (!stored) {
        qInfo().noquote() << "online order" << id << "not in the store: no bill printed";
        co_return;
    }
    const std::optional<PrinterObject> anyPrinter;
    co_await print->printToPrinter(std::move(*stored), anyPrinter);
}

QCoro::Task<void> OnlineOrderTabController::onlineOrderSettings()
{
    if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(OnlineOrderTexts::settingsRoute);
}
