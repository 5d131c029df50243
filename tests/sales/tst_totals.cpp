// The shared money helpers on their worked examples.
#include "FakeSalesReadModel.h"

#include "platform/Clock.h"
#include "sales/CurrencyRound.h"
#include "sales/Totals.h"
#include "support/TestEnv.h"

#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <cstdio>

namespace {
OrderModel workedLine(qint64 voidItem = 0)
{
    OrderModel m;
    m.tempRate = 10.00;
    m.count = 3;
    m.rateOfDiscount = 10;
    m.notePrice = 1.50;
    m.voidItem = voidItem;
    m.modifiers = {ModifierModel{1, 2, std::nullopt, "Extra", 0.50, std::nullopt}};
    return m;
}
OrderModel plain(double price)
{
    OrderModel m;
    m.tempRate = price;
    m.count = 1;
    return m;
}
}  // namespace

class TestTotals : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private slots:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        Clock::reset();
        env.reset();
    }

    void totalSum()
    {
        QCOMPARE(utils::getTotalSum({workedLine()}, {}), QString("29.50"));
        QCOMPARE(utils::getTotalSum({}, {}), QString("0.00"));
        QCOMPARE(utils::getTotalSum({}, {workedLine(1)}), QString("0.00"));  // voided submitted line
        QCOMPARE(utils::getTotalSum({workedLine(1)}, {}), QString("29.50"));  // unsent lines always count
    }

    void ticketPrice_data()
    {
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("gratuity");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("withoutCharges");
        QTest::addColumn<double>("expected");
        QTest::newRow("charges cancel") << 10.0 << 5.0 << 15.0 << false << 100.0;
        QTest::newRow("without charges") << 10.0 << 5.0 << 15.0 << true << 100.0;
        QTest::newRow("surcharge only") << 10.0 << 0.0 << 0.0 << false << 110.0;
    }
    void ticketPrice()
    {
        QFETCH(double, surcharge);
        QFETCH(double, gratuity);
        QFETCH(double, discount);
        QFETCH(bool, withoutCharges);
        QFETCH(double, expected);
        TicketsObject t;
        t.ticketId = "T1";
        t.surcharge = surcharge;
        t.gratuity = gratuity;
        t.discount = discount;
        QCOMPARE(utils::ticketPrice(t, QList<OrderModel>{plain(60), plain(40)}, withoutCharges), expected);
        // Without lines: the stored ones, voided included.
        FakeSalesReadModel store;
        OrderModel voided = plain(40);
        voided.voidItem = 1;
        store.ticketLines["T1"] = {plain(60), voided};
        QCOMPARE(utils::ticketPrice(t, std::nullopt, withoutCharges, &store), expected);
    }

    void workedLineInTicketPrice()
    {
        TicketsObject t;
        QCOMPARE(utils::ticketPrice(t, QList<OrderModel>{workedLine(1)}, true), 29.5);
    }

    void currencyRound_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("12.34") << "Cash" << 12.34 << "12.30";
        QTest::newRow("12.36") << "Cash" << 12.36 << "12.40";
        QTest::newRow("12.25") << "Cash" << 12.25 << "12.30";
        QTest::newRow("12.35 just below a half") << "Cash" << 12.35 << "12.30";
        QTest::newRow("card unchanged") << "EFTPOS" << 12.36 << "12.36";
        QTest::newRow("kind is exact") << "cash" << 12.36 << "12.36";
    }
    void currencyRound()
    {
        QFETCH(QString, kind);
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(UiUtil::currencyRound(kind, amount), expected);
    }

    void fixedTextRoundsTheExactValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("exact half up") << 1.125 << "1.13";
        // Of two equally near, the larger: -1.12, not -1.13.
        QTest::newRow("exact half negative") << -1.125 << "-1.12";
        QTest::newRow("exact half negative, below one") << -0.125 << "-0.12";
        QTest::newRow("exact half, below one") << 0.125 << "0.13";
        QTest::newRow("just below half") << 1.005 << "1.00";
        QTest::newRow("plain") << 29.5 << "29.50";
    }
    void fixedTextRoundsTheExactValue()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(utils::fixed2(value), expected);
    }

    // Away from exact ties the text is printf's "%.2f" of the value, across
    // magnitudes, signs and values a hair off a half cent.
    void fixedTextIsPrintfAwayFromTies()
    {
        QRandomGenerator random(88);
        QList<double> values{0.0, -0.0, -0.001, 0.004999999, 0.005000001, 1.015, 2.675, -2.675, 1e15 + 0.3, 123456789.995,
            9.995, -9.995, 1e21, 1e300, -1e-300, 4.35, 0.285};
        for (int i = 0; i < 20000; ++i) {
            const double scale = std::pow(10.0, random.bounded(-3, 13));
            values << (random.generateDouble() - 0.3) * scale << std::round(random.generateDouble() * 1e6) / 1000.0 + 0.005;
        }
        for (const double v : values) {
            const double eighths = v * 8.0;
            if (std::fabs(v) < 1.0e12 && eighths == std::trunc(eighths) && std::fmod(eighths, 2.0) != 0.0) continue;
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.2f", v);
            QCOMPARE(utils::fixed2(v), QString::fromLatin1(expected));
        }
    }

    void surchargeOfTheDay_data()
    {
        QTest::addColumn<QString>("day");  // ISO date
        QTest::addColumn<double>("expected");
        QTest::newRow("Sunday") << "2024-05-05" << 7.0;
        QTest::newRow("Monday") << "2024-05-06" << 3.0;
        QTest::newRow("Thursday") << "2024-05-09" << 0.0;
    }
    void surchargeOfTheDay()
    {
        QFETCH(QString, day);
        QFETCH(double, expected);
        FakeSalesReadModel store;
        SurchargeObject none, weekdays, sunday;
        none.value = 9;  // no active days: never applies
        weekdays.value = 3;
        weekdays.activeDays = "1,2,3";
        sunday.value = 7;
        sunday.activeDays = "x,7";
        store.surcharges = {none, weekdays, sunday};
        Clock::setFixedMs(QDateTime(QDate::fromString(day, Qt::ISODate), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch());
        QCOMPARE(utils::getSurcharge(&store), expected);
        QCOMPARE(utils::getSurcharge(), 0.0);  // no store registered: nothing applies
    }

    void priceTagPrice()
    {
        FakeSalesReadModel store;
        ProductObject p;
        p.id = 5;
        p.salePrice = 4.0;
        store.tagPrices = {ProductPriceTagObject{1, 0, 5, 2, 0.0}, ProductPriceTagObject{2, 0, 5, 3, 3.5}};
        QCOMPARE(utils::getProductPriceByPriceTag(std::nullopt, p, &store), 4.0);
        QCOMPARE(utils::getProductPriceByPriceTag(2, p, &store), 4.0);  // a tag price of 0 falls back
        QCOMPARE(utils::getProductPriceByPriceTag(3, p, &store), 3.5);
        QCOMPARE(utils::getProductPriceByPriceTag(9, p, &store), 4.0);
    }
};

QTEST_GUILESS_MAIN(TestTotals)
#include "tst_totals.moc"
