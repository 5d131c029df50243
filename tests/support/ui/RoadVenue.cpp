#include "support/ui/RoadVenue.h"

#include "platform/Timing.h"
#include "settings/DeviceId.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "sync/NetworkUtil.h"

#include <QCoreApplication>
#include <QTest>

RoadVenue::RoadVenue(Flavor flavor) : m_env(std::make_unique<TestEnv>(flavor))
{
    // The single-instance socket lives in this venue's own folder.
    qputenv("TMPDIR", m_env->dir().toLocal8Bit());
    m_peer = std::make_unique<SocketIoPeer>();
    if (!m_peer->start(m_error)) return;
    m_backend = std::make_unique<FakeBackend>();
    runTask(m_backend->configureTerminal());
    // Each flavour's event server.
    for (const char *key : {"HOST_EVENT_SERVER", "HOST_BRAND_EVENT_SERVER"})
        runTask(Pref::setPref(QString::fromLatin1(key), m_peer->url().toString()));
    m_backend->serveDefaults();
    m_backend->serveStartUp();
    m_backend->serveEveryDownload();
    m_backend->serveTerminals(kUser, {FakeBackend::TerminalRecord{kTerminal, QStringLiteral("Bar"), std::nullopt}});
    m_backend->addAccount(QStringLiteral("owner@example.com"), QStringLiteral("s3cret"),
        FakeBackend::loginData(kUser, QStringLiteral("Cafe"), kTerminal));
    DeviceId::setMachineIdSource([] { return QByteArray("road-venue"); });
    // A request's whole time-out counts its wait in the queue: at a twentieth
    // the first download's dozens of requests still fit.
    Timing::setScale(0.05);
}

RoadVenue::~RoadVenue()
{
    m_road.shutDown();
    DeviceId::setMachineIdSource({});
    m_backend.reset();
    m_peer.reset();
    // The requests still out fail on the closed back-end, and the waits behind them resume.
    if (!QTest::qWaitFor([] { return NetworkUtil::requestsInFlight() == 0; }, 10'000))
        qWarning("road venue: requests still out at the end");
    QCoreApplication::sendPostedEvents();
    m_env.reset();
    qunsetenv("TMPDIR");
}

bool RoadVenue::startUpTo(const QString &first)
{
    if (!m_road.launch()) return false;
    return TerminalRoad::signIn(first, QStringLiteral("owner@example.com"), QStringLiteral("s3cret"), kTerminal,
        QStringLiteral("4321"));
}

bool RoadVenue::restartTo(const QString &first)
{
    m_road.shutDown();
    if (!m_road.launch() || !TerminalRoad::reached(QStringLiteral("/LockScreen"))) return false;
    for (const QChar digit : QStringLiteral("4321"))
        if (!TerminalRoad::tap(QStringLiteral("lock.key.") + digit)) return false;
    return TerminalRoad::reached(first);
}
