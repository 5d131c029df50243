#include "online/OnlineOrderAlertController.h"

#include "data/DatabaseController.h"
#include "online/OnlineOrderAsks.h"
#include "online/OnlineOrderTexts.h"
#include "online/OrderAlertCompletion.h"
#include "platform/Clock.h"
#include "platform/DateValue.h"
#include "platform/Get.h"
#include "sales/Totals.h"
#include "shell/DatePattern.h"
#include "shell/UiSeams.h"
#include "sync/SyncController.h"

#include <QCoro/QCoroSignal>
#include <QDebug>

namespace order_alert {
const QString kAlertPending = QStringLiteral("PENDING");

bool alertHas(const Json &order, const char *key)
{
    if (!order.is_object()) return false;
    const auto it = order.find(key);
    return it != order.end() && !it->is_null();
}

QString alertText(const Json &order, const char *key)
{
    if (!alertHas(order, key)) return {};
    const Json &v = order.at(key);
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::fromStdString(v.dump());
}

QString alertDueTime(const Json &order, qint64 nowMs)
{
    qint64 at = nowMs;
    if (alertHas(order, "deliver_time") && order.at("deliver_time").is_string()) {
        const QString text = QString::fromStdString(order.at("deliver_time").get<std::string>());
        if (const std::optional<DateValue> read = DateValue::parseIso(text)) at = read->epochMs();
    }
    return DatePattern::format(at, u"dd-MM-yy hh:mm aa");
}
}  // namespace order_alert

using namespace order_alert;

OnlineOrderAlertController::OnlineOrderAlertController(Json payload, std::shared_ptr<OrderAlertCompletion> completion, QObject *parent)
    : ScreenController(parent), m_completion(std::move(completion))
{
    if (payload.is_object() && payload.contains("data")) m_order = payload.at("data");
}

OnlineOrderAlertController::~OnlineOrderAlertController() { gone(); }

QString OnlineOrderAlertController::orderDescription(const Json &order)
{
    const bool typeIsText = alertHas(order, "order_type") && order.at("order_type").is_string();
    const QString type = alertText(order, "order_type");
    if (typeIsText && type == QLatin1String("dining")) return OnlineOrderTexts::tableSideHeading;
    if (type.toLower().contains(QLatin1String("booking"))) return OnlineOrderTexts::prebookingHeading;
    QString who = OnlineOrderTexts::online;
    if (!alertHas(order, "customer_name"))
        who = OnlineOrderTexts::tableside;
    else if (isUber(order))
        who = OnlineOrderTexts::uber;
    return OnlineOrderTexts::newHeading.arg(who);
}

QString OnlineOrderAlertController::getOrderType(const Json &order, qint64 nowMs)
{
    const QString type = alertText(order, "order_type").toLower();
    if (type.contains(QLatin1String("delivery"))) return OnlineOrderTexts::deliveryAt + alertDueTime(order, nowMs);
    if (type.contains(QLatin1String("takeout")) || type.contains(QLatin1String("pickup")))
        return OnlineOrderTexts::takeoutAt + alertDueTime(order, nowMs);
    if (type.contains(QLatin1String("booking"))) return OnlineOrderTexts::prebookingAt + alertDueTime(order, nowMs);
    return OnlineOrderTexts::onlineOrder;
}

QString OnlineOrderAlertController::fromText(const Json &order)
{
    return alertHas(order, "customer_name") ? alertText(order, "customer_name") : OnlineOrderTexts::tableSideCustomer;
}

QString OnlineOrderAlertController::deliveryTypeText(const Json &order) { return alertText(order, "delivery_type"); }

int OnlineOrderAlertController::totalItems(const Json &order)
{
    return alertHas(order, "data") && order.at("data").is_array() ? int(order.at("data").size()) : 0;
}

bool OnlineOrderAlertController::isUber(const Json &order)
{
    return alertHas(order, "uber_order") && order.at("uber_order").is_boolean() && order.at("uber_order").get<bool>();
}

QString OnlineOrderAlertController::orderId() const
{
    return alertHas(m_order, "online_order_id") && m_order.at("online_order_id").is_string()
        ? QString::fromStdString(m_order.at("online_order_id").get<std::string>())
        : QString();
}

void OnlineOrderAlertController::opened()
{
    AlertSounds::playNotification();
    if (!m_started) spawn(convertOnce(), QStringLiteral("price"));
}

void OnlineOrderAlertController::gone()
{
    if (m_gone) return;
    m_gone = true;
    stopSound();
}

void OnlineOrderAlertController::stopSound() { AlertSounds::stopNotification(); }

void OnlineOrderAlertController::complete()
{
    if (m_completion) m_completion->complete(true);
}

QCoro::Task<void> OnlineOrderAlertController::convertOnce()
{
    m_started = true;
    const auto alive = this->alive();
    std::optional<online::OrderData> read;
    try {
        read = online::OrderData::fromJson(m_order);
    } catch (const JsonConversionError &e) {
        qWarning().noquote() << "online order" << orderId() << "shown without a total: key" << QString::fromStdString(e.key())
                             << "does not read";
    }
    auto *db = Get::find<DatabaseController>();
    if (read && db) {
        std::optional<OnlineOrderHelper::Converted> c = co_await OnlineOrderHelper(*db).processOnlineOrder(std::move(*read), kAlertPending);
        if (!alive) co_return;
        if (c) {
            m_ticket = std::move(c->ticket);
            m_price = utils::fixed2(utils::ticketPrice(*m_ticket, m_ticket->orders));
        }
    }
    m_done = true;
    notifyChanged();
    Q_EMIT converted();
}

QCoro::Task<std::optional<TicketsObject>> OnlineOrderAlertController::getPrice()
{
    const auto alive = this->alive();
    if (!m_started)
        co_await convertOnce();
    else if (!m_done)
        co_await qCoro(this, &OnlineOrderAlertController::converted);
    if (!alive) co_return std::nullopt;
    // A copy made here: QCoro's co_return moves from a plain member, and a
    // second Accept after a failed one needs the ticket still.
    std::optional<TicketsObject> copy = m_ticket;
    co_return copy;
}

QCoro::Task<std::optional<TicketsObject>> OnlineOrderAlertController::viewOrder()
{
    stopSound();
    const auto alive = this->alive();
    std::optional<TicketsObject> ticket = co_await getPrice();
    if (!alive) co_return std::nullopt;
    Q_EMIT closeRequested();
    complete();
    co_return ticket;
}

QCoro::Task<void> OnlineOrderAlertController::acceptOrder()
{
    stopSound();
    const auto alive = this->alive();
    const std::shared_ptr<OrderAlertCompletion> completion = m_completion;
    std::optional<TicketsObject> ticket = co_await getPrice();
    if (!alive || !ticket) co_return;  // one that cannot be a ticket was logged when it opened
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const QList<OrderModel> lines = ticket->orders;
    const OnlineOrderHelper::Acceptance outcome = co_await OnlineOrderHelper(*db).acceptOrder(std::move(*ticket), lines);
    // A failed acceptance was told to staff; the order is still pending and
    // its pop-up stays for another try.
    if (!OnlineOrderHelper::taken(outcome)) co_return;
    if (alive) Q_EMIT closeRequested();
    if (completion) completion->complete(true);
}

QCoro::Task<void> OnlineOrderAlertController::reject()
{
    complete();
    stopSound();
    const auto alive = this->alive();
    const QString id = orderId();
    const bool uber = isUber(m_order);
    const std::optional<QString> reason = co_await online::askRejectReason();
    // Tapping beside the reason dialog is how staff think again: nothing is
    // rejected, the platform's orders included.
    if (!reason) co_return;
    auto *sync = Get::find<SyncController>();
    if (id.isEmpty() || !sync) {
        qWarning().noquote() << "online order not rejected: the order alertHas no id or there is no back-end client";
        co_return;
    }
    co_await OnlineOrderHelper::sendRejection(id, uber, *reason);
    if (alive) Q_EMIT closeRequested();
}
