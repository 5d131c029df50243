#include "events/ConnectivitySource.h"

#include <QLoggingCategory>
#include <QNetworkInformation>
#include <QTimer>

Q_LOGGING_CATEGORY(lcConnectivity, "kovra.events.network")

void ConnectivitySource::report(const QList<ConnectionKind> &kinds)
{
    if (m_last && *m_last == kinds) return;
    m_last = kinds;
    emit changed(kinds);
}

namespace {
class SystemConnectivity : public ConnectivitySource {
public:
    void start() override
    {
        if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
            qCInfo(lcConnectivity) << "no network-information backend: connectivity is taken as connected";
            QTimer::singleShot(0, this, [this] { report({ConnectionKind::Other}); });
            return;
        }
        QNetworkInformation *info = QNetworkInformation::instance();
        connect(info, &QNetworkInformation::reachabilityChanged, this, [this] { publish(); });
        connect(info, &QNetworkInformation::transportMediumChanged, this, [this] { publish(); });
        QTimer::singleShot(0, this, [this] { publish(); });
    }

private:
    void publish()
    {
        QNetworkInformation *info = QNetworkInformation::instance();
        if (!info) return;
        if (info->reachability() == QNetworkInformation::Reachability::Disconnected) {
            report({ConnectionKind::None});
            return;
        }
        switch (info->transportMedium()) {
        case QNetworkInformation::TransportMedium::WiFi: report({ConnectionKind::Wifi}); break;
        case QNetworkInformation::TransportMedium::Ethernet: report({ConnectionKind::Ethernet}); break;
        case QNetworkInformation::TransportMedium::Cellular: report({ConnectionKind::Mobile}); break;
        case QNetworkInformation::TransportMedium::Bluetooth: report({ConnectionKind::Bluetooth}); break;
        default: report({ConnectionKind::Other});
        }
    }
};
}  // namespace

std::unique_ptr<ConnectivitySource> ConnectivitySource::system() { return std::make_unique<SystemConnectivity>(); }
