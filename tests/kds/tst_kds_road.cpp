// The kitchen display end to end, in this process: the routine main runs as a
// kitchen display on fresh folders, with every base at the fake back-end, a
// member of the venue's LAN relay (the real cluster head on loopback). The
// till is a terminal in its own process on the same relay. A ticket the till
// stores reaches the board by the relay; "Done" completes it here, tells the
// order-status screen, and the change travels back to the till with the
// ticket; "Move To Pending" brings it back.
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/RelayHead.h"
#include "support/TerminalDriverProcess.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "support/ui/TerminalRoad.h"
#include "sync/ClusterHeadServer.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using Json = nlohmann::ordered_json;
using Record = FakeBackend::TerminalRecord;

namespace {
constexpr qint64 kUser = 1042;
constexpr qint64 kKitchen = 7;
constexpr qint64 kTill = 3;
const QString kStatusScreen = QStringLiteral("STATUS1");

QString text(const Json &j, const char *key) { return QString::fromStdString(j.value(key, std::string())); }
}  // namespace

class TestKdsRoad : public QObject {
    Q_OBJECT
    TerminalRoad road;
    std::unique_ptr<RelayHead> head;
    std::unique_ptr<QTemporaryDir> tillDir;
    std::unique_ptr<TerminalDriverProcess> till;

    static QString current() { return TerminalRoad::current(); }
    template <class W = QWidget>
    static W *find(const QString &name) { return TerminalRoad::find<W>(name); }
    static bool shown(const QString &name) { return TerminalRoad::shown(name); }

    // The records the order-status screen was sent for `ticket`, by kitchen status.
    QStringList statusRecords(const QString &ticket) const
    {
        QStringList out;
        for (const RelayHead::Frame &f : head->receivedOf(QStringLiteral("ORDER_STATUS_EMIT")))
            if (text(f.data, "ticket_id") == ticket) out << text(f.data, "kitchenStatus") + "@" + text(f.data, "statusScreenId");
        return out;
    }
    // The kitchen's mark on the till's copy of the ticket, once it is there.
    bool tillSees(const QString &ticket, const QStringList &writeKds)
    {
        const auto marked = [&](const Json &r) {
            if (!r.value("ok", false)) return false;
            const Json list = r["ticket"].value("writeKds", Json());
            QStringList ids;
            if (list.is_string()) ids = QString::fromStdString(list.get<std::string>()).split(u',', Qt::SkipEmptyParts);
            if (list.is_array())
                for (const Json &id : list) ids << QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
            return ids == writeKds;
        };
        const Json answer = till->askUntil("read " + ticket, marked);
        if (!marked(answer)) qWarning().noquote() << "the till holds" << QString::fromStdString(answer.dump());
        return marked(answer);
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(road.open(Flavor::KDS, "kds-machine"));
        head = std::make_unique<RelayHead>();  // the venue's relay key, in this terminal's settings
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        runTask(Pref::setPref("local_sync_endpoint", head->endpoint()));
        runTask(Pref::setPref("ORDER_RELAY", kStatusScreen));
        // The venue's menu holds what the till sells.
        Json menu = FakeBackend::productRows(1);
        menu[0]["name"] = "Flat white";
        road.backend().serveEnvelope(FakeBackend::api("product"), menu);
        road.backend().serveTerminals(kUser, {Record{kKitchen, "Kitchen", std::nullopt}});
        road.backend().addAccount("owner@example.com", "s3cret", FakeBackend::loginData(kUser, "Cafe", kTill));
        tillDir = std::make_unique<QTemporaryDir>();
        till = std::make_unique<TerminalDriverProcess>(tillDir->path(),
            QStringList{"--terminal", QString::number(kTill), "--endpoint", head->endpoint(), "--key", ClusterHeadServer::key()});
    }
    void cleanup()
    {
        if (till && till->running()) QVERIFY(till->stop());
        till.reset();
        tillDir.reset();
        QVERIFY(road.close());
        head.reset();
    }

    void aTillsTicketIsBumpedOnTheBoard()
    {
        QVERIFY(road.launch());
        QVERIFY(TerminalRoad::logInAndRegister(kKitchen));
        QVERIFY(TerminalRoad::enterPin());
        // Started again, as the terminal asks after its first login: the board
        // does not open after registration yet (it opens on a restart).
        road.shutDown();
        QVERIFY(road.launch());
        QVERIFY(TerminalRoad::enterPin());
        QTRY_VERIFY2_WITH_TIMEOUT(current() == "/KdsHomePage", qPrintable(TerminalRoad::state()), 20'000);
        QTRY_VERIFY_WITH_TIMEOUT(Get::find<GlobalStateController>()->isLocalSyncConnected(), 20'000);
        QTRY_VERIFY(TerminalRoad::labelWithText("No Data To Show"));

        // The till takes an order and stores it.
        QVERIFY(till->start().value("ready", false));
        QVERIFY(till->askUntil("status", [](const Json &s) { return s.value("connected", false); }).value("connected", false));
        const Json created = till->ask("create");
        QVERIFY2(created.value("ok", false), created.dump().c_str());
        const QString ticket = text(created, "ticketId");
        const QString card = "kds.card." + ticket;

        // It reaches the board by the relay, and the status screen hears it is being prepared.
        QTRY_VERIFY2_WITH_TIMEOUT(shown(card), qPrintable(TerminalRoad::state()), 20'000);
        QTRY_COMPARE(find<QAbstractButton>("kds.tab.running")->text(), QString("Running ( 1 )"));
        QCOMPARE(find<QAbstractButton>("kds.tab.completed")->text(), QString("Completed ( 0 )"));
        QVERIFY(TerminalRoad::labelWithText(text(created, "shortId") + "   "));
        QVERIFY2(TerminalRoad::labelWithText("1  x  Flat white"), qPrintable(TerminalRoad::state()));
        QCOMPARE(find<QAbstractButton>(card + ".action")->text(), QString("\u2714  Done"));  // the check-circle, the label
        QTRY_COMPARE(statusRecords(ticket), QStringList{"PREPARING@" + kStatusScreen});
        shoot(TerminalRoad::window(), "kds-road-board");

        // "Done": completed here, stored, the status screen told, the till's copy marked.
        QVERIFY(TerminalRoad::tap(card + ".action"));
        QTRY_COMPARE(find<QAbstractButton>("kds.tab.running")->text(), QString("Running ( 0 )"));
        QCOMPARE(find<QAbstractButton>("kds.tab.completed")->text(), QString("Completed ( 1 )"));
        QVERIFY(!shown(card));
        auto *db = Get::find<DatabaseController>();
        QCOMPARE(runTask(db->tickets().getTicketById(ticket))->writeKds, QStringList{QString::number(kKitchen)});
        QTRY_COMPARE(statusRecords(ticket), (QStringList{"PREPARING@" + kStatusScreen, "REMOVED@" + kStatusScreen}));
        QVERIFY(tillSees(ticket, {QString::number(kKitchen)}));

        // On the completed tab it can be taken back.
        QVERIFY(TerminalRoad::tap("kds.tab.completed"));
        QTRY_VERIFY(shown(card));
        QCOMPARE(find<QAbstractButton>(card + ".action")->text(), QString("\u2714  Move To Pending"));
        QVERIFY(shown(card + ".stamp.retrieved"));
        shoot(TerminalRoad::window(), "kds-road-completed");
        QVERIFY(TerminalRoad::tap(card + ".action"));
        QTRY_COMPARE(find<QAbstractButton>("kds.tab.running")->text(), QString("Running ( 1 )"));
        QCOMPARE(runTask(db->tickets().getTicketById(ticket))->writeKds, QStringList{});
        QVERIFY(tillSees(ticket, {}));
        QCOMPARE(statusRecords(ticket).size(), 2);  // taking it back tells the status screen nothing
    }
};

QTEST_MAIN(TestKdsRoad)
#include "tst_kds_road.moc"
