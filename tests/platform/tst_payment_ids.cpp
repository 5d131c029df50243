#include "platform/Clock.h"
#include "platform/PaymentIds.h"
#include "support/TestEnv.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QUuid>

class TestPaymentIds : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

private Q_SLOTS:
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup() { env.reset(); }

    void format_data()
    {
        QTest::addColumn<quint32>("tail");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one digit") << 5u << "17000000000005";
        QTest::newRow("three digits") << 998u << "1700000000000998";
        QTest::newRow("zero") << 0u << "17000000000000";
    }
    void format()
    {
        QFETCH(quint32, tail);
        QFETCH(QString, expected);
        QCOMPARE(UiUtil::formatTransactionId(1700000000000, tail), expected);
    }

    // On a stopped clock every id still takes a millisecond of its own.
    void idsInOneMillisecondDiffer()
    {
        Clock::setFixedMs(1700000000000);
        QSet<QString> prefixes;
        for (int i = 0; i < 50; ++i) {
            const QString id = UiUtil::getUniqueTransactionId();
            QVERIFY(id.size() >= 14 && id.size() <= 16);
            prefixes.insert(id.left(13));
        }
        QCOMPARE(prefixes.size(), 50);
    }

    // Version 1, RFC 4122 variant, and no repeat while the clock stands still.
    void timeUuids()
    {
        Clock::setFixedMs(1700000000000);
        QSet<QString> seen;
        for (int i = 0; i < 10000; ++i) {
            const QString text = UiUtil::newTimeUuid();
            QCOMPARE(text.size(), 36);
            const QUuid uuid(text);
            QCOMPARE(uuid.version(), QUuid::Time);
            QCOMPARE(uuid.variant(), QUuid::DCE);
            QVERIFY(uuid.data4[2] & 0x01);  // a made-up node, never a card's address
            seen.insert(text);
        }
        QCOMPARE(seen.size(), 10000);
        // The time field is the clock's: 100 ns steps since 15 October 1582.
        Clock::setFixedMs(1800000000000);
        const QUuid uuid(UiUtil::newTimeUuid());
        const quint64 ticks = (quint64(uuid.data3 & 0x0FFF) << 48) | (quint64(uuid.data2) << 32) | uuid.data1;
        QCOMPARE(ticks, 1800000000000ULL * 10000 + 0x01B21DD213814000ULL);
    }

    void randomString()
    {
        static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9]{12}$"));
        QSet<QString> seen;
        for (int i = 0; i < 200; ++i) {
            const QString s = UiUtil::getRandomString();
            QVERIFY2(form.match(s).hasMatch(), qPrintable(s));
            seen.insert(s);
        }
        QCOMPARE(seen.size(), 200);
    }
};

QTEST_GUILESS_MAIN(TestPaymentIds)
#include "tst_payment_ids.moc"
