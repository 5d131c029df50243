#include "platform/Clock.h"
#include "catalogue/Availability.h"
#include "shell/Availability.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "support/TestEnv.h"

#include <QDateTime>
#include <QTest>
#include <ctime>

using Json = nlohmann::ordered_json;

namespace {
// Local time here is UTC+12/+13 with a daylight-saving change, so a test that
// used UTC would land on the wrong day and hour. Set before main, before
// anything reads the zone.
[[maybe_unused]] const bool zoneSet = [] {
    qputenv("TZ", "Pacific/Auckland");
    tzset();
    return true;
}();
}  // namespace

class TestAvailability : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    // An instant given with its offset, so each row pins one exact moment.
    static void setNow(const QString &isoWithOffset)
    {
        const QDateTime at = QDateTime::fromString(isoWithOffset, Qt::ISODate);
        QVERIFY2(at.isValid(), qPrintable(isoWithOffset));
        Clock::setFixedMs(at.toMSecsSinceEpoch());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The zone is set before main (below); make sure it took.
        QCOMPARE(QDateTime::fromString("2024-01-15T12:00:00Z", Qt::ISODate).toLocalTime().offsetFromUtc(), 13 * 3600);
        QCOMPARE(QDateTime::fromString("2024-06-15T12:00:00Z", Qt::ISODate).toLocalTime().offsetFromUtc(), 12 * 3600);
    }
    void init() { env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        env.reset();
        Clock::reset();
    }

    void isAvailable_data()
    {
        QTest::addColumn<QString>("schedule");  // the record's stored text
        QTest::addColumn<QString>("flavor");
        QTest::addColumn<QString>("now");  // local Auckland time with its offset
        QTest::addColumn<bool>("expected");

        // 2024-05-20 is a Monday (NZST, +12:00); 2024-05-18 a Saturday.
        const QString mon = "2024-05-20T10:00:00+12:00";
        const QString weekdays = R"({"availability":[{"D":["1","2","3","4","5"]}]})";
        QTest::newRow("empty list") << R"({"availability":[]})" << "KOVRA" << mon << true;
        QTest::newRow("weekdays on Monday") << weekdays << "KOVRA" << mon << true;
        QTest::newRow("weekdays on Saturday") << weekdays << "KOVRA" << "2024-05-18T10:00:00+12:00" << false;
        // Sunday 10:00 local is still Saturday in UTC.
        QTest::newRow("Sunday is 0") << R"({"availability":[{"D":["0"]}]})" << "KOVRA"
                                     << "2024-05-19T10:00:00+12:00" << true;
        QTest::newRow("Monday 08:00 local is Sunday UTC")
            << R"({"availability":[{"D":["1"]}]})" << "KOVRA" << "2024-05-20T08:00:00+12:00" << true;
        QTest::newRow("day numbers are not day texts")
            << R"({"availability":[{"D":[1,2,3,4,5]}]})" << "KOVRA" << mon << false;
        QTest::newRow("D not a list passes") << R"({"availability":[{"D":"6"}]})" << "KOVRA" << mon << true;
        QTest::newRow("empty D passes") << R"({"availability":[{"D":[]}]})" << "KOVRA" << mon << true;

        // Hours: text comparison, both ends included.
        const QString hours = R"({"availability":[{"H":[{"S":"09:00","E":"11:00"},{"S":"17:00","E":"22:00"}]}]})";
        QTest::newRow("inside first window") << hours << "KOVRA" << mon << true;
        QTest::newRow("window start included") << hours << "KOVRA" << "2024-05-20T09:00:00+12:00" << true;
        QTest::newRow("window end included") << hours << "KOVRA" << "2024-05-20T11:00:59+12:00" << true;
        QTest::newRow("after window end") << hours << "KOVRA" << "2024-05-20T11:01:00+12:00" << false;
        QTest::newRow("second window") << hours << "KOVRA" << "2024-05-20T18:00:00+12:00" << true;
        QTest::newRow("between windows") << hours << "KOVRA" << "2024-05-20T12:00:00+12:00" << false;
        QTest::newRow("empty H is all day") << R"({"availability":[{"H":[]}]})" << "KOVRA" << mon << true;
        const QString overnight = R"({"availability":[{"H":[{"S":"22:00","E":"02:00"}]}]})";
        QTest::newRow("past midnight, late") << overnight << "KOVRA" << "2024-05-20T23:00:00+12:00" << false;
        QTest::newRow("past midnight, early") << overnight << "KOVRA" << "2024-05-20T01:00:00+12:00" << false;

        // The first rule that fits the day decides; later ones are not looked at.
        const QString twoRules =
            R"({"availability":[{"D":["1"],"H":[{"S":"09:00","E":"11:00"}]},)"
            R"({"D":["1"],"H":[{"S":"17:00","E":"22:00"}]}]})";
        QTest::newRow("first fitting rule decides") << twoRules << "KOVRA" << "2024-05-20T18:00:00+12:00" << false;
        const QString skipThenMatch =
            R"({"availability":[{"D":["2"],"H":[{"S":"09:00","E":"11:00"}]},)"
            R"({"D":["1"],"H":[{"S":"17:00","E":"22:00"}]}]})";
        QTest::newRow("skipped rule, next decides") << skipThenMatch << "KOVRA" << "2024-05-20T18:00:00+12:00" << true;
        QTest::newRow("every rule skipped") << R"({"availability":[{"D":["3"]},{"D":["4"]}]})" << "KOVRA" << mon
                                            << false;
        QTest::newRow("chosen rule ends the walk before a broken one")
            << R"({"availability":[{"D":["1"],"H":[{"S":"17:00","E":"18:00"}]},42]})" << "KOVRA" << mon << false;

        // Device kinds.
        const QString posOnly = R"({"availability":[{"DM":["POS"]}]})";
        QTest::newRow("POS rule on a till") << posOnly << "KOVRA" << mon << true;
        QTest::newRow("POS rule on a retail till") << posOnly << "KOVRA_RETAIL" << mon << true;
        QTest::newRow("POS rule on a kiosk") << posOnly << "KIOSK" << mon << false;
        const QString kioskOnly = R"({"availability":[{"DM":["KIOSK"]}]})";
        QTest::newRow("KIOSK rule on a kiosk") << kioskOnly << "KIOSK" << mon << true;
        QTest::newRow("KIOSK rule on a till") << kioskOnly << "KOVRA" << mon << false;
        QTest::newRow("DM as a text") << R"({"availability":[{"DM":"KIOSK"}]})" << "KIOSK" << mon << true;
        QTest::newRow("kiosk rule skipped, till rule decides")
            << R"({"availability":[{"DM":["KIOSK"],"H":[{"S":"00:00","E":"23:59"}]},)"
               R"({"DM":["POS"],"H":[{"S":"12:00","E":"13:00"}]}]})"
            << "KOVRA" << mon << false;

        // Date bounds: local midnight of SD up to local midnight of ED, both included.
        const QString may = R"({"availability":[{"SD":"2024-05-01","ED":"2024-05-31"}]})";
        QTest::newRow("inside dates") << may << "KOVRA" << "2024-05-30T10:00:00+12:00" << true;
        QTest::newRow("SD midnight included") << may << "KOVRA" << "2024-05-01T00:00:00+12:00" << true;
        QTest::newRow("before SD") << may << "KOVRA" << "2024-04-30T23:59:59+12:00" << false;
        QTest::newRow("ED midnight included") << may << "KOVRA" << "2024-05-31T00:00:00+12:00" << true;
        QTest::newRow("ED day at 10:00") << may << "KOVRA" << "2024-05-31T10:00:00+12:00" << false;
        QTest::newRow("SD alone is ignored") << R"({"availability":[{"SD":"2030-01-01"}]})" << "KOVRA" << mon
                                             << true;

        // 2024-09-29 (Sunday): clocks go from 02:00 NZST to 03:00 NZDT.
        const QString dstDates = R"({"availability":[{"SD":"2024-09-29","ED":"2024-09-30"}]})";
        QTest::newRow("DST day, SD midnight in NZST") << dstDates << "KOVRA" << "2024-09-29T00:00:00+12:00" << true;
        QTest::newRow("DST day, just before SD") << dstDates << "KOVRA" << "2024-09-28T23:59:00+12:00" << false;
        QTest::newRow("DST day, ED midnight in NZDT") << dstDates << "KOVRA" << "2024-09-30T00:00:00+13:00" << true;
        QTest::newRow("DST day, ED midnight is summer time")
            << dstDates << "KOVRA" << "2024-09-30T00:30:00+13:00" << false;
        const QString earlyHours = R"({"availability":[{"D":["0"],"H":[{"S":"03:00","E":"03:59"}]}]})";
        // 14:30 UTC is 03:30 NZDT after the jump (it would read 02:30 in NZST).
        QTest::newRow("DST day, hours after the jump") << earlyHours << "KOVRA" << "2024-09-28T14:30:00Z" << true;
        QTest::newRow("DST day, before the jump") << earlyHours << "KOVRA" << "2024-09-28T13:30:00Z" << false;

        // Malformed schedules are available.
        QTest::newRow("not JSON") << "{availability" << "KOVRA" << mon << true;
        QTest::newRow("JSON null") << "null" << "KOVRA" << mon << true;
        QTest::newRow("not an object") << "[1,2]" << "KOVRA" << mon << true;
        QTest::newRow("availability missing") << "{}" << "KOVRA" << mon << true;
        // A copy wrapped a second time holds the first text as a string.
        const QString wrappedTwice = QString::fromStdString(
            Json{{"availability", Json::parse(R"({"availability":[{"D":["3"]}]})").dump()}}.dump());
        QTest::newRow("wrapped twice") << wrappedTwice << "KOVRA" << mon << true;
        QTest::newRow("rule not an object") << R"({"availability":[42]})" << "KOVRA" << mon << true;
        QTest::newRow("bad date") << R"({"availability":[{"SD":"2024-13-01","ED":"2024-12-31"}]})" << "KOVRA" << mon
                                  << true;
        QTest::newRow("date not a text") << R"({"availability":[{"SD":20240501,"ED":"2024-12-31"}]})" << "KOVRA"
                                         << mon << true;
        QTest::newRow("DM a number") << R"({"availability":[{"DM":7}]})" << "KOVRA" << mon << true;
        QTest::newRow("window not an object") << R"({"availability":[{"H":["09:00"]}]})" << "KOVRA" << mon << true;
        QTest::newRow("window without E") << R"({"availability":[{"H":[{"S":"23:00"}]}]})" << "KOVRA" << mon
                                          << true;
    }
    void isAvailable()
    {
        QFETCH(QString, schedule);
        QFETCH(QString, flavor);
        QFETCH(QString, now);
        QFETCH(bool, expected);
        Config::appFlavor = flavorFromName(flavor);
        QVERIFY(Config::appFlavor);
        setNow(now);
        QCOMPARE(utils::isAvailable(schedule), expected);
    }

    void absentScheduleIsAvailable()
    {
        setNow("2024-05-20T10:00:00+12:00");
        QVERIFY(utils::isAvailable(std::nullopt));
        QVERIFY(utils::isEntityAvailable(std::nullopt));
        QVERIFY(utils::isEntityAvailable(Json(nullptr)));
        QVERIFY(!utils::isEntityAvailable(Json::parse(R"({"availability":[{"D":["3"]}]})")));
    }

    void kioskHiding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("category") << "CATEGORY" << "12" << "KIOSK_HIDE_CATEGORY12";
        QTest::newRow("combo category") << "COMBO_CATEGORY" << "5" << "KIOSK_HIDE_COMBO_CATEGORY5";
    }
    void kioskHiding()
    {
        QFETCH(QString, kind);
        QFETCH(QString, id);
        QFETCH(QString, key);
        QVERIFY(!utils::isKioskEntityHidden(kind, id));
        utils::changeKioskEntity(kind, id, true);
        QVERIFY(utils::isKioskEntityHidden(kind, id));
        QVERIFY(Pref::getPrefBool(key));
        QVERIFY(!utils::isKioskEntityHidden(kind, id + "3"));  // 123 is another entity
        env->restart();
        QVERIFY(utils::isKioskEntityHidden(kind, id));
        utils::changeKioskEntity(kind, id, false);
        QVERIFY(!utils::isKioskEntityHidden(kind, id));
    }

    void deletedProductsInCombo()
    {
        QVERIFY(utils::useDeletedOrHiddenProductInCombo());  // default
        runTask(Pref::setPrefBool("use_delete_combo_items", false));
        QVERIFY(!utils::useDeletedOrHiddenProductInCombo());
    }
};

QTEST_GUILESS_MAIN(TestAvailability)
#include "tst_availability.moc"
