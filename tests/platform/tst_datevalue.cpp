#include "platform/DateValue.h"

#include <QTest>

class TestDateValue : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qputenv("TZ", "Pacific/Auckland"); tzset(); }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("iso");  // how it is written back
        QTest::newRow("date only, local") << "2024-05-01" << true << "2024-05-01T00:00:00.000";
        QTest::newRow("T and minutes") << "2024-05-01T10:30" << true << "2024-05-01T10:30:00.000";
        QTest::newRow("space separator") << "2024-05-01 10:30:15" << true << "2024-05-01T10:30:15.000";
        QTest::newRow("microseconds kept") << "2024-05-01T10:00:00.123456" << true << "2024-05-01T10:00:00.123456";
        QTest::newRow("milliseconds") << "2024-05-01T10:00:00.5" << true << "2024-05-01T10:00:00.500";
        QTest::newRow("seven digits round") << "2024-05-01T10:00:00.1234567" << true << "2024-05-01T10:00:00.123457";
        QTest::newRow("Z is UTC") << "2024-05-01T10:00:00Z" << true << "2024-05-01T10:00:00.000Z";
        QTest::newRow("offset to UTC") << "2024-05-01T10:00:00+05:30" << true << "2024-05-01T04:30:00.000Z";
        QTest::newRow("negative offset") << "2024-05-01T22:00:00-02:00" << true << "2024-05-02T00:00:00.000Z";
        QTest::newRow("back-end microseconds") << "2024-05-01T10:00:00.000000Z" << true << "2024-05-01T10:00:00.000Z";
        QTest::newRow("compact") << "20240501T1030" << true << "2024-05-01T10:30:00.000";
        QTest::newRow("garbage") << "yesterday" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("bad month") << "2024-13-01" << false << "";
        QTest::newRow("bad day") << "2024-02-30" << false << "";
        QTest::newRow("bad hour") << "2024-05-01T25:00" << false << "";
        QTest::newRow("final newline") << "2024-05-01T10:00:00Z\n" << false << "";
        QTest::newRow("trailing text") << "2024-05-01T10:00:00Zz" << false << "";
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, iso);
        const auto v = DateValue::parseIso(text);
        QCOMPARE(v.has_value(), valid);
        if (valid) {
            QCOMPARE(v->toIso(), iso);
            QCOMPARE(DateValue::parseIso(v->toIso()).value(), *v);  // what we write we read back
        }
    }

    // Local texts give the moment Qt gives for the same wall time, every
    // quarter hour across both of the zone's offset changes of a year and in
    // zones whose change is not on the hour (so no cached offset leaks across it).
    void localTimesMatchQtAcrossOffsetChanges_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::newRow("Auckland, clocks back") << QByteArray("Pacific/Auckland") << QDate(2024, 4, 7);
        QTest::newRow("Auckland, clocks forward") << QByteArray("Pacific/Auckland") << QDate(2024, 9, 29);
        QTest::newRow("Lord Howe, half-hour change") << QByteArray("Australia/Lord_Howe") << QDate(2024, 10, 6);
        QTest::newRow("Chatham, change at 02:45") << QByteArray("Pacific/Chatham") << QDate(2024, 9, 29);
    }
    void localTimesMatchQtAcrossOffsetChanges()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        qputenv("TZ", zone);
        tzset();
        for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
            const QTime time(minutes / 60, minutes % 60);
            const QString text = QDateTime(day, time).toString("yyyy-MM-ddTHH:mm:ss");
            const QDateTime qt(day, time, Qt::LocalTime);
            const auto parsed = DateValue::parseIso(text);
            QVERIFY2(bool(parsed) == qt.isValid(), qPrintable(text));
            if (parsed) QVERIFY2(parsed->epochMs() == qt.toMSecsSinceEpoch(), qPrintable(text));
        }
    }

    void storeMillisecondsTruncate()
    {
        const auto v = DateValue::parseIso(u"2024-05-01T10:00:00.123999Z").value();
        QCOMPARE(v.epochMs() % 1000, qint64(123));
        const auto back = DateValue::fromEpochMs(v.epochMs());
        QVERIFY(!back.isUtc());
        QCOMPARE(back.toUtc().toIso(), QString("2024-05-01T10:00:00.123Z"));
        QCOMPARE(back.toIso(), QString("2024-05-01T22:00:00.123"));  // local clock time in Auckland
    }

    void beforeTheEpoch()
    {
        const auto v = DateValue::parseIso(u"1969-12-31T23:59:59.999500Z").value();
        QCOMPARE(v.epochUs(), qint64(-500));
        QCOMPARE(v.toIso(), QString("1969-12-31T23:59:59.999500Z"));
    }
};

QTEST_GUILESS_MAIN(TestDateValue)
#include "tst_datevalue.moc"
