#include "shell/FirstScreen.h"

#include <QTest>

Q_DECLARE_METATYPE(Flavor)

class TestFirstScreen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every flavour, with the kiosk setting off and on: the first rule that applies wins.
    void dispatch_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("selfKiosk");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("listenAgain");

        struct Case {
            Flavor flavor;
            int rowOff;     // with IS_SELF_KIOS off
            QString route;  // with it off
            bool listen;
            int rowOn;      // with it on
        };
        const QString landing = QStringLiteral("/LandingScreen");
        const std::vector<Case> cases{
            {Flavor::KOVRA, 7, "/table", false, 4},
            {Flavor::KOVRA_RETAIL, 1, "/ProductScreen", false, 1},
            {Flavor::KOVRA_DEV, 7, "/table", false, 4},
            {Flavor::KOVRA_RETAIL_DEV, 1, "/ProductScreen", false, 1},
            {Flavor::KOVRA_PRO_DEV_, 7, "/table", false, 4},
            {Flavor::FENDO, 2, "/OnlineOrder", true, 2},
            {Flavor::KOVRA_ONLINE_ORDERING, 2, "/OnlineOrder", true, 2},
            {Flavor::KIOSK, 5, landing, false, 4},
            {Flavor::STAGING, 7, "/table", false, 4},
            {Flavor::KDS, 6, "/KdsHomePage", true, 4},
            {Flavor::HAND_HELD, 7, "/table", false, 4},
            {Flavor::TIME_CLOCK, 3, "/AttendanceUI", true, 3},
        };
        for (const Case &c : cases) {
            const QByteArray name = flavorName(c.flavor).toLatin1();
            QTest::newRow(name + " kiosk setting off") << c.flavor << false << c.rowOff << c.route << c.listen;
            // Retail, online ordering and the time clock are tested before the setting.
            const bool kept = c.rowOn == c.rowOff;
            QTest::newRow(name + " kiosk setting on") << c.flavor << true << c.rowOn << (kept ? c.route : landing) << (kept && c.listen);
        }
    }
    void dispatch()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, selfKiosk);
        QFETCH(int, row);
        QFETCH(QString, route);
        QFETCH(bool, listenAgain);
        const FirstScreen first = firstScreen(flavor, selfKiosk);
        QCOMPARE(first.row, row);
        QCOMPARE(first.route, route);
        QCOMPARE(first.listenAgain, listenAgain);
    }

    void retailOpensTheOrderScreenForRetailSales()
    {
        const FirstScreen first = firstScreen(Flavor::KOVRA_RETAIL_DEV, false);
        QCOMPARE(first.arguments.value("orderType").toString(), QStringLiteral("retail"));
        QCOMPARE(first.arguments.value("fromDeliveryOrTakeout").toBool(true), false);
        QVERIFY(firstScreen(Flavor::KOVRA, false).arguments.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFirstScreen)
#include "tst_first_screen.moc"
