#include "support/ui/RoadVenue.h"

#include "platform/Timing.h"
#include "settings/DeviceId.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"
#include "support/FakeBackend.h"
#include "support/FakePrinter.h"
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
    // What the terminal uploads is taken.
    for (const char *path : {"up-sync", "upsync_loggers"}) m_backend->serve(FakeBackend::api(QString::fromLatin1(path)), Json{{"status", true}});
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
        QString::fromLatin1(kPin));
}

bool RoadVenue::restartTo(const QString &first)
{
    m_road.shutDown();
    if (!m_road.launch() || !TerminalRoad::enterPin(QString::fromLatin1(kPin))) return false;
    return TerminalRoad::reached(first);
}

bool RoadVenue::startAtTablePlan()
{
    return startUpTo(QStringLiteral("/table")) && TerminalRoad::tap(QStringLiteral("dlg.confirm.cancel"));
}

void RoadVenue::servePrinter(const QString &name, const QString &type, quint16 port)
{
    m_backend->serveEnvelope(FakeBackend::api(QStringLiteral("printer")), Json::array({printer(1, name, type, port).toJson()}));
}

void RoadVenue::servePlainFlatWhites()
{
    Json categories = FakeBackend::fixture(QStringLiteral("catalogue/CategoryObject.json"));
    categories[0].erase("availability");
    m_backend->serveEnvelope(FakeBackend::api(QStringLiteral("category")), categories);
    m_backend->serveEnvelope(FakeBackend::api(QStringLiteral("cat_availability")), Json::array());
    Json products = FakeBackend::fixture(QStringLiteral("catalogue/ProductObject.json"));
    products[0].erase("availability");
    products[0]["kitchennote"] = 0;
    m_backend->serveEnvelope(FakeBackend::api(QStringLiteral("product")), products);
    for (const char *path : {"productsize", "ProductModcatMappings", "productmodifiersmapping", "modifier_map_to_products_getapp"})
        m_backend->serveEnvelope(FakeBackend::api(QLatin1String(path)), Json::array());
}

PrinterObject RoadVenue::printer(qint64 id, const QString &name, const QString &type, quint16 port)
{
    PrinterObject p;
    p.id = id;
    p.printerId = id;
    p.userId = kUser;
    p.terminalId = kTerminal;
    p.printerName = name;
    p.printerType = type;
    p.printerMech = "IP";
    p.ipAddress = FakePrinter::host();
    p.portNum = QString::number(port);
    p.copies = "1";
    p.enable = true;
    p.orderTypeVisibility = true;
    p.orderNumberVisibility = true;
    p.invoiceNumberVisibility = true;
    p.departmentVisibility = true;
    for (QString *s : {&p.departmentWidth, &p.departmentHeight, &p.customerNameWidth, &p.customerNameHeight,
             &p.itemWidth, &p.itemHeight, &p.subItemWidth, &p.subItemHeight, &p.margintop, &p.marginbottom,
             &p.marginleft, &p.marginright})
        *s = "1";
    return p;
}
