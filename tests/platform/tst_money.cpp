#include "platform/Money.h"

#include <QTest>
#include <cmath>

class TestMoney : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toCents_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("0.1+0.2") << (0.1 + 0.2) << qint64(30);
        QTest::newRow("1.005 half up") << 1.005 << qint64(101);
        QTest::newRow("2.675") << 2.675 << qint64(268);
        QTest::newRow("-2.345 half away") << -2.345 << qint64(-235);
        QTest::newRow("12.35") << 12.35 << qint64(1235);
        QTest::newRow("noise below zero") << (0.3 - 0.1 - 0.2) << qint64(0);
        QTest::newRow("large") << 123456789.99 << qint64(12345678999);
        QTest::newRow("nan") << std::nan("") << qint64(0);
        QTest::newRow("inf") << double(INFINITY) << qint64(0);
    }
    void toCents()
    {
        QFETCH(double, amount);
        QFETCH(qint64, cents);
        QCOMPARE(Money::toCents(amount), cents);
    }

    void decisions_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("cmp");
        QTest::newRow("paid equals total despite noise") << (0.1 + 0.2) << 0.3 << 0;
        QTest::newRow("three thirds") << (10.0 / 3 * 3) << 10.0 << 0;
        QTest::newRow("one cent short") << 9.99 << 10.0 << -1;
        QTest::newRow("sum of parts") << (33.33 + 33.33 + 33.34) << 100.0 << 0;
        QTest::newRow("over") << 10.01 << 10.0 << 1;
        QTest::newRow("negative refund") << -5.0 << -5.000000001 << 0;
    }
    void decisions()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, cmp);
        QCOMPARE(Money::compare(a, b), cmp);
        QCOMPARE(Money::equal(a, b), cmp == 0);
        QCOMPARE(Money::less(a, b), cmp < 0);
        QCOMPARE(Money::greaterOrEqual(a, b), cmp >= 0);
        QCOMPARE(Money::isZero(a - b), cmp == 0);
    }

    void text_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 12.0 << "12.00";
        QTest::newRow("one decimal") << 12.3 << "12.30";
        QTest::newRow("small negative") << -0.05 << "-0.05";
        QTest::newRow("negative rounds to zero") << -0.001 << "0.00";
        QTest::newRow("noise") << (0.1 + 0.2) << "0.30";
        QTest::newRow("thousands") << 1234.5 << "1234.50";
    }
    void text()
    {
        QFETCH(double, amount);
        QFETCH(QString, text);
        QCOMPARE(Money::text(amount), text);
    }

    void split_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QString>("expected");
        QTest::newRow("100 in 3") << 100.0 << 3 << "33.34 33.33 33.33";
        QTest::newRow("0.05 in 2") << 0.05 << 2 << "0.03 0.02";
        QTest::newRow("negative") << -10.0 << 3 << "-3.34 -3.33 -3.33";
        QTest::newRow("one part") << 7.777 << 1 << "7.78";
        QTest::newRow("no parts") << 10.0 << 0 << "";
    }
    void split()
    {
        QFETCH(double, total);
        QFETCH(int, parts);
        QFETCH(QString, expected);
        QStringList got;
        qint64 sum = 0;
        for (double p : Money::split(total, parts)) {
            got << Money::text(p);
            sum += Money::toCents(p);
        }
        QCOMPARE(got.join(' '), expected);
        if (parts > 0) QCOMPARE(sum, Money::toCents(total));
    }

    void clampPercent()
    {
        QCOMPARE(Money::clampPercent(-5), 0.0);
        QCOMPARE(Money::clampPercent(150), 100.0);
        QCOMPARE(Money::clampPercent(12.5), 12.5);
        QCOMPARE(Money::clampPercent(std::nan("")), 0.0);
    }
};

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
