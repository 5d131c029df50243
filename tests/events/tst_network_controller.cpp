// The connectivity watch: down-syncs when a connection is reported, the
// no-network dialog while there is none.
#include "EventFakes.h"
#include "events/NetworkController.h"
#include "support/TestEnv.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Connectivity reports the test gives.
class ScriptedConnectivity : public ConnectivitySource {
public:
    bool started = false;
    void start() override { started = true; }
    void give(const QList<ConnectionKind> &kinds) { report(kinds); }
};
}  // namespace

class TestNetworkController : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    FakeSync *m_sync = nullptr;
    FakeScreens *m_screens = nullptr;
    ScriptedConnectivity *m_source = nullptr;
    NetworkController *m_controller = nullptr;

    int downSyncs() const { return static_cast<int>(m_sync->calls.names.count("downSync")); }

private Q_SLOTS:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_sync = new FakeSync();
        Get::put<SyncService>(m_sync);
        m_screens = new FakeScreens();
        Get::put<EventScreens>(m_screens);
        auto source = std::make_unique<ScriptedConnectivity>();
        m_source = source.get();
        m_controller = Get::put(new NetworkController(std::move(source)));
        QVERIFY(m_source->started);
    }
    void cleanup() { m_env.reset(); }

    void connectedKindsStartDownSyncs_data()
    {
        QTest::addColumn<QList<ConnectionKind>>("kinds");
        QTest::addColumn<int>("syncs");
        QTest::newRow("first report, wifi") << QList<ConnectionKind>{ConnectionKind::Wifi} << 1;
        QTest::newRow("wifi and ethernet") << QList<ConnectionKind>{ConnectionKind::Wifi, ConnectionKind::Ethernet} << 2;
    }
    void connectedKindsStartDownSyncs()
    {
        QFETCH(QList<ConnectionKind>, kinds);
        QFETCH(int, syncs);
        m_source->give(kinds);
        QTRY_COMPARE(downSyncs(), syncs);
        QCOMPARE(m_screens->noNetworkDialogs, 0);
        m_source->give(kinds);  // the same list again is no change
        QTest::qWait(20);  // a down-sync would have started by now
        QCOMPARE(downSyncs(), syncs);
    }

    void lostWithoutScreenShowsNothing()
    {
        m_screens->mounted = false;
        QSignalSpy shown(m_controller, &NetworkController::dialogShownChanged);
        m_source->give({ConnectionKind::None});
        QTRY_COMPARE(shown.count(), 2);
        QCOMPARE(shown.at(0).at(0).toBool(), true);
        QCOMPARE(shown.at(1).at(0).toBool(), false);
        QCOMPARE(m_screens->noNetworkDialogs, 0);
        QCOMPARE(downSyncs(), 0);
    }

    void regainedConnectionClosesTheDialogAndSyncs()
    {
        m_source->give({ConnectionKind::None});
        QTRY_COMPARE(m_screens->noNetworkDialogs, 1);
        QVERIFY(m_controller->dialogShown());
        QVERIFY(m_screens->lastLink->isOpen());
        m_source->give({ConnectionKind::Ethernet});
        QTRY_VERIFY(!m_controller->dialogShown());
        QVERIFY(!m_screens->lastLink->isOpen());
        QCOMPARE(downSyncs(), 1);
    }

    void dismissedDialogSyncsNothing()
    {
        m_source->give({ConnectionKind::None});
        QTRY_COMPARE(m_screens->noNetworkDialogs, 1);
        m_screens->lastLink->close();  // a tap outside
        QTRY_VERIFY(!m_controller->dialogShown());
        QTest::qWait(20);  // a down-sync would have started by now
        QCOMPARE(downSyncs(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNetworkController)
#include "tst_network_controller.moc"
