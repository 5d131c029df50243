#include "settings/DiaganosisState.h"
#include "data/TicketStore.h"

#include "events/EventChannels.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "settings/AdminToolsTexts.h"
#include "shell/Config.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"

#include <QCoreApplication>
#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroFuture>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QPromise>
#include <QTcpSocket>

Q_LOGGING_CATEGORY(lcDiagnosis, "kovra.settings.diagnosis")

DiaganosisState::DiaganosisState(Lookup lookup, std::unique_ptr<ConnectivitySource> watch, QObject *parent)
    : ScreenController(parent), m_lookup(lookup ? std::move(lookup) : Lookup(&DiaganosisState::systemLookup)),
      m_watch(watch ? std::move(watch) : ConnectivitySource::system())
{
    connect(m_watch.get(), &ConnectivitySource::changed, this, [this](const QList<ConnectionKind> &kinds) {
        m_kind = kindName(kinds.isEmpty() ? ConnectionKind::None : kinds.first());
        redraw();
    });
}

void DiaganosisState::start()
{
    spawn(checkServer(), QStringLiteral("checkServer"));
    spawn(checkInternet(), QStringLiteral("checkInternet"));
    spawn(readAddresses(), QStringLiteral("readAddresses"));
    m_watch->start();
    redraw();
}

QString DiaganosisState::kindName(ConnectionKind kind)
{
    switch (kind) {
    case ConnectionKind::None: return QStringLiteral("none");
    case ConnectionKind::Wifi: return QStringLiteral("wifi");
    case ConnectionKind::Ethernet: return QStringLiteral("ethernet");
    case ConnectionKind::Mobile: return QStringLiteral("mobile");
    case ConnectionKind::Vpn: return QStringLiteral("vpn");
    case ConnectionKind::Bluetooth: return QStringLiteral("bluetooth");
    case ConnectionKind::Other: return QStringLiteral("other");
    }
    return QString();
}

QString DiaganosisState::channel() { return EventChannels::name(Channel::Diagnosis, ChannelIds::fromSettings()); }

QString DiaganosisState::serverHost() { return QUrl(Config::endPoint()).host(); }

QString DiaganosisState::internetHost() { return Pref::getPref(QStringLiteral("DIAGNOSIS_INTERNET_HOST")).trimmed(); }

QUrl DiaganosisState::supportUrl(const QString &key)
{
    const QUrl url(Pref::getPref(key).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only a web page opens: never a file, a program or a custom scheme.
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https")) return QUrl();
    return url;
}

QCoro::Task<bool> DiaganosisState::systemLookup(QString host)
{
    auto promise = std::make_shared<QPromise<QHostInfo>>();
    QFuture<QHostInfo> answer = promise->future();
    promise->start();
    QHostInfo::lookupHost(host, QCoreApplication::instance(), [promise](const QHostInfo &info) {
        promise->addResult(info);
        promise->finish();
    });
    const QHostInfo info = co_await answer;
    if (info.error() != QHostInfo::NoError) {
        qCInfo(lcDiagnosis).noquote() << "lookup of" << host << "failed:" << info.errorString();
        co_return false;
    }
    for (const QHostAddress &a : info.addresses())
        if (!a.isNull()) co_return true;
    co_return false;
}

QCoro::Task<void> DiaganosisState::checkServer()
{
    const auto alive = this->alive();
    const QString host = serverHost();
    if (host.isEmpty()) {
        qCInfo(lcDiagnosis) << "the back-end's host is not configured";
        co_return;
    }
    bool reached = false;
    try {
        reached = co_await m_lookup(host);
    } catch (const std::exception &e) {
        qCWarning(lcDiagnosis).noquote() << "the back-end's lookup failed:" << e.what();
    }
    if (!alive) co_return;
    m_server = reached;
    redraw();
}

QCoro::Task<void> DiaganosisState::checkInternet()
{
    const auto alive = this->alive();
    const QString host = internetHost();
    if (host.isEmpty()) {
        qCInfo(lcDiagnosis) << "DIAGNOSIS_INTERNET_HOST is not configured: the internet is not looked up";
        co_return;
    }
    bool reached = false;
    try {
        reached = co_await m_lookup(host);
    } catch (const std::exception &e) {
        qCWarning(lcDiagnosis).noquote() << "the internet lookup failed:" << e.what();
    }
    if (!alive) co_return;
    m_internet = reached;
    redraw();
}

QCoro::Task<void> DiaganosisState::readAddresses()
{
    const auto alive = this->alive();
    const QString ip = co_await Utils::staticGetIpAddress();
    if (!alive) co_return;
    m_ip = ip;
    redraw();
    const QString gateway = co_await Utils::defualtGateway();
    if (!alive) co_return;
    m_gateway = gateway;
    redraw();
}

void DiaganosisState::redraw()
{
    // Counts, not lists: cheap enough to ask at every redraw.
    auto *db = Get::find<DatabaseController>();
    try {
        if (!db) throw std::runtime_error("no store on this terminal");
        m_counts = db->tickets().countUnsent();
        m_countError.clear();
    } catch (const std::exception &e) {
        m_countError = QString::fromUtf8(e.what());
    }
    notifyChanged();
}

QString DiaganosisState::cardLabel(Card card)
{
    switch (card) {
    case Card::Tickets: return QStringLiteral("Remaining Tickets ");
    case Card::Orders: return QStringLiteral("Remaining Orders");
    case Card::Modifiers: return QStringLiteral("Remaining Modifiers ");
    case Card::Customers: return QStringLiteral("Remaining Customers ");
    case Card::PaymentRecords: return QStringLiteral("Remaining Payment Record ");
    }
    return QString();
}

QString DiaganosisState::cardText(Card card) const
{
    if (!m_counts) return m_countError.isEmpty() ? DiagnosisTexts::loading : DiagnosisTexts::error + m_countError;
    qint64 count = 0;
    switch (card) {
    case Card::Tickets: count = m_counts->tickets; break;
    case Card::Orders: count = m_counts->orders; break;
    case Card::Modifiers: count = m_counts->orderModifiers; break;
    case Card::Customers: count = m_counts->customers; break;
    case Card::PaymentRecords: count = m_counts->paymentRecords; break;
    }
    return QStringLiteral(" %1 %2").arg(cardLabel(card)).arg(count);
}

QString DiaganosisState::paymentType() const { return Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("EFTPOS")); }

bool DiaganosisState::paymentTestable() const { return paymentType() == u"EFTPOS"; }

QCoro::Task<bool> DiaganosisState::testPayment()
{
    const auto alive = this->alive();
    bool ok = false;
    const QString ip = Pref::getPref(QStringLiteral("IP")).trimmed();
    const int port = Pref::getPref(QStringLiteral("PORT")).trimmed().toInt(&ok);
    bool working = false;
    if (paymentTestable() && !ip.isEmpty() && ok && port > 0 && port <= 65535) {
        QTcpSocket socket;
        const std::chrono::milliseconds timeout{Timing::scaled(kTestTimeout)};
        working = co_await qCoro(socket).connectToHost(ip, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol, timeout);
        socket.abort();
    }
    if (!alive) co_return working;
    m_payment = working;
    redraw();
    co_return working;
}
