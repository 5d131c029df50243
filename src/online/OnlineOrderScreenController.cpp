#include "online/OnlineOrderScreenController.h"

#include "online/OnlineOrderController.h"
#include "online/OnlineOrderTexts.h"
#include "online/OnlineSettingsPublish.h"
#include "platform/Get.h"
#include "shell/Config.h"
#include "shell/DialogLink.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/ShellTexts.h"
#include "shell/dialogs.h"
#include "state/KovraController.h"
#include "sync/OnlineOrderCalls.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"
#include "tables/TablePlanTexts.h"

#include <QDebug>
#include <QUrl>

namespace {
const QList<TicketsObject> kNone;
}

const QList<OnlineOrderScreenController::Tab> &OnlineOrderScreenController::tabs()
{
    static const QList<Tab> all = {
        {QStringLiteral("pending"), QStringLiteral("PENDING")},
        {QStringLiteral("accepted"), QStringLiteral("ACCEPTED")},
        {QStringLiteral("ready"), QStringLiteral("READY")},
        {QStringLiteral("completed"), QStringLiteral("COMPLETED")},
        {QStringLiteral("rejected"), QStringLiteral("REJECTED")},
    };
    return all;
}

const QList<int> &OnlineOrderScreenController::choices()
{
    static const QList<int> all = [] {
        QList<int> out{0};
        for (int m = 5; m <= 2000; m += 5) out << m;
        return out;
    }();
    return all;
}

QList<int> OnlineOrderScreenController::choicesWith(int current)
{
    QList<int> out = choices();
    if (out.contains(current)) return out;
    const auto at = std::lower_bound(out.begin(), out.end(), current);
    out.insert(at, current);
    return out;
}

OnlineOrderScreenController::OnlineOrderScreenController(Registered registered, QObject *parent)
    : ScreenController(parent), m_registered(std::move(registered)), m_orders(Get::find<OnlineOrderController>())
{
    if (m_orders) connect(m_orders, &OnlineOrderController::updated, this, &OnlineOrderScreenController::notifyChanged);
}

QCoro::Task<void> OnlineOrderScreenController::open()
{
    const auto alive = this->alive();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    if (OnlineOrderController *orders = m_orders) {
        co_await orders->loadData();
        spawn(orders->loadFromTable(), QStringLiteral("loadFromTable"));
    }
    if (!alive) {
        loading->close();
        co_return;
    }
    auto *sync = Get::find<SyncController>();
    ApiResult<OnlineOrderMeta> meta = ApiError{ApiError::Kind::NotConfigured, 0, QStringLiteral("no sync controller")};
    if (sync) meta = co_await sync->onlineOrders().onlineOrderMeta();
    loading->close();
    if (!alive) co_return;
    if (meta.ok()) {
        const online::Data &d = meta->data;
        // A flag the back-end leaves out counts as on.
        m_active = d.online_order_active.value_or(1) != 0;
        m_delivery = d.delivery.value_or(1) != 0;
        m_pickup = d.pickup.value_or(1) != 0;
        if (d.delivery_buffer_time) m_deliveryBuffer = int(*d.delivery_buffer_time);
        if (d.pickup_buffer_time) m_pickupBuffer = int(*d.pickup_buffer_time);
        if (d.kiosk_buffer_time) m_kioskBuffer = int(*d.kiosk_buffer_time);
        m_loaded = true;
    } else {
        qWarning() << "online order settings not read; changes wait for the next opening:" << meta.error().message;
    }
    notifyChanged();
}

void OnlineOrderScreenController::selectTab(int index)
{
    if (index < 0 || index >= tabs().size() || index == m_tab) return;
    m_tab = index;
    notifyChanged();
}

const QList<TicketsObject> &OnlineOrderScreenController::list(int tab) const
{
    if (!m_orders) return kNone;
    switch (tab) {
    case 0: return m_orders->pendingOrders();
    case 1: return m_orders->acceptedOrders();
    case 2: return m_orders->readyOrders();
    case 3: return m_orders->completedOrders();
    case 4: return m_orders->rejectedOrders();
    default: return kNone;
    }
}

int OnlineOrderScreenController::buffer(Buffer which) const
{
    switch (which) {
    case Buffer::Delivery: return m_deliveryBuffer;
    case Buffer::Pickup: return m_pickupBuffer;
    case Buffer::Kiosk: return m_kioskBuffer;
    }
    return 0;
}

bool OnlineOrderScreenController::wideStatusShown() const
{
    return Pref::getPrefBool(QStringLiteral("ONLINE_ORDER_STATUS_CONTROL"), false);
}

bool OnlineOrderScreenController::kioskBufferShown() const
{
    return Pref::getPrefBool(QStringLiteral("KIOSK_BUFFER_TIME_USAGE"), false);
}

Json OnlineOrderScreenController::metaBody() const
{
    Json body = Json::object();
    body["pickup"] = m_pickup;
    body["delivery"] = m_delivery;
    body["online_order_active"] = m_active;
    body["pickup_buffer_time"] = m_pickupBuffer;
    body["kiosk_buffer_time"] = m_kioskBuffer;
    body["delivery_buffer_time"] = m_deliveryBuffer;
    body["online_inactive_reason"] = "Sorry can't take online orders now";
    return body;
}

QCoro::Task<OnlineOrderScreenController::Published> OnlineOrderScreenController::publish()
{
    if (!m_loaded) {
        co_await OnlineSettingsPublish::tryLater();
        co_return Published::NotRead;
    }
    auto *sync = Get::find<SyncController>();
    if (!sync) co_return Published::Refused;
    const auto alive = this->alive();
    const ApiResult<Json> answer = co_await sync->onlineOrders().updateOnlineOrderMeta(metaBody());
    if (OnlineSettingsPublish::taken(answer)) co_return Published::Taken;
    qWarning() << "online order settings not taken by the back-end:" << answer.status();
    if (alive) co_await OnlineSettingsPublish::tryLater();
    co_return Published::Refused;
}

QCoro::Task<void> OnlineOrderScreenController::setBuffer(Buffer which, int minutes)
{
    int *field = which == Buffer::Delivery ? &m_deliveryBuffer : which == Buffer::Pickup ? &m_pickupBuffer : &m_kioskBuffer;
    const int before = *field;
    *field = minutes;
    notifyChanged();
    const auto alive = this->alive();
    const Published published = co_await publish();
    // A change the back-end did not take would mislead staff: it goes back.
    if (alive && published == Published::Refused) {
        *field = before;
        notifyChanged();
    }
}

QCoro::Task<void> OnlineOrderScreenController::setOrderingActive(bool on)
{
    const bool before = m_active;
    m_active = on;
    notifyChanged();
    const auto alive = this->alive();
    const Published published = co_await publish();
    if (alive && published == Published::Refused) {
        m_active = before;
        notifyChanged();
    }
}

void OnlineOrderScreenController::sync()
{
    if (m_orders) m_orders->reload();
}

QList<OnlineOrderScreenController::MenuEntry> OnlineOrderScreenController::menuEntries() const
{
    const QList<MenuEntry> all = {
        {QStringLiteral("sync"), QStringLiteral("Sync"), QString(), true},
        {QStringLiteral("orders"), QStringLiteral("Orders"), TablePlanRoutes::orders, true},
        {QStringLiteral("customer"), QStringLiteral("Manage Customer"), TablePlanRoutes::customer, true},
        {QStringLiteral("terminalReport"), QStringLiteral("Terminal Report"), TablePlanRoutes::terminalReport, true},
        {QStringLiteral("settings"), QStringLiteral("Settings"), TablePlanRoutes::settings, true},
        {QStringLiteral("logout"), QStringLiteral("Logout"), QString(), true},
        {QStringLiteral("onlineSettings"), QStringLiteral("Online Settings"), OnlineOrderTexts::settingsRoute, false},
        {QStringLiteral("tableBooking"), QStringLiteral("Table Booking"), TablePlanRoutes::tableBookingListing, false},
        {QStringLiteral("menu"), QStringLiteral("Menu"), OnlineOrderTexts::labelPrintRoute, false},
        {QStringLiteral("processing"), QStringLiteral("Orders In Processing"), OnlineOrderTexts::processingRoute, false},
        // The back office asks for its own login: no PIN gate.
        {QStringLiteral("office"), QStringLiteral("office"), ShellTexts::webRoute, true},
    };
    const bool bookings = Pref::getPrefBool(QStringLiteral("TABLE_VISIBILITY"), false);
    QList<MenuEntry> out;
    for (const MenuEntry &e : all) {
        if (e.key == u"tableBooking" && !bookings) continue;
        if (e.key == u"office" && Config::webAdminUrl().isEmpty()) continue;
        // A page this terminal cannot open has no entry.
        if (!e.route.isEmpty() && !(m_registered && m_registered(e.route))) continue;
        out << e;
    }
    return out;
}

void OnlineOrderScreenController::openMenu()
{
    m_menuOpen = true;
    notifyChanged();
}

void OnlineOrderScreenController::closeMenu()
{
    m_menuOpen = false;
    notifyChanged();
}

QCoro::Task<void> OnlineOrderScreenController::openRoute(QString route, QJsonObject arguments)
{
    if (auto *nav = Get::find<RootNavigation>()) (void)co_await nav->push(std::move(route), std::move(arguments));
}

QCoro::Task<void> OnlineOrderScreenController::menuTap(QString key)
{
    const QList<MenuEntry> entries = menuEntries();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const MenuEntry &e) { return e.key == key; });
    if (found == entries.end()) co_return;
    const MenuEntry entry = *found;
    if (entry.closesMenu) closeMenu();
    const auto alive = this->alive();
    std::optional<QString> permission;
    if (key == u"customer") permission = QStringLiteral("Customer");
    if (key == u"terminalReport") permission = QStringLiteral("Terminal Report");
    if (key == u"settings") permission = QStringLiteral("Settings");
    if (key == u"sync") {
        auto *screen = Get::find<SyncProgressScreen>();
        if (screen) screen->open(Get::find<Sync>());
        else qInfo("Sync: no sync progress screen on this terminal");
        co_return;
    }
    if (key == u"logout") {
        const std::optional<QString> none;
        (void)co_await PinGate::validate(none, true, true);
        co_return;
    }
    if (permission) {
        const std::optional<bool> byAutoLogout;
        const bool passed = co_await PinGate::validate(permission, byAutoLogout);
        if (!passed || !alive) co_return;
    }
    QJsonObject arguments;
    if (key == u"menu") arguments.insert(QStringLiteral("pickerMode"), false);
    co_await openRoute(entry.route, std::move(arguments));
}
