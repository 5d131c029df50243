#include "customer_display/DisplayConnection.h"

#include "customer_display/Config.h"
#include "customer_display/DisplayModel.h"
#include "customer_display/DisplayRules.h"
#include "customer_display/DisplaySettings.h"
#include "customer_display/HostBridge.h"
#include "platform/NetworkInfo.h"
#include "platform/RelayKey.h"
#include "platform/RelaySocket.h"
#include "platform/Spawn.h"
#include "platform/SubnetScanner.h"
#include "platform/Timing.h"
#include "platform/socketio/Client.h"

#include <QLoggingCategory>
#include <QNetworkRequest>
#include <QTimer>
#include <QWebSocket>
#include <nlohmann/json.hpp>

namespace customer_display {

Q_LOGGING_CATEGORY(lcDisplayLink, "kovra.customerdisplay.connection", QtInfoMsg)

using Json = nlohmann::ordered_json;

DisplayConnection::DisplayConnection(DisplayModel &model, DisplaySettings &settings, std::unique_ptr<HostBridge> host, QObject *parent)
    : QObject(parent), m_model(model), m_settings(settings), m_host(std::move(host)), m_draw(&drawCode)
{
    m_search.localAddress = &DisplayConnection::printIps;
    connect(&m_socketCheck, &QTimer::timeout, this, [this] {
        if (m_client && !m_client->isActive()) m_client->connect();
    });
}

DisplayConnection::~DisplayConnection()
{
    if (m_relay) {
        m_relay->disconnect(this);
        delete m_relay;
    }
}

QString DisplayConnection::relayKey() const
{
    return RelayKey::normalise(m_settings.text(Keys::kRelayKey)).value_or(QString());
}

void DisplayConnection::initSocket()
{
    const std::optional<QString> hostCode = m_host->secondDisplayCode();
    const std::optional<QString> hostRelay = m_host->localSyncUrl();

    const SettledCode settled = settleCode(hostCode, m_settings.text(Keys::kCode), m_draw);
    if (settled.store) m_settings.setText(Keys::kCode, settled.code);
    m_id = settled.code;
    emit idChanged(m_id);

    m_model.setAccountId(m_settings.text(Keys::kAccount));
    m_model.startGetImages();
    emit m_model.changed();

    const QString server = Config::eventServer();
    if (server.isEmpty()) {
        qCWarning(lcDisplayLink) << "the event server is not configured (setting HOST_EVENT_SERVER of cus_dis): not connecting";
    } else if (!m_client) {
        m_client = new socketio::Client(QUrl(server), socketio::Options{}, this);
        m_client->on(QStringLiteral("connect"), [](const Json &) { qCInfo(lcDisplayLink) << "event server connected"; });
        m_client->on(m_id, [this](const Json &args) { m_model.customerDisplayEvent(socketio::firstArg(args)); });
        m_client->connect();
        m_socketCheck.start(Timing::scaled(kSocketCheck));
    }

    if (hostRelay && !hostRelay->trimmed().isEmpty()) {
        connectPolo(*hostRelay);
        return;
    }
    // The host named no relay: look for the head once the window is up.
    m_searchStarted = true;
    QTimer::singleShot(Timing::scaled(kSearchDelay), this, &DisplayConnection::search);
}

void DisplayConnection::connectPolo(const QString &address)
{
    const std::optional<QUrl> url = relayAddress(address);
    if (!url) {
        qCWarning(lcDisplayLink) << "not a relay address: no relay connection";
        return;
    }
    if (m_relay) {
        m_relay->disconnect(this);
        m_relay->close();
        m_relay->deleteLater();
    }
    auto *socket = new RelaySocket(*url, relayKey(), this);
    m_relay = socket;
    connect(socket, &RelaySocket::stateChanged, this, [](RelaySocket::State state) {
        if (state == RelaySocket::State::Connected || state == RelaySocket::State::Reconnected) qCInfo(lcDisplayLink) << "Connected";
    });
    connect(socket, &RelaySocket::keyRefusedChanged, this, [](bool refused) {
        if (refused) qCWarning(lcDisplayLink) << "the cluster head refused the relay key (setting local_sync_key)";
    });
    connect(socket, &RelaySocket::textMessageReceived, this, [this](const QString &text) {
        if (const auto payload = framePayload(text, m_id)) m_model.customerDisplayEvent(*payload);
    });
    emit relayChanged();
}

void DisplayConnection::addressEntered(const QString &address, const QString &relayKey)
{
    if (!relayKey.trimmed().isEmpty()) {
        if (const auto key = RelayKey::normalise(relayKey))
            m_settings.setText(Keys::kRelayKey, *key);
        else
            qCWarning(lcDisplayLink) << "the typed relay key is not a key: the stored one stays";
    }
    if (address.trimmed().isEmpty()) return;
    m_settings.setText(Keys::kAddress, address.trimmed());
    connectPolo(address);
}

std::optional<Json> DisplayConnection::framePayload(const QString &text, const QString &code)
{
    const std::string bytes = text.toStdString();
    const Json frame = Json::parse(bytes, nullptr, false);
    if (!frame.is_object()) {
        qCInfo(lcDisplayLink) << "ignored a relay frame that is not a JSON object";
        return std::nullopt;
    }
    const auto event = frame.find("event");
    if (event == frame.end() || *event != "CUSTOMER_DISPLAY_REFRESH") return std::nullopt;
    const auto data = frame.find("data");
    if (data == frame.end() || !data->is_object()) return std::nullopt;
    const auto display = data->find("display");
    if (display == data->end() || !display->is_string() || QString::fromStdString(display->get<std::string>()) != code)
        return std::nullopt;
    return *data;
}

QString DisplayConnection::printIps()
{
    try {
        for (const auto &iface : NetworkInfo::system()->interfaces())
            for (const QHostAddress &address : iface.addresses)
                if (!address.isNull() && !address.isLoopback() && !address.isLinkLocal()) return address.toString();
    } catch (...) {
        qCWarning(lcDisplayLink) << "the network interface list could not be read";
    }
    return {};
}

void DisplayConnection::search()
{
    if (m_relay) return;  // joined from the dialog meanwhile
    const QString address = m_search.localAddress ? m_search.localAddress() : QString();
    const QString prefix = SubnetScanner::prefixOf(address);
    if (prefix.isEmpty()) {
        qCInfo(lcDisplayLink) << "no network address: no search for the cluster head";
        emit searchDone(QString());
        return;
    }
    m_searching = true;
    auto *scanner = new SubnetScanner(this);
    auto shown = std::make_shared<int>(-1);
    connect(scanner, &SubnetScanner::progress, this, [shown](int done, int total) {
        const int percent = done * 100 / std::max(total, 1);
        if (percent == *shown) return;
        *shown = percent;
        qCDebug(lcDisplayLink).noquote() << "Progress for host discovery : " + QString::number(percent);
    });
    connect(scanner, &SubnetScanner::found, this, [](const QString &host) { qCInfo(lcDisplayLink).noquote() << "Found device: " + host; });
    SubnetScanner::Options options{prefix, m_search.port, m_search.firstHost, m_search.lastHost, m_search.timeout};
    QPointer<DisplayConnection> self(this);
    spawn([](QPointer<DisplayConnection> self, QPointer<SubnetScanner> scanner, SubnetScanner::Options options) -> QCoro::Task<void> {
        const QStringList hosts = co_await scanner->scan(options);
        // The scanner goes with the connection when the display closes mid-search.
        if (scanner) scanner->deleteLater();
        if (!self) co_return;
        qCInfo(lcDisplayLink) << "Done";
        self->probe(hosts);
    }(self, scanner, options), QStringLiteral("customer display head search"));
}

// A host that only takes TCP on the port is no head: the first, in host
// order, whose keyed upgrade completes is joined.
void DisplayConnection::probe(QStringList hosts)
{
    if (hosts.isEmpty() || m_relay) {
        m_searching = false;
        if (!m_relay) qCInfo(lcDisplayLink) << "no cluster head found: the event server alone";
        emit searchDone(QString());
        return;
    }
    const QString host = hosts.takeFirst();
    const QUrl url(QStringLiteral("ws://%1:%2").arg(host).arg(m_search.port));
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    auto *limit = new QTimer(socket);
    limit->setSingleShot(true);
    auto finished = std::make_shared<bool>(false);
    auto finish = [this, socket, url, hosts, finished](bool joined) {
        if (*finished) return;
        *finished = true;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        if (joined && !m_relay) {
            m_searching = false;
            connectPolo(url.toString());
            emit searchDone(url.toString());
            return;
        }
        probe(hosts);
    };
    connect(socket, &QWebSocket::connected, this, [finish] { finish(true); });
    connect(socket, &QWebSocket::disconnected, this, [finish] { finish(false); });
    connect(limit, &QTimer::timeout, this, [finish] { finish(false); });
    QNetworkRequest request(url);
    const QString key = relayKey();
    if (!key.isEmpty()) request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    limit->start(Timing::scaled(kProbeTimeout));
    socket->open(request);
}

}  // namespace customer_display
