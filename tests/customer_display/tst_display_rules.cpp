// The customer display's small rules as tables: which code it answers to,
// which relay address a text means, which relay frames it takes, and the
// hidden logo switch.
#include "customer_display/DisplayConnection.h"
#include "customer_display/DisplayRules.h"
#include "customer_display/LogoSwitch.h"

#include <QTest>
#include <nlohmann/json.hpp>

using namespace customer_display;

class TestDisplayRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void code_data()
    {
        QTest::addColumn<QString>("host");  // "-" for none
        QTest::addColumn<QString>("stored");
        QTest::addColumn<quint32>("draw");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("store");
        QTest::newRow("host wins over the stored") << "777" << "4242" << 5u << "777" << true;
        QTest::newRow("host code stored on first start") << "777" << "" << 5u << "777" << true;
        QTest::newRow("host gives an empty text") << "" << "4242" << 5u << "4242" << false;
        QTest::newRow("stored code kept") << "-" << "4242" << 5u << "4242" << false;
        QTest::newRow("first start draws, no leading zeros") << "-" << "" << 42u << "42" << true;
        QTest::newRow("highest draw has seven digits") << "-" << "" << 9'999'999u << "9999999" << true;
        QTest::newRow("zero is a code") << "-" << "" << 0u << "0" << true;
    }
    void code()
    {
        QFETCH(QString, host);
        QFETCH(QString, stored);
        QFETCH(quint32, draw);
        const std::optional<QString> hostCode = host == u"-" ? std::nullopt : std::optional<QString>(host);
        const SettledCode settled = settleCode(hostCode, stored, [draw] { return draw; });
        QTEST(settled.code, "code");
        QTEST(settled.store, "store");
    }

    // The system's draws stay inside the range.
    void drawsStayInRange()
    {
        for (int i = 0; i < 200; ++i) QVERIFY(drawCode() < kCodeRange);
    }

    void relayAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("url");  // "" for none
        QTest::newRow("bare host") << "10.0.0.5" << "ws://10.0.0.5:3456";
        QTest::newRow("full address keeps its port") << "ws://10.0.0.5:4000" << "ws://10.0.0.5:4000";
        QTest::newRow("secure address") << "wss://head.local:4000" << "wss://head.local:4000";
        QTest::newRow("a name holding ws is a host") << "news-pos" << "ws://news-pos:3456";
        QTest::newRow("blanks around a host") << "  10.0.0.5 " << "ws://10.0.0.5:3456";
        QTest::newRow("empty is none") << "" << "";
        QTest::newRow("blanks are none") << "   " << "";
        QTest::newRow("no host in a full address") << "ws://" << "";
    }
    void relayAddress()
    {
        QFETCH(QString, text);
        QFETCH(QString, url);
        const std::optional<QUrl> got = customer_display::relayAddress(text);
        QCOMPARE(got ? got->toString() : QString(), url);
    }

    void frame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own code") << R"({"event":"CUSTOMER_DISPLAY_REFRESH","data":{"orders":[],"display":"55"}})" << true;
        QTest::newRow("another code") << R"({"event":"CUSTOMER_DISPLAY_REFRESH","data":{"orders":[],"display":"56"}})" << false;
        QTest::newRow("code as a number") << R"({"event":"CUSTOMER_DISPLAY_REFRESH","data":{"orders":[],"display":55}})" << false;
        QTest::newRow("no code") << R"({"event":"CUSTOMER_DISPLAY_REFRESH","data":{"orders":[]}})" << false;
        QTest::newRow("another event") << R"({"event":"TICKET_UPDATE","data":{"display":"55"}})" << false;
        QTest::newRow("payload not an object") << R"({"event":"CUSTOMER_DISPLAY_REFRESH","data":[1]})" << false;
        QTest::newRow("not JSON") << "hello" << false;
        QTest::newRow("a list") << R"([{"event":"CUSTOMER_DISPLAY_REFRESH"}])" << false;
    }
    void frame()
    {
        QFETCH(QString, text);
        const auto payload = DisplayConnection::framePayload(text, QStringLiteral("55"));
        QTEST(payload.has_value(), "taken");
        if (payload) QCOMPARE(QString::fromStdString((*payload)["display"].get<std::string>()), QStringLiteral("55"));
    }

    // Tap times in ms after the switch was made; the logo's state after each.
    void logoSwitch_data()
    {
        QTest::addColumn<QList<qint64>>("taps");
        QTest::addColumn<QList<bool>>("visible");
        QTest::newRow("third quick tap hides") << QList<qint64>{1000, 1200, 1400} << QList<bool>{true, true, false};
        QTest::newRow("fourth quick tap shows again") << QList<qint64>{1000, 1200, 1400, 1600} << QList<bool>{true, true, false, true};
        QTest::newRow("299 ms is still quick") << QList<qint64>{1000, 1299, 1598} << QList<bool>{true, true, false};
        QTest::newRow("300 ms is too slow") << QList<qint64>{1000, 1300, 1600} << QList<bool>{true, true, true};
        QTest::newRow("after a pause three quick taps again")
            << QList<qint64>{1000, 1200, 1400, 3000, 3100, 3200} << QList<bool>{true, true, false, false, false, true};
        QTest::newRow("two quick taps right after creation") << QList<qint64>{100, 200} << QList<bool>{true, false};
    }
    void logoSwitch()
    {
        QFETCH(QList<qint64>, taps);
        QFETCH(QList<bool>, visible);
        LogoSwitch logo(0);
        for (int i = 0; i < taps.size(); ++i) {
            logo.tap(taps[i]);
            QCOMPARE(logo.visible(), visible[i]);
        }
    }
};

QTEST_GUILESS_MAIN(TestDisplayRules)
#include "tst_display_rules.moc"
