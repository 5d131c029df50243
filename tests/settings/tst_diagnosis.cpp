// The diagnosis page with injected lookups, network information and
// connectivity: its rows, the counts of records still to upload, the card
// terminal's test against a loopback listener, the support links and the
// tap paths. PNGs in both themes.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "sales/TicketsObject.h"
#include "settings/AdminToolsTexts.h"
#include "settings/DiaganosisState.h"
#include "settings/ui/Diaganosis.h"
#include "shell/NetworkAddress.h"
#include "shell/Pref.h"
#include "support/FakeNetworkInfo.h"
#include "support/RecordingUrlLauncher.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QTcpServer>
#include <QTest>

namespace {
class ScriptedConnectivity : public ConnectivitySource {
public:
    explicit ScriptedConnectivity(QList<ConnectionKind> first) : m_first(std::move(first)) {}
    void start() override
    {
        QTimer::singleShot(0, this, [this] { report(m_first); });
    }
    void change(const QList<ConnectionKind> &kinds) { report(kinds); }

private:
    QList<ConnectionKind> m_first;
};

// Answers by host name; a host not listed throws.
DiaganosisState::Lookup lookups(QMap<QString, bool> answers, QStringList *asked)
{
    return [answers, asked](QString host) -> QCoro::Task<bool> {
        *asked << host;
        if (!answers.contains(host)) throw std::runtime_error("resolver gone");
        co_return answers.value(host);
    };
}

bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestDiagnosis : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    DatabaseController *db = nullptr;

    void ticket(const QString &id, int isSync)
    {
        TicketsObject t;
        t.ticketId = id;
        t.isSync = isSync;
        testBoxes(db).tickets->put(t);
    }
    QString text(const DialogWindow &w, const QString &name) const
    {
        auto *l = w.find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        auto network = std::make_shared<FakeNetworkInfo>();
        network->list = FakeNetworkInfo::parseInterfaces("lo=127.0.0.1;eth0=10.1.2.3");
        Utils::setNetworkInfo(network);
    }
    void cleanup()
    {
        Utils::setNetworkInfo(nullptr);
        Get::remove<DatabaseController>();
        db = nullptr;
        env.reset();
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        runTask(Pref::setPref("USER_ID", "12"));
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        runTask(Pref::setPref("DIAGNOSIS_INTERNET_HOST", "public.example"));
        runTask(Pref::setPref("MANUAL_IP", "10.9.9.9"));
        ticket("a", 1);
        ticket("b", 1);
        for (const QString id : {"c", "d", "e"}) ticket(id, 0);
        runTask(Pref::setPref("HOST_API", "https://api.kovra.example"));
        QStringList asked;
        const QString server = DiaganosisState::serverHost();
        QVERIFY(!server.isEmpty());
        auto *watch = new ScriptedConnectivity({ConnectionKind::Ethernet, ConnectionKind::Wifi});
        auto *state = new DiaganosisState(lookups({{server, true}, {"public.example", false}}, &asked), std::unique_ptr<ConnectivitySource>(watch));
        DialogWindow w;
        w.setDark(dark);
        spawn(w.nav()->push(new Diaganosis(state)), QStringLiteral("test"));
        QTRY_COMPARE(text(w, "diagnosis.network"), QString("ethernet"));
        QTRY_COMPARE(text(w, "diagnosis.ip"), QString("10.9.9.9"));  // MANUAL_IP over the interfaces
        QTRY_COMPARE(text(w, "diagnosis.gateway"), QString("10.1.2.3"));
        QTRY_COMPARE(text(w, "diagnosis.server"), DiagnosisTexts::connected);
        QCOMPARE(text(w, "diagnosis.internet"), DiagnosisTexts::disconnected);
        QCOMPARE(w.find<QLabel>("diagnosis.title.text")->text(), QString("Diagonosis"));
        QCOMPARE(text(w, "diagnosis.channel"), QString("127DIAGANOSIS"));
        QCOMPARE(text(w, "diagnosis.card.0"), QString(" Remaining Tickets  3"));
        QCOMPARE(text(w, "diagnosis.card.1"), QString(" Remaining Orders 0"));
        QCOMPARE(text(w, "diagnosis.paymentType"), QString("Type : EFTPOS"));
        QCOMPARE(text(w, "diagnosis.paymentStatus"), QString("Status : Failed"));
        QCOMPARE(server, QString("api.kovra.example"));
        QCOMPARE(asked.size(), 2);
        // A redraw counts again.
        ticket("f", 0);
        watch->change({ConnectionKind::None});
        QTRY_COMPARE(text(w, "diagnosis.network"), QString("none"));
        QCOMPARE(text(w, "diagnosis.card.0"), QString(" Remaining Tickets  4"));
        // Links the deployment has not set are not offered.
        QVERIFY(!w.find<QWidget>("diagnosis.anydesk"));
        QVERIFY(!w.find<QWidget>("diagnosis.tools"));
        w.shoot(QString("diagnosis-%1").arg(dark ? "dark" : "light"));
    }

    // A host not configured is not looked up; a failing lookup reads as down.
    void reachability_data()
    {
        QTest::addColumn<QString>("internetHost");
        QTest::addColumn<QString>("answer");  // "up", "down", "throws"
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("looked");
        QTest::newRow("reachable") << "public.example" << "up" << true << 1;
        QTest::newRow("does not resolve") << "public.example" << "down" << false << 1;
        QTest::newRow("the lookup fails") << "public.example" << "throws" << false << 1;
        QTest::newRow("not configured") << "" << "up" << false << 0;
    }
    void reachability()
    {
        QFETCH(QString, internetHost);
        QFETCH(QString, answer);
        QFETCH(bool, connected);
        QFETCH(int, looked);
        runTask(Pref::setPref("HOST_API", "https://api.kovra.example"));
        runTask(Pref::setPref("DIAGNOSIS_INTERNET_HOST", internetHost));
        QStringList asked;
        QMap<QString, bool> answers{{DiaganosisState::serverHost(), true}};
        if (answer != "throws") answers.insert("public.example", answer == "up");
        DiaganosisState state(lookups(answers, &asked), std::make_unique<ScriptedConnectivity>(QList<ConnectionKind>{}));
        state.start();
        QTRY_VERIFY(state.serverReachable());
        QTest::qWait(20);
        QCOMPARE(state.internetReachable(), connected);
        QCOMPARE(asked.count("public.example"), looked);
    }

    // Counts that cannot be made read as an error on every card, never a crash.
    void countsWithoutAStore()
    {
        Get::remove<DatabaseController>();
        db = nullptr;
        QStringList asked;
        DiaganosisState state(lookups({}, &asked), std::make_unique<ScriptedConnectivity>(QList<ConnectionKind>{}));
        QCOMPARE(state.cardText(DiaganosisState::Card::Tickets), DiagnosisTexts::loading);
        state.start();
        QCOMPARE(state.cardText(DiaganosisState::Card::PaymentRecords), DiagnosisTexts::error + "no store on this terminal");
    }

    void paymentTest_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("status");
        QTest::newRow("card terminal answers") << "EFTPOS" << true << true << "Status : Working";
        QTest::newRow("closed port") << "EFTPOS" << false << true << "Status : Failed";
        QTest::newRow("another provider: no test") << "WINCAVE" << true << false << "Status : Failed";
    }
    void paymentTest()
    {
        QFETCH(QString, type);
        QFETCH(bool, listening);
        QFETCH(bool, button);
        QFETCH(QString, status);
        QTcpServer terminal;
        QVERIFY(terminal.listen(QHostAddress("127.0.0.1")));
        const quint16 port = terminal.serverPort();
        if (!listening) terminal.close();
        runTask(Pref::setPref("PAYMENT_TYPE", type));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        runTask(Pref::setPref("PORT", QString::number(port)));
        QStringList asked;
        auto *state = new DiaganosisState(lookups({}, &asked), std::make_unique<ScriptedConnectivity>(QList<ConnectionKind>{}));
        DialogWindow w;
        spawn(w.nav()->push(new Diaganosis(state)), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "diagnosis.paymentStatus"));
        QCOMPARE(w.find<QWidget>("diagnosis.test") != nullptr, button);
        if (button) {
            QVERIFY(w.tap("diagnosis.test"));
            QTRY_COMPARE_WITH_TIMEOUT(text(w, "diagnosis.paymentStatus"), status, 10000);
        }
        QCOMPARE(text(w, "diagnosis.paymentStatus"), status);
    }

    void supportLinks_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("https") << "https://support.example/anydesk" << true;
        QTest::newRow("http") << "http://support.example/" << true;
        QTest::newRow("a file") << "file:///usr/bin/sh" << false;
        QTest::newRow("empty") << "" << false;
    }
    void supportLinks()
    {
        QFETCH(QString, value);
        QFETCH(bool, shown);
        runTask(Pref::setPref("REMOTE_SUPPORT_URL", value));
        runTask(Pref::setPref("SUPPORT_TOOLS_URL", value));
        QStringList asked;
        auto *launcher = new RecordingUrlLauncher();
        Get::putReplaceable<UrlLauncher>(launcher);
        {
            DialogWindow w;
            spawn(w.nav()->push(new Diaganosis(new DiaganosisState(lookups({}, &asked),
                      std::make_unique<ScriptedConnectivity>(QList<ConnectionKind>{})))),
                QStringLiteral("test"));
            QTRY_VERIFY(visible(w, "diagnosis.windcave"));
            QCOMPARE(w.find<QWidget>("diagnosis.anydesk") != nullptr, shown);
            QCOMPARE(w.find<QWidget>("diagnosis.tools") != nullptr, shown);
            if (shown) {
                QVERIFY(w.tap("diagnosis.anydesk"));
                QVERIFY(w.tap("diagnosis.tools"));
                QCOMPARE(launcher->opened, (QList<QUrl>{QUrl(value), QUrl(value)}));
            }
        }
        Get::remove<UrlLauncher>();
    }

    void tapPaths_data()
    {
        QTest::addColumn<QString>("tap");
        QTest::addColumn<QString>("route");
        QTest::newRow("data") << "diagnosis.data" << "/LoopedApi";
        QTest::newRow("Windcave Listing") << "diagnosis.windcave" << "/WindcaveListing";
    }
    void tapPaths()
    {
        QFETCH(QString, tap);
        QFETCH(QString, route);
        DialogWindow w;
        spawn(w.nav()->pushNamed("/settings"), QStringLiteral("test"));
        QVERIFY(w.tap("settings.tile.8"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/Diaganosis"));
        QVERIFY(w.tap(tap));
        QTRY_COMPARE(w.nav()->currentRouteName(), route);
        QCOMPARE(w.nav()->lastMissingRoute().name, QString());
    }
};

QTEST_MAIN(TestDiagnosis)
#include "tst_diagnosis.moc"
