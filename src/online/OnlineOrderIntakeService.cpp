#include "online/OnlineOrderIntakeService.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "online/OnlineOrderController.h"
#include "online/OrderAlertCompletion.h"
#include "platform/Get.h"
#include "platform/SharedPreferences.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QCoro/QCoroSignal>
#include <QDebug>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace intake {
const QString kPending = QStringLiteral("PENDING");
const QString kNotUnseen = QStringLiteral("Online order %1 needs accepting: a product of it is not on this terminal");

// Logs name the channel and the order, never what the order holds.
QString channelName()
{
    return Pref::getPref(QStringLiteral("USER_ID"), QStringLiteral("0")) + QLatin1Char('_')
        + Pref::getPref(QStringLiteral("TERMINAL_ID"), QStringLiteral("0")) + QStringLiteral("ORDER_EMITTED");
}

QString textAt(const Json &object, const char *key)
{
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

int intSetting(const char *key, int whenNoNumber)
{
    bool ok = false;
    const int value = Pref::getPref(QString::fromLatin1(key), QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? value : whenNoNumber;
}

bool runsPendingCheck()
{
    switch (Config::flavor()) {
    case Flavor::KIOSK:
    case Flavor::KDS:
    case Flavor::HAND_HELD:
    case Flavor::TIME_CLOCK:
        return false;
    default:
        break;
    }
    const bool mainTerminal = intSetting("MAIN_TERMINAL", 0) == intSetting("TERMINAL_ID", 1);
    if (!mainTerminal && !Pref::getPrefBool(QStringLiteral("ONLINE_ORDER_PEDING_ALERT"), true)) return false;
    return !Pref::getPref(QStringLiteral("TOKEN"), QString()).isEmpty();
}

int positiveCount(const ApiResult<Json> &answer)
{
    if (!answer.ok() || !answer.value().is_object()) return 0;
    const auto it = answer.value().find("count");
    if (it == answer.value().end() || !it->is_number_integer()) return 0;
    const auto count = it->get<long long>();
    return count > 0 ? int(std::min<long long>(count, INT_MAX)) : 0;
}

// The list call answers a failed fetch as an empty list with the failure's status.
bool fetched(const ApiResult<std::vector<Json>> &rows) { return rows.ok() && rows.status() >= 200 && rows.status() < 300; }

QCoro::Task<ApiResult<std::vector<Json>>> todaysPending(SyncController &sync)
{
    const auto [start, end] = OnlineOrderController::todayBounds();
    return sync.onlineOrders().onlineOrder(kPending, OnlineOrderController::backendTime(start), OnlineOrderController::backendTime(end));
}

bool dialogOpen()
{
    auto *routes = Get::find<WindowRoutes>();
    return routes && routes->isDialogOpen();
}
}  // namespace intake

using namespace intake;

OnlineOrderIntakeService::OnlineOrderIntakeService(QObject *parent) : QObject(parent) {}

namespace intake {
class IntakeSeam : public OnlineOrderIntake {
public:
    explicit IntakeSeam(OnlineOrderIntakeService *s) : m_s(s) {}
    QCoro::Task<void> orderEmitted(Json data) override { return m_s->orderEmitted(std::move(data)); }
    void checkPendingOrder() override { m_s->checkPendingOrder(); }
    void reloadLists() override { m_s->reloadLists(); }

private:
    OnlineOrderIntakeService *m_s;
};
class NotificationsSeam : public OnlineOrderNotifications {
public:
    explicit NotificationsSeam(OnlineOrderIntakeService *s) : m_s(s) {}
    QCoro::Task<void> pushOnlineOrderNotification() override { return m_s->pushOnlineOrderNotification(); }

private:
    OnlineOrderIntakeService *m_s;
};
}  // namespace intake

OnlineOrderIntakeService *OnlineOrderIntakeService::registerIn()
{
    auto *intake = Get::put(new OnlineOrderIntakeService());
    // Registered after it, so the locator drops them first.
    Get::put<OnlineOrderIntake>(new IntakeSeam(intake));
    Get::put<OnlineOrderNotifications>(new NotificationsSeam(intake));
    return intake;
}

bool OnlineOrderIntakeService::acceptsAutomatically(const Json &order)
{
    QString type = textAt(order, "order_type");
    if (type.isEmpty()) type = QStringLiteral("dinein");
    const bool table = type == QLatin1String("dining");
    return table ? Pref::getPrefBool(QStringLiteral("AUTO_ACCEPT_TABLE_ORDER"), false)
                 : Pref::getPrefBool(QStringLiteral("AUTO_ACCEPT_ORDER"), false);
}

OnlineOrderPopups *OnlineOrderIntakeService::popups()
{
    auto *popups = Get::find<OnlineOrderPopups>();
    if (!popups && !m_noPopupsLogged) {
        m_noPopupsLogged = true;
        qInfo() << "online orders: no new-order pop-up or reminder on this terminal; the alert sound alone announces orders";
    }
    return popups;
}

void OnlineOrderIntakeService::announce(const Json &payload, bool ringing)
{
    if (!ringing)
        if (auto *sound = Get::find<AlertSound>()) sound->playNotification();
    if (!Pref::getPrefBool(QStringLiteral("SHOW_ELAPSED_ONLINE_ORDER_DIALOG"), true)) return;
    if (auto *shown = popups()) shown->openNewOrder(payload, nullptr);
}

void OnlineOrderIntakeService::keptPending(const QString &orderId, const OnlineOrderHelper::Converted &converted)
{
    QStringList products;
    for (qint64 id : converted.missingProducts) products << QString::number(id);
    qWarning().noquote() << "online order" << orderId << "not accepted automatically: products" << products.join(QLatin1Char(','))
                         << "are not on this terminal";
    const SnackBarAsk snack{.title = DisplayText(QStringLiteral("Error")), .message = DisplayText(kNotUnseen.arg(orderId))};
    spawn(DialogHost::current().ask(snack), QStringLiteral("OnlineOrderIntake.keptPending"));
}

QCoro::Task<void> OnlineOrderIntakeService::orderEmitted(Json payload)
{
    const QString channel = channelName();
    if (payload.is_string()) {
        // A status text on the order channel is no order.
        if (!QString::fromStdString(payload.get<std::string>()).contains(QLatin1String("ONLINE_ORDER_")))
            qWarning().noquote() << "online order event on" << channel << "dropped: a text, not an order";
        co_return;
    }
    const Json order = payload.is_object() ? payload.value("data", Json()) : Json();
    const QString orderId = textAt(order, "online_order_id");
    if (orderId.isEmpty()) {
        qWarning().noquote() << "online order event on" << channel << "dropped: key data.online_order_id is not a text";
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) {
        qWarning().noquote() << "online order" << orderId << "on" << channel << "dropped: no store";
        co_return;
    }
    QPointer<OnlineOrderIntakeService> self(this);
    if ((co_await db->tickets().getTicketByIdSync(orderId)).has_value()) co_return;  // on this terminal already
    if (!self) co_return;

    if (!acceptsAutomatically(order)) {
        announce(payload, false);
        co_return;
    }
    if (auto *sound = Get::find<AlertSound>()) sound->playNotification();
    // The event server's word alone books nothing: the order must be the back end's.
    std::optional<OnlineOrderHelper::Converted> listed = co_await listedOrder(orderId);
    if (!self) co_return;
    if (!listed) {
        announce(payload, true);
        co_return;
    }
    if (!listed->missingProducts.isEmpty()) {
        keptPending(orderId, *listed);
        announce(payload, true);
        co_return;
    }
    co_await acceptUnseen(std::move(listed->ticket));
}

QCoro::Task<std::optional<OnlineOrderHelper::Converted>> OnlineOrderIntakeService::listedOrder(QString orderId)
{
    auto *sync = Get::find<SyncController>();
    auto *db = Get::find<DatabaseController>();
    if (!sync || !db) {
        qWarning().noquote() << "online order" << orderId << "not accepted automatically: no back-end client";
        co_return std::nullopt;
    }
    const ApiResult<std::vector<Json>> rows = co_await todaysPending(*sync);
    if (!fetched(rows)) {
        qWarning().noquote() << "online order" << orderId << "not accepted automatically: the pending orders were not fetched";
        co_return std::nullopt;
    }
    const auto row = std::find_if(rows.value().begin(), rows.value().end(), [&](const Json &r) { return textAt(r, "order_id") == orderId; });
    if (row == rows.value().end()) {
        qWarning().noquote() << "online order" << orderId << "not accepted automatically: the back end does not list it as pending";
        co_return std::nullopt;
    }
    std::optional<online::OnlineOrderObject> read;
    try {
        read = online::OnlineOrderObject::fromJson(*row);
    } catch (const JsonConversionError &e) {
        qWarning().noquote() << "online order" << orderId << "not accepted automatically: its pending row does not read at key"
                             << QString::fromStdString(e.key());
        co_return std::nullopt;
    }
    if (read->orderData.online_order_id != orderId) {
        qWarning().noquote() << "online order" << orderId << "not accepted automatically: key orderData.online_order_id names another order";
        co_return std::nullopt;
    }
    co_return co_await OnlineOrderHelper(*db).processOnlineOrder(read->orderData, kPending);  // a failure is logged there
}

QCoro::Task<void> OnlineOrderIntakeService::acceptUnseen(TicketsObject ticket)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    auto opened = std::make_shared<OnlineOrderHelper::DialogLinks>();
    OnlineOrderHelper helper(*db);
    helper.recordDialogs(opened);
    const QList<OrderModel> lines = ticket.orders;
    co_await helper.acceptOrder(std::move(ticket), lines);
    // Closes what this acceptance left open, never a question that came from elsewhere.
    QPointer<OnlineOrderIntakeService> self(this);
    QTimer::singleShot(Timing::scaled(kFollowUp), Qt::PreciseTimer, this, [self, opened] {
        for (const std::shared_ptr<DialogLink> &link : *opened)
            if (link->isOpen()) link->close();
        if (auto *sound = Get::find<AlertSound>()) sound->stopNotification();
        if (self) Q_EMIT self->followedUp();
    });
}

void OnlineOrderIntakeService::reloadLists()
{
    if (auto *orders = Get::find<OnlineOrderController>()) orders->reload();
}

void OnlineOrderIntakeService::setPendingCount(int count)
{
    if (auto *state = Get::find<GlobalStateController>()) state->setPendingOrderCount(count);
}

void OnlineOrderIntakeService::checkPendingOrder() { spawn(pendingCheck(), QStringLiteral("OnlineOrderIntake.checkPendingOrder")); }

QCoro::Task<void> OnlineOrderIntakeService::pendingCheck()
{
    QPointer<OnlineOrderIntakeService> self(this);
    auto ended = qScopeGuard([self] {
        if (self) Q_EMIT self->pendingChecked();
    });
    if (!runsPendingCheck()) co_return;
    auto *sync = Get::find<SyncController>();
    if (!sync) {
        setPendingCount(0);
        co_return;
    }
    try {
        const int count = positiveCount(co_await sync->onlineOrders().getPendingOrderCount());
        if (!self) co_return;
        if (count == 0) {
            setPendingCount(0);
            co_return;
        }
        auto *navigation = Get::find<RootNavigation>();
        if (navigation && navigation->currentRouteName().contains(QLatin1String("OnlineOrderReminder")))
            if (auto *routes = Get::find<WindowRoutes>()) routes->closeOnce();
        if (!dialogOpen()) {
            setPendingCount(count);
            if (Pref::getPrefBool(QStringLiteral("AUTO_ACCEPT_ORDER"), false)) {
                co_await acceptPending();
                if (!self) co_return;
            } else if (Pref::getPrefBool(QStringLiteral("SHOW_ELAPSED_ONLINE_ORDER_DIALOG"), true) && popups()) {
                popups()->openReminder(count);
            } else if (auto *sound = Get::find<AlertSound>()) {
                sound->playNotificationSingle();
            }
        }
        if (auto *events = Get::find<EventController>(); events && !events->isConnected()) events->socket().connect();
    } catch (const std::exception &e) {
        qWarning().noquote() << "online order pending check failed:" << e.what();
        setPendingCount(0);
    }
}

QCoro::Task<void> OnlineOrderIntakeService::acceptPending()
{
    // Every acceptance's report runs the check again; one round at a time
    // keeps an order the back end still lists from being taken twice.
    if (m_acceptingPending) co_return;
    auto *sync = Get::find<SyncController>();
    auto *db = Get::find<DatabaseController>();
    if (!sync || !db) co_return;
    m_acceptingPending = true;
    QPointer<OnlineOrderIntakeService> self(this);
    auto done = qScopeGuard([self] {
        if (self) self->m_acceptingPending = false;
    });
    const ApiResult<std::vector<Json>> rows = co_await todaysPending(*sync);
    if (!self || !fetched(rows)) co_return;
    QList<OnlineOrderHelper::Converted> pending;
    for (std::size_t i = 0; i < rows.value().size(); ++i) {
        const Json &row = rows.value()[i];
        std::optional<online::OnlineOrderObject> read;
        try {
            read = online::OnlineOrderObject::fromJson(row);
        } catch (const JsonConversionError &e) {
            qWarning().noquote() << "online order pending row" << i << textAt(row, "order_id") << "skipped: key" << QString::fromStdString(e.key());
            continue;
        }
        std::optional<OnlineOrderHelper::Converted> converted = co_await OnlineOrderHelper(*db).processOnlineOrder(read->orderData, kPending);
        if (!self) co_return;
        if (converted) pending << std::move(*converted);
    }
    for (OnlineOrderHelper::Converted &order : pending) {
        const QString orderId = order.ticket.ticketId;
        if (!order.missingProducts.isEmpty()) {
            keptPending(orderId, order);
            continue;
        }
        if ((co_await db->tickets().getTicketByIdSync(orderId)).has_value()) continue;
        if (!self) co_return;
        const QList<OrderModel> lines = order.ticket.orders;
        co_await OnlineOrderHelper(*db).acceptOrder(std::move(order.ticket), lines);
        if (!self) co_return;
    }
    reloadLists();
}

QCoro::Task<void> OnlineOrderIntakeService::pushOnlineOrderNotification()
{
    SharedPreferences prefs;
    prefs.reload();
    const std::optional<QString> orderId = prefs.getString(QString::fromLatin1(kOrderIdKey));
    if (!orderId) co_return;
    auto *sync = Get::find<SyncController>();
    QPointer<OnlineOrderIntakeService> self(this);
    ApiResult<Json> response;
    if (sync) response = co_await sync->onlineOrders().getSingleOrder(*orderId);
    prefs.remove(QString::fromLatin1(kOrderIdKey));
    if (!self) co_return;
    if (!response.ok()) {
        qWarning().noquote() << "online order" << *orderId << "of the tapped notification not fetched";
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (db && !db->isDbReady()) co_await qCoro(db, &DatabaseController::isDbReadyChanged);
    if (!self) co_return;
    co_await showOverOrder(std::move(response).value());
}

QCoro::Task<void> OnlineOrderIntakeService::showOverOrder(Json response)
{
    Json order = response.is_object() ? response.value("data", Json()) : Json();
    const QString orderId = textAt(order, "online_order_id");
    if (orderId.isEmpty()) {
        qWarning().noquote() << "single online order answer dropped: key data.online_order_id is not a text";
        co_return;
    }
    if (order["data"].is_string()) {
        Json items = Json::parse(order["data"].get<std::string>(), nullptr, false);
        if (items.is_discarded()) {
            qWarning().noquote() << "online order" << orderId << "dropped: key data.data is not JSON";
            co_return;
        }
        order["data"] = std::move(items);
    }
    if (!acceptsAutomatically(order)) {
        if (auto *shown = popups()) shown->openNewOrder(Json{{"data", order}}, std::make_shared<OrderAlertCompletion>());
        co_return;
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    std::optional<online::OrderData> read;
    try {
        read = online::OrderData::fromJson(order);
    } catch (const JsonConversionError &e) {
        qWarning().noquote() << "online order" << orderId << "dropped: key" << QString::fromStdString(e.key()) << "does not read";
        co_return;
    }
    QPointer<OnlineOrderIntakeService> self(this);
    std::optional<OnlineOrderHelper::Converted> converted = co_await OnlineOrderHelper(*db).processOnlineOrder(*read, kPending);
    if (!self || !converted) co_return;
    if (!converted->missingProducts.isEmpty()) {
        keptPending(orderId, *converted);
        if (auto *shown = popups()) shown->openNewOrder(Json{{"data", order}}, std::make_shared<OrderAlertCompletion>());
        co_return;
    }
    co_await acceptUnseen(std::move(converted->ticket));
}
