#include "online/OnlineOrderSettingsController.h"

#include "online/OnlineOrderController.h"
#include "online/OnlineSettingsPublish.h"
#include "platform/Get.h"
#include "shell/Pref.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/SyncController.h"

#include <QDebug>

const QList<SettingsRow> &OnlineOrderSettingsController::settingRows()
{
    static const QList<SettingsRow> rows = {
        SettingsRow::switchRow(deliveryRow, "Enable Delivery", ""),
        SettingsRow::switchRow(autoAcceptRow, "Auto Accept Online Orders", "AUTO_ACCEPT_ORDER"),
        SettingsRow::switchRow(tableAcceptRow, "Auto Accept Tableside Orders", "AUTO_ACCEPT_TABLE_ORDER"),
        SettingsRow::switchRow(acceptPromptRow, "Ask Time Prompt on order accept", "ONLINE_ORDER_ACCEPT_PROMPT"),
        SettingsRow::switchRow(kitchenPrinterRow, "Online Order on kitchen printer", "PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER"),
        SettingsRow::switchRow(reverseSortRow, "Reverse Order Sorting", "REVERSE_ORDER_SORTING"),
    };
    return rows;
}

OnlineOrderSettingsController::OnlineOrderSettingsController(QObject *parent)
    : SettingsRowsController(settingRows(), parent), m_autoAccept(Pref::getPrefBool(QStringLiteral("AUTO_ACCEPT_ORDER"), false))
{
}

bool OnlineOrderSettingsController::isOn(const SettingsRow &row) const
{
    switch (row.number) {
    case deliveryRow: return m_delivery;
    case autoAcceptRow: return m_autoAccept;
    case acceptPromptRow: return m_acceptPrompt;
    case kitchenPrinterRow: return m_kitchenPrinter;
    default: return SettingsRowsController::isOn(row);
    }
}

QCoro::Task<void> OnlineOrderSettingsController::loadData()
{
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return;
    const auto alive = this->alive();
    const ApiResult<OnlineOrderMeta> meta = co_await sync->onlineOrders().onlineOrderMeta();
    if (!alive) co_return;
    if (!meta.ok()) {
        qWarning() << "online order settings not read, page closed:" << meta.error().message;
        Q_EMIT closeRequested();
        co_return;
    }
    const online::Data &data = meta->data;
    // A flag the back-end leaves out counts as on.
    m_delivery = data.delivery.value_or(1) != 0;
    m_pickup = data.pickup.value_or(1) != 0;
    m_active = data.online_order_active.value_or(1) != 0;
    m_pickupBuffer = data.pickup_buffer_time.value_or(5);
    m_deliveryBuffer = data.delivery_buffer_time.value_or(5);
    m_acceptPrompt = Pref::getPrefBool(QStringLiteral("ONLINE_ORDER_ACCEPT_PROMPT"), false);
    m_kitchenPrinter = Pref::getPrefBool(QStringLiteral("PRINT_ONLINE_ORDER_ON_KITCHEN_PRINTER"), false);
    m_loaded = true;
    notifyChanged();
}

Json OnlineOrderSettingsController::metaBody() const
{
    Json body = Json::object();
    body["pickup"] = m_pickup ? 1 : 0;
    body["delivery"] = m_delivery ? 1 : 0;
    body["online_order_active"] = m_active ? 1 : 0;
    body["pickup_buffer_time"] = m_pickupBuffer;
    body["delivery_buffer_time"] = m_deliveryBuffer;
    return body;
}

QCoro::Task<bool> OnlineOrderSettingsController::setData()
{
    auto *sync = Get::find<SyncController>();
    // Before the venue's settings were read, sending the page's defaults would overwrite them.
    if (!sync || !m_loaded) co_return false;
    const ApiResult<Json> answer = co_await sync->onlineOrders().updateOnlineOrderMeta(metaBody());
    const bool taken = OnlineSettingsPublish::taken(answer);
    if (!taken) qWarning() << "online order settings not sent:" << answer.status();
    co_return taken;
}

QCoro::Task<bool> OnlineOrderSettingsController::toggle(int number, bool position)
{
    const SettingsRow *found = row(number);
    if (!found) co_return false;
    const auto alive = this->alive();
    if (number == deliveryRow) {
        const bool before = m_delivery;
        m_delivery = position;
        notifyChanged();
        const bool taken = co_await setData();
        if (!alive) co_return false;
        if (taken) co_return true;
        m_delivery = before;
        notifyChanged();
        co_await OnlineSettingsPublish::tryLater();
        co_return false;
    }
    const QString key = found->key;
    co_await Pref::setPrefBool(key, position);
    if (!alive) co_return true;
    if (number == autoAcceptRow) m_autoAccept = position;
    if (number == acceptPromptRow) m_acceptPrompt = position;
    if (number == kitchenPrinterRow) m_kitchenPrinter = position;
    notifyChanged();
    if (number == reverseSortRow)
        if (auto *orders = Get::find<OnlineOrderController>()) spawn(orders->loadData(), QStringLiteral("loadData"));
    // The terminal setting stays whatever the back-end answers.
    spawn(setData(), QStringLiteral("setData"));
    co_return true;
}
