#include "events/EventController.h"

#include "events/CentralState.h"
#include "events/CustomerDisplayMessages.h"
#include "events/EventAlerts.h"
#include "events/EventSeams.h"
#include "events/EventTexts.h"
#include "events/OnlineOrderIntake.h"
#include "events/OrderReadyAlert.h"
#include "events/PrintRelayService.h"
#include "events/RemoteCommands.h"
#include "events/ShiftExchanges.h"
#include "events/SyncService.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"
#include "shell/Config.h"
#include "shell/Pref.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEvents, "kovra.events.controller")

using namespace EventTexts;
using json = nlohmann::ordered_json;

namespace {
QUrl configuredServer()
{
    const QString address = Config::eventServer();
    if (address.isEmpty()) qCWarning(lcEvents) << "the event server is not configured (setting HOST_EVENT_SERVER)";
    return QUrl(address);
}

void start(QCoro::Task<void> task, const char *place) { spawn(std::move(task), QString::fromLatin1(place)); }

// An event whose data is not of the expected kind: its channel and kind are
// logged, never its contents.
bool expect(bool ok, const QString &channel, const char *expected, const json &data)
{
    if (!ok)
        qCWarning(lcEvents).noquote() << "ignored an event on" << channel << "that is" << data.type_name()
                                      << "instead of" << expected;
    return ok;
}
}  // namespace

EventController::EventController(QUrl server, std::chrono::milliseconds orderGap)
    : m_orderQueue(orderGap, QStringLiteral("EventController.orderQueue")),
      m_remote(std::make_unique<RemoteCommands>())
{
    // The client checks certificates normally for https/wss addresses.
    m_socket = new socketio::Client(server.isEmpty() ? configuredServer() : server, socketio::Options{}, this);
}

EventController::~EventController() = default;

EventController *EventController::registerInLocator()
{
    auto *controller = Get::put<EventController>(new EventController());
    Get::put<ConnectionStatus>(new EventConnectionStatus(controller));
    return controller;
}

void EventController::setWeight(double kilograms)
{
    if (m_weight == kilograms) return;
    m_weight = kilograms;
    emit weightChanged(kilograms);
}

// --- listening -----------------------------------------------------------------

void EventController::startListing()
{
    for (const QString &name : lifecycle) {
        m_socket->on(name, [name](const json &args) {
            qCInfo(lcEvents).noquote() << "event server" << name << QString::fromStdString(args.dump());
        });
    }
    if (!m_statusTimer) {
        m_statusTimer = std::make_unique<QTimer>();
        connect(m_statusTimer.get(), &QTimer::timeout, this, &EventController::checkSocketStatusCheck);
        m_statusTimer->start(Timing::scaled(kStatusCheckPeriod));
    }
    if (!m_pendingOrderTimer) {
        qCInfo(lcEvents) << timerStarted;
        m_pendingOrderTimer = std::make_unique<QTimer>();
        connect(m_pendingOrderTimer.get(), &QTimer::timeout, this, [] {
            qCInfo(lcEvents) << pendingOrderCheck;
            if (auto *orders = EventSeams::find<OnlineOrderIntake>("Online orders")) orders->checkPendingOrder();
        });
        m_pendingOrderTimer->start(Timing::scaled(kPendingOrderPeriod));
    }
    m_socket->connect();

    const ChannelIds ids = ChannelIds::fromSettings();
    const bool master = Pref::getPrefDef(printerRelay, printerRelayNone) == printerRelayMaster;
    const QList<ChannelName> channels = EventChannels::listening(ids, Pref::getPrefBool(selfKiosk, false), master);
    if (m_listenedIds && *m_listenedIds != ids) dropChannelsOfOldIds(channels);
    m_listenedIds = ids;
    for (const ChannelName &c : channels) {
        if (m_socket->hasHandler(c.name)) continue;  // ours already, or another subsystem's own
        m_socket->on(c.name, handlerFor(c.channel, c.name));
        m_listened.append(c.name);
    }

    if (Pref::getPrefBool(localSync, false)) requestForLastTickets();
}

void EventController::startListingforPrintQueue()
{
    const QString name = EventChannels::name(Channel::PrintTerminal, ChannelIds::fromSettings());
    if (m_socket->hasHandler(name)) return;
    m_socket->on(name, handlerFor(Channel::PrintTerminal, name));
    m_listened.append(name);
}

void EventController::dropChannelsOfOldIds(const QList<ChannelName> &current)
{
    QStringList keep;
    for (const ChannelName &c : current) keep << c.name;
    for (auto it = m_listened.begin(); it != m_listened.end();) {
        if (keep.contains(*it)) {
            ++it;
            continue;
        }
        m_socket->off(*it);
        qCInfo(lcEvents).noquote() << "stopped listening on" << *it << "(the account or terminal changed)";
        it = m_listened.erase(it);
    }
}

EventController::Handler EventController::handlerFor(Channel channel, const QString &name)
{
    using socketio::firstArg;
    RemoteCommands *remote = m_remote.get();
    switch (channel) {
    case Channel::Announcement:
        return [remote](const json &args) { remote->onAnnouncement(firstArg(args)); };
    case Channel::TotalRefresh:
        return [remote](const json &args) { remote->onTotalRefresh(firstArg(args)); };
    case Channel::PrefRefresh:
        return [remote](const json &args) { start(remote->onPreferenceChange(firstArg(args)), "EventController.listForPreferenceChange"); };
    case Channel::UpdateApp:
    case Channel::UpdateAppForMe:
        return [remote](const json &) { remote->onUpdateApp(); };
    case Channel::PermissionChanged:
        return [remote](const json &) { remote->onPermissionChanged(); };
    case Channel::FileExport:
        return [remote](const json &) { remote->onFileExport(); };
    case Channel::ClusterHead:
        return [remote](const json &args) { remote->onClusterHead(firstArg(args)); };

    case Channel::OrderEmitted:
        return [this, name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (!EventSeams::find<OnlineOrderIntake>("Online orders")) return;
            onlineOrderQueue([data]() -> QCoro::Task<void> {
                if (auto *orders = Get::find<OnlineOrderIntake>()) co_await orders->orderEmitted(data);
            });
        };
    case Channel::WaiterAction:
        return [](const json &args) {
            if (auto *alerts = EventSeams::find<EventAlerts>("The waiter call")) alerts->waiterAction(firstArg(args));
        };
    case Channel::KtoDisplay:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (auto *alert = EventSeams::find<OrderReadyAlert>("The order-ready alert")) alert->orderReady(data);
        };
    case Channel::KioskOrder:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_string(), name, "a text", data)) return;
            if (auto *alerts = EventSeams::find<EventAlerts>("The kiosk-order alert"))
                alerts->kioskOrder(QString::fromStdString(data.get<std::string>()));
        };
    case Channel::TableReserved:
        return [this](const json &args) {
            if (auto *alerts = EventSeams::find<EventAlerts>("The reservation alert")) alerts->tableReserved(firstArg(args));
            // Fetch the new reservation whatever became of its alert.
            QTimer::singleShot(Timing::scaled(kTableBookingDelay), this, [] {
                if (auto *sync = EventSeams::find<SyncService>("Cloud sync"))
                    start(sync->tableBookingDownSync(), "EventController.tableBooking");
            });
        };
    case Channel::RelayedOrders:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (auto *print = EventSeams::find<PrintRelayService>("Printing")) print->relayedOrder(data);
        };
    case Channel::PrintTerminal:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (auto *print = EventSeams::find<PrintRelayService>("Printing")) print->sentPrintFromEvent(data);
        };
    case Channel::Diagnosis:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (auto *shifts = EventSeams::find<ShiftExchanges>("The remote diagnosis")) shifts->diagnosis(data);
        };
    case Channel::Shift:
        return [](const json &args) {
            const json &data = firstArg(args);
            if (!data.is_string() || data.get<std::string>() != shiftUpdate.toStdString()) return;
            if (auto *shifts = EventSeams::find<ShiftExchanges>("Shifts")) shifts->shiftChanged(shiftUpdate);
        };
    case Channel::Cashup:
        return [name](const json &args) {
            const json &data = firstArg(args);
            if (!expect(data.is_object(), name, "an object", data)) return;
            if (auto *shifts = EventSeams::find<ShiftExchanges>("The remote cash-up")) shifts->cashupRequest(data);
        };
    }
    return [](const json &) {};
}

void EventController::checkSocketStatusCheck()
{
    m_isConnected = m_socket->isConnected();
    emit isConnectedChanged(m_isConnected);
    if (!m_isConnected) m_socket->connect();
}

void EventController::requestForLastTickets()
{
    const std::optional<qint64> awakeAt = EventChannels::integerOf(Pref::getPref(lastUpdated, QStringLiteral("0")));
    if (!awakeAt || *awakeAt == 0) return;
    if (auto *state = EventSeams::find<CentralState>("The LAN relay"))
        state->emitSocketDataForSlaves(nowIAmAwake,
            json{{"awakeAt", *awakeAt}, {"me", ChannelIds::fromSettings().terminalNumber}});
}

// --- senders ---------------------------------------------------------------------

void EventController::send(const QString &name, const std::optional<json> &data)
{
    if (data)
        m_socket->send(name, *data);
    else
        m_socket->send(name);
}

void EventController::fireEvent(const QString &text)
{
    send(ChannelIds::fromSettings().account, json(text.toStdString()));
}

void EventController::emitLocalSyncChange(const json &data) { send(EventChannels::clusterHeadAnnouncement(), data); }

void EventController::emitCashup(const QString &targetTerminal, const json &request)
{
    send(EventChannels::cashupRequest(targetTerminal), request);
}

void EventController::emitCashupResponse(const std::optional<json> &result) { send(EventChannels::cashupResponse(), result); }

void EventController::emitShiftChange()
{
    send(EventChannels::name(Channel::Shift, ChannelIds::fromSettings()), json(shiftUpdate.toStdString()));
}

void EventController::firePrintEvent(const json &data, const QString &channel) { send(channel, data); }

void EventController::relatToMainPos(const QString &channel, const json &data, const QString &type)
{
    send(channel, json{{"data", data}, {"type", type.toStdString()}});
}

void EventController::newKioskOrderNotificationPush()
{
    send(EventChannels::kioskOrderForMainTerminal(), json(newOrder.toStdString()));
}

// --- customer display --------------------------------------------------------------

void EventController::fireCustomerDisplay(const json &orders)
{
    const QString display = Pref::getPref(customerDisplayId, QString());
    json message = CustomerDisplayMessages::cart(orders, display);
    if (Pref::getPrefBool(localSync, false)) {
        // On a LAN the cart takes the relay only; never the event server instead.
        if (auto *state = EventSeams::find<CentralState>("The LAN relay")) state->emitCustomerDisplayLocal(std::move(message));
        return;
    }
    send(display, message);
}

void EventController::clearCustomerDisplay()
{
    if (auto *controller = Get::find<EventController>())
        controller->fireCustomerDisplay(json::array());
    else
        EventSeams::notHere("The event server");
}

void EventController::sendPaymentDetailsToCustomerDisplay(const QString &message, const QString &title, const QString &type)
{
    send(Pref::getPref(customerDisplayId, QString()), CustomerDisplayMessages::paymentStatus(message, title, type));
}

void EventController::sendAlertToCustomerDisplay(const QString &text)
{
    send(Pref::getPref(customerDisplayId, QString()), CustomerDisplayMessages::alert(text));
}

void EventController::refreshCustomerDisplay()
{
    send(Pref::getPref(customerDisplayId, QString()), CustomerDisplayMessages::imagesChanged());
}

void EventController::fireCustomerDisplayRaw(const json &message) { send(Pref::getPref(customerDisplayId, QString()), message); }

// --- the shared screens' flag ----------------------------------------------------------

EventConnectionStatus::EventConnectionStatus(EventController *controller) : m_controller(controller)
{
    connect(controller, &EventController::isConnectedChanged, this, &ConnectionStatus::isConnectedChanged);
}
