#include "shell/DatePattern.h"

#include <QTest>
#include <ctime>

class TestDatePattern : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // A zone away from UTC, so a UTC reading would show.
        qputenv("TZ", "Asia/Kolkata");
        tzset();
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("local");  // ISO local date-time
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("print time") << "2024-03-05T19:30:00" << "dd MMM, yyyy hh:mm a" << "05 Mar, 2024 07:30 PM";
        QTest::newRow("delivery time") << "2024-03-05T19:30:00" << "hh:mm aa" << "07:30 PM";
        QTest::newRow("scheduled date") << "2024-03-05T19:30:00" << "dd-MM-yyyy" << "05-03-2024";
        QTest::newRow("day @ 12-hour") << "2024-03-05T19:45:00" << "dd@hh:mm" << "05@07:45";
        QTest::newRow("three y at midnight") << "2024-03-05T00:00:00" << "yyy-MM-dd  hh:mm a" << "2024-03-05  12:00 AM";
        QTest::newRow("three y in the morning") << "2024-03-05T07:05:00" << "yyy-MM-dd  hh:mm a" << "2024-03-05  07:05 AM";
        QTest::newRow("noon is PM") << "2024-03-05T12:10:00" << "h:mm a" << "12:10 PM";
        QTest::newRow("24-hour") << "2024-03-05T19:05:09" << "H:mm:ss / HH" << "19:05:09 / 19";
        QTest::newRow("two-digit year, short day") << "2024-11-09T09:00:00" << "d/M/yy" << "9/11/24";
        QTest::newRow("voucher date") << "2024-03-03T10:00:00" << "dd/MM/yyyy" << "03/03/2024";
        QTest::newRow("month name") << "2024-03-05T10:00:00" << "MMM/dd MMMM" << "Mar/05 March";
        QTest::newRow("cash-up slip weekday") << "2026-12-14T14:51:00" << "dd-MM-yyyy hh:mm EE" << "14-12-2026 02:51 Mon";
        QTest::newRow("weekday names") << "2024-03-10T10:00:00" << "E EEE EEEE" << "Sun Sun Sunday";
        QTest::newRow("other characters literal") << "2024-03-05T10:00:00" << "'Q' T #: dd" << "'Q' T #: 05";
    }
    void patterns()
    {
        QFETCH(QString, local);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QDateTime when = QDateTime::fromString(local, Qt::ISODate);
        QCOMPARE(DatePattern::format(when, pattern), expected);
        QCOMPARE(DatePattern::format(when.toMSecsSinceEpoch(), pattern), expected);
        QCOMPARE(DatePattern::format(when.toUTC(), pattern), expected);  // shown in local time
    }

    void missingTimeCountsAsZero()
    {
        QCOMPARE(DatePattern::format(qint64(0), u"dd-MM-yyyy hh:mm a"), QStringLiteral("01-01-1970 05:30 AM"));
    }
};

QTEST_GUILESS_MAIN(TestDatePattern)
#include "tst_date_pattern.moc"
