// The waiter call on the real socket.io server (tests/peers/socketio): the
// kitchen sound once per call, the service alert for a table and for the
// kiosk, "Acknowledge" reaching the server, each alert closing only on its
// own "ACK" and leaving no handler behind, a second call of the same time
// joining the alert shown, and a "time" that is not an integer listening on
// nothing; pictures of the alert for a table and for the kiosk.
#include "customers/CustomerAlertController.h"
#include "customers/ui/CustomerAlert.h"
#include "events/EventController.h"
#include "events/ui/WidgetEventAlerts.h"
#include "platform/Assets.h"
#include "platform/Get.h"
#include "platform/socketio/Client.h"
#include "shell/DatePattern.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "support/SocketIoPeer.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QLabel>
#include <QTest>

using json = nlohmann::ordered_json;

namespace {
struct CountingSound : AlertSound {
    int kitchen = 0;
    QCoro::Task<void> successAlert() override { co_return; }
    void platKds() override { ++kitchen; }
};
void setText(const QString &key, const QString &value) { QCoro::waitFor(Pref::setPref(key, value)); }
const QString kChannel = QStringLiteral("12_waiter_action");
}  // namespace

class TestServiceAlert : public QObject {
    Q_OBJECT
    SocketIoPeer peer;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> w;
    std::unique_ptr<SocketIoControl> control;
    EventController *events = nullptr;
    CountingSound *sound = nullptr;

    QList<QWidget *> alerts() const
    {
        QList<QWidget *> shown;
        for (QWidget *a : w->window()->findChildren<QWidget *>("dlg.customerAlert"))
            if (a->isVisible()) shown << a;
        return shown;
    }
    static QString labelOf(QWidget *alert, const QString &id)
    {
        auto *l = alert->findChild<QLabel *>("dlg.customerAlert." + id);
        return l && l->isVisible() ? l->text() : QString("<hidden>");
    }
    bool call(const json &data) const { return control->say(kChannel, std::optional<json>(data)); }
    static json request(const json &table, const std::string &item, const json &time)
    {
        json r = json::object();
        r["table"] = table;
        r["item"] = item;
        r["time"] = time;
        return r;
    }
    // What clients sent the server on `name`.
    QList<json> sentOn(const QString &name) const
    {
        QList<json> out;
        for (const json &e : control->events())
            if (e.is_array() && !e.empty() && e[0] == name.toStdString()) out << (e.size() > 1 ? e[1] : json());
        return out;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
        // The pictures from the source tree, as the terminal finds them beside its program.
        Assets::setLookup([](const QString &relative) {
            const QString path = qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/" + relative;
            return QFileInfo::exists(path) ? path : QString();
        });
    }
    void cleanupTestCase()
    {
        Assets::setLookup({});
        peer.stop();
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        setText("HOST_EVENT_SERVER", peer.url().toString());
        setText("USER_ID", "12");
        setText("TERMINAL_ID", "3");
        w = std::make_unique<DialogWindow>();
        Get::put<EventAlerts>(new WidgetEventAlerts());
        sound = static_cast<CountingSound *>(Get::put<AlertSound>(new CountingSound));
        events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        control = std::make_unique<SocketIoControl>(peer.url());
        QVERIFY(control->waitConnected());
        QVERIFY(control->clearEvents());
    }
    void cleanup()
    {
        control.reset();
        w.reset();
        env.reset();
    }

    // The alert's face; "Acknowledge" sends "ACK" on the time's event and
    // leaves it open; another payload there closes nothing, "ACK" closes it
    // and its handler goes with it.
    void acknowledged_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("picture");
        QTest::newRow("table 12, spoon, light") << false << "12" << "SPOON" << "Requested spoon" << "assets/images/cutlery.png";
        QTest::newRow("table 12, spoon, dark") << true << "12" << "SPOON" << "Requested spoon" << "assets/images/cutlery.png";
        QTest::newRow("kiosk, waiter, light") << false << "Self kiosk" << "WAITER" << "Requested waiter" << "assets/images/waiter.png";
        QTest::newRow("kiosk, waiter, dark") << true << "Self kiosk" << "WAITER" << "Requested waiter" << "assets/images/waiter.png";
        QTest::newRow("a bill: no picture") << false << "4" << "BILL" << "Requested bill" << "";
    }
    void acknowledged()
    {
        QFETCH(bool, dark);
        QFETCH(QString, table);
        QFETCH(QString, item);
        QFETCH(QString, requested);
        QFETCH(QString, picture);
        w->setDark(dark);
        const qint64 time = 1717236000000;
        const QString name = QString::number(time);
        QVERIFY(call(request(table.toStdString(), item.toStdString(), time)));
        QTRY_COMPARE(alerts().size(), 1);
        QCOMPARE(sound->kitchen, 1);
        QWidget *alert = alerts()[0];
        QCOMPARE(alert->size(), QSize(500, 400));
        const bool kiosk = table == "Self kiosk";
        QCOMPARE(labelOf(alert, "tableLabel"), kiosk ? QString("<hidden>") : QString("Table"));
        QCOMPARE(labelOf(alert, "table"), table);
        QCOMPARE(alert->findChild<QLabel *>("dlg.customerAlert.table")->width(), kiosk ? 2 * CustomerAlert::kBadge : CustomerAlert::kBadge);
        QCOMPARE(labelOf(alert, "requested"), requested);
        const QLabel *badge = alert->findChild<QLabel *>("dlg.customerAlert.item");
        QCOMPARE(badge->property("picture").toString(), picture);
        QCOMPARE(!badge->pixmap().isNull(), !picture.isEmpty());
        QCOMPARE(labelOf(alert, "at"), "@ " + DatePattern::format(time, u" hh:mm a"));
        QVERIFY(events->socket().hasHandler(name));
        if (item != "BILL") w->shoot(QString("service-alert-%1-%2").arg(kiosk ? "kiosk" : "table", dark ? "dark" : "light"));

        QVERIFY(w->tap("dlg.customerAlert.acknowledge"));
        QTRY_COMPARE(sentOn(name), QList<json>{json("ACK")});
        QTest::qWait(100);
        QCOMPARE(alerts().size(), 1);  // only the server's answer closes it
        QVERIFY(control->say(name, std::optional<json>(json("NOPE"))));
        QTest::qWait(100);
        QCOMPARE(alerts().size(), 1);
        QVERIFY(control->say(name, std::optional<json>(json("ACK"))));
        QTRY_COMPARE(alerts().size(), 0);
        QTRY_VERIFY(!events->socket().hasHandler(name));
        QCOMPARE(sound->kitchen, 1);
    }

    // Two calls close apart; a call again with a time shown joins that alert.
    void stackedAlerts()
    {
        QVERIFY(call(request("5", "WATER", 1000)));
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(call(request("6", "CLEANING", 2000)));
        QTRY_COMPARE(alerts().size(), 2);
        QVERIFY(call(request("5", "WATER", 1000)));
        QTRY_COMPARE(sound->kitchen, 3);
        QTest::qWait(100);
        QCOMPARE(alerts().size(), 2);
        QVERIFY(control->say("2000", std::optional<json>(json("ACK"))));
        QTRY_COMPARE(alerts().size(), 1);
        QCOMPARE(labelOf(alerts()[0], "table"), QString("5"));
        QVERIFY(!events->socket().hasHandler("2000"));
        QVERIFY(events->socket().hasHandler("1000"));
        QVERIFY(control->say("1000", std::optional<json>(json("ACK"))));
        QTRY_COMPARE(alerts().size(), 0);
        QTRY_VERIFY(!events->socket().hasHandler("1000"));
    }

    // A time that is not a JSON integer names no event: nothing listens,
    // "Acknowledge" sends nothing and closes the alert alone. A call that is
    // not an object sounds and opens nothing.
    void noAckEvent_data()
    {
        QTest::addColumn<QString>("time");  // as JSON
        QTest::newRow("a text") << "\"1717236000000\"";
        QTest::newRow("a real") << "1717236000000.5";
        QTest::newRow("an object") << "{\"x\":1}";
        QTest::newRow("none") << "null";
    }
    void noAckEvent()
    {
        QFETCH(QString, time);
        QVERIFY(call(request("7", "WAITER", json::parse(time.toStdString()))));
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(!events->socket().hasHandler("1717236000000"));
        QCOMPARE(labelOf(alerts()[0], "at"), QString("@ "));
        QVERIFY(w->tap("dlg.customerAlert.acknowledge"));
        QTRY_COMPARE(alerts().size(), 0);
        QTest::qWait(100);
        QVERIFY(control->events().empty());

        QVERIFY(call(json("WAITER")));
        QTRY_COMPARE(sound->kitchen, 2);
        QTest::qWait(100);
        QCOMPARE(alerts().size(), 0);
    }

    // A time that names an event this terminal already listens on (the
    // account's own channel) leaves that handler alone.
    void takenName()
    {
        QVERIFY(events->socket().hasHandler("12"));
        QVERIFY(call(request("8", "WATER", 12)));
        QTRY_COMPARE(alerts().size(), 1);
        QVERIFY(w->tap("dlg.customerAlert.acknowledge"));
        QTRY_COMPARE(alerts().size(), 0);
        QVERIFY(events->socket().hasHandler("12"));
        QTest::qWait(100);
        QVERIFY(control->events().empty());
    }
};

QTEST_MAIN(TestServiceAlert)
#include "tst_service_alert.moc"
