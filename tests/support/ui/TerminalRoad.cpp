#include "support/ui/TerminalRoad.h"

#include "app/Startup.h"
#include "platform/Get.h"
#include "platform/SingleInstance.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "settings/DeviceId.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "till/ui/CatalogueGrid.h"
#include "sync/NetworkUtil.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

TerminalRoad::TerminalRoad() = default;
TerminalRoad::~TerminalRoad() = default;

bool TerminalRoad::open(Flavor flavor, const QByteArray &machine)
{
    m_env = std::make_unique<TestEnv>(flavor);
    // The single-instance socket lives in this case's own folder.
    qputenv("TMPDIR", m_env->dir().toLocal8Bit());
    m_peer = std::make_unique<SocketIoPeer>();
    QString error;
    if (!m_peer->start(error)) {
        qWarning().noquote() << "the event server did not start:" << error;
        return false;
    }
    m_backend = std::make_unique<FakeBackend>();
    runTask(m_backend->configureTerminal());
    runTask(Pref::setPref(QStringLiteral("HOST_EVENT_SERVER"), m_peer->url().toString()));
    m_backend->serveDefaults();
    m_backend->serveStartUp();
    m_backend->serveEveryDownload();
    DeviceId::setMachineIdSource([machine] { return machine; });
    // The first download sends dozens of requests at once, and a request's
    // whole time-out counts its wait in the queue: at a twentieth that is
    // 15 s, an answer's 1.5 s, room on a machine running many tests.
    Timing::setScale(0.05);
    return true;
}

bool TerminalRoad::close()
{
    shutDown();
    DeviceId::setMachineIdSource({});
    m_backend.reset();
    m_peer.reset();
    // What was under way ends before the process does: the requests still
    // out fail on the closed back-end, and the waits behind them resume.
    const bool settled = QTest::qWaitFor([] { return NetworkUtil::requestsInFlight() == 0; }, 5000);
    if (!settled) qWarning() << "requests still in flight after the back-end closed:" << NetworkUtil::requestsInFlight();
    QCoreApplication::sendPostedEvents();
    m_env.reset();
    qunsetenv("TMPDIR");
    return settled;
}

bool TerminalRoad::launch()
{
    Get::reset();
    m_guard = std::make_unique<SingleInstance>();
    runTask(launchPrecheck(m_guard.get()));
    return window() != nullptr;
}

void TerminalRoad::shutDown()
{
    delete window();
    Get::reset();
    m_guard.reset();
}

bool TerminalRoad::logInAndRegister(qint64 terminal, const QString &email, const QString &password)
{
    if (!QTest::qWaitFor([] { return current() == QLatin1String("/login"); }, 10'000)) {
        qWarning().noquote() << "no login:" << state();
        return false;
    }
    if (!tap(QStringLiteral("login.toEmail"))) return false;
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("login.email")), email);
    QTest::keyClicks(find<QLineEdit>(QStringLiteral("login.password")), password);
    if (!tap(QStringLiteral("login.submit"))) return false;
    if (!QTest::qWaitFor([] { return current() == QLatin1String("/terminal"); }, 10'000)) {
        qWarning().noquote() << "no terminal list:" << state();
        return false;
    }
    if (!tap(QStringLiteral("terminal.tile.%1").arg(terminal)) || !tap(QStringLiteral("terminal.register"))) return false;
    if (!QTest::qWaitFor([] { return Pref::getPrefBool(QStringLiteral("TERMINAL_LOGGED")); }, 10'000)) {
        qWarning().noquote() << "not registered:" << state();
        return false;
    }
    return true;
}

bool TerminalRoad::enterPin(const QString &pin)
{
    if (!QTest::qWaitFor([] { return current() == QLatin1String("/LockScreen"); }, 20'000)) {
        qWarning().noquote() << "no lock screen:" << state();
        return false;
    }
    for (const QChar digit : pin)
        if (!tap(QStringLiteral("lock.key.") + digit)) return false;
    if (!QTest::qWaitFor([] { return !nav()->routeNames().contains(QStringLiteral("/LockScreen")); }, 20'000)) {
        qWarning().noquote() << "the PIN was not taken:" << state();
        return false;
    }
    return true;
}

QWidget *TerminalRoad::window()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("mainWindow")) return w;
    return nullptr;
}

Navigator *TerminalRoad::nav() { return Navigator::root(); }

QString TerminalRoad::current() { return nav() ? nav()->currentRouteName() : QString(); }

QString TerminalRoad::state()
{
    QStringList texts;
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty()) texts << label->text().left(40);
    return QStringLiteral("routes %1; shown: %2").arg(nav() ? nav()->routeNames().join(u',') : QString(), texts.join(u'|'));
}

bool TerminalRoad::shown(const QString &name)
{
    QWidget *w = find(name);
    return w && w->isVisible();
}

QString TerminalRoad::shownName(const QString &prefix, const QString &suffix)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QWidget *w : top->findChildren<QWidget *>())
            if (w->isVisible() && w->objectName().startsWith(prefix) && w->objectName().endsWith(suffix))
                return w->objectName();
    return QString();
}

QLabel *TerminalRoad::labelWithText(const QString &text)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        for (QLabel *label : top->findChildren<QLabel *>())
            if (label->text() == text && label->isVisible()) return label;
    return nullptr;
}

bool TerminalRoad::tap(const QString &name, int ms)
{
    // As a person does: once it shows and takes taps.
    if (!QTest::qWaitFor([&] { return shown(name) && find(name)->isEnabled(); }, ms)) {
        qWarning().noquote() << "not shown or not enabled:" << name << "on" << state();
        return false;
    }
    QWidget *w = find(name);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    return true;
}

bool TerminalRoad::reached(const QString &route, int ms)
{
    if (QTest::qWaitFor([&] { return current() == route; }, ms)) return true;
    qWarning().noquote() << "not reached:" << route << "on" << state();
    return false;
}

bool TerminalRoad::signIn(const QString &first, const QString &email, const QString &password, int terminal,
    const QString &pin)
{
    if (!logInAndRegister(terminal, email, password) || !enterPin(pin)) return false;
    if (QTest::qWaitFor([&] { return nav() && nav()->routeNames().contains(first); }, 20'000)) return true;
    qWarning().noquote() << "not reached:" << first << "on" << state();
    return false;
}

bool TerminalRoad::tapTileUntil(const QString &tile, const QString &shows, int tries)
{
    const auto done = [&] { return labelWithText(shows) != nullptr; };
    for (int i = 0; i < tries && !done(); ++i) {
        CatalogueGrid *grid = nullptr;
        QRect place;
        if (!QTest::qWaitFor([&] {
                grid = find<CatalogueGrid>(QStringLiteral("grid.products"));
                return grid && !(place = grid->tileRect(tile)).isEmpty();
            }, 10'000))
            return false;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place.center());
        (void)QTest::qWaitFor(done, 1'000);
    }
    return done();
}

void TerminalRoad::tapOutside() { QTest::mouseClick(topBarrier(nav()), Qt::LeftButton, {}, QPoint(3, 3)); }
