#include "customers/CustomerAlertController.h"

#include "customers/CustomersAsks.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/socketio/Client.h"
#include "shell/DatePattern.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"

#include <QDebug>
#include <map>

namespace {
const QString kSelfKiosk = QStringLiteral("Self kiosk");
const QString kAck = QStringLiteral("ACK");

// The alerts listening now, by their acknowledgement event.
std::map<QString, CustomerAlertController *> &listening()
{
    static std::map<QString, CustomerAlertController *> alerts;
    return alerts;
}

QString shown(const nlohmann::ordered_json &value)
{
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_null()) return QString();
    return QString::fromStdString(value.dump());
}
}  // namespace

CustomerAlertController::CustomerAlertController(Json request, QObject *parent)
    : QObject(parent), m_link(std::make_shared<DialogLink>())
{
    if (!request.is_object()) return;
    m_table = shown(request.value("table", Json()));
    m_item = shown(request.value("item", Json()));
    const Json time = request.value("time", Json());
    if (time.is_number_integer()) {
        m_time = time.get<qint64>();
        m_name = QString::number(*m_time);
    }
}

CustomerAlertController::~CustomerAlertController() { stopListening(); }

QCoro::Task<void> CustomerAlertController::show(Json request)
{
    if (!request.is_object()) co_return;
    auto alert = std::make_shared<CustomerAlertController>(std::move(request));
    if (alert->m_name && listening().count(*alert->m_name)) {
        qInfo().noquote() << "service request" << *alert->m_name << "is shown already";
        co_return;
    }
    alert->listen();
    CustomerAlertAsk ask;
    ask.alert = alert;
    DialogPlace place(nullptr, alert->m_link);
    co_await DialogHost::current().ask(std::move(ask), std::move(place));
    alert->stopListening();
}

bool CustomerAlertController::isSelfKiosk() const { return m_table == kSelfKiosk; }

QString CustomerAlertController::requested() const { return QStringLiteral("Requested ") + m_item.toLower(); }

QString CustomerAlertController::picture() const { return pictureOf(m_item); }

QString CustomerAlertController::pictureOf(const QString &item)
{
    if (item == QLatin1String("WAITER")) return QStringLiteral("assets/images/waiter.png");
    if (item == QLatin1String("CLEANING")) return QStringLiteral("assets/images/cleaning.png");
    if (item == QLatin1String("WATER")) return QStringLiteral("assets/images/water.png");
    if (item == QLatin1String("SPOON")) return QStringLiteral("assets/images/cutlery.png");
    return QString();
}

QString CustomerAlertController::at() const
{
    QString text = QStringLiteral("@ ");
    if (m_time) text += DatePattern::format(*m_time, u" hh:mm a");
    return text;
}

void CustomerAlertController::acknowledge()
{
    if (m_listening && m_socket && m_name) m_socket->send(*m_name, Json(kAck.toStdString()));
    else m_link->close();
}

void CustomerAlertController::listen()
{
    if (!m_name) return;
    auto *events = Get::find<EventController>();
    if (!events) {
        qInfo("service request: no event-server connection; its alert closes by its own button");
        return;
    }
    socketio::Client &socket = events->socket();
    const std::shared_ptr<DialogLink> link = m_link;
    const bool added = socket.on(*m_name, [link](const Json &args) {
        const Json &data = socketio::firstArg(args);
        if (data.is_string() && data.get<std::string>() == "ACK") link->close();
    });
    if (!added) {
        // The name belongs to another listener of this terminal: leave it.
        qWarning().noquote() << "service request" << *m_name << "names an event already listened to; its alert closes by its own button";
        return;
    }
    m_socket = &socket;
    m_listening = true;
    listening()[*m_name] = this;
}

void CustomerAlertController::stopListening()
{
    if (!m_listening) return;
    m_listening = false;
    if (m_socket) m_socket->off(*m_name);
    listening().erase(*m_name);
}
