#include "DataTestSupport.h"
#include "data/ReportStore.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "catalogue/ProductObject.h"
#include "data/AdvancedReportMap.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "store/StaffObject.h"

#include "platform/Money.h"

#include <QTest>
#include <ctime>

// The sales summary, the report's window queries and the store back-up.
class TestDatabaseReports : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;
    int m_lines = 0;

    static qint64 at(int day, int hour, int minute)
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute)).toMSecsSinceEpoch();
    }
    void line(qint64 productId, double count, double rate, double discount, qint64 updateAt, qint64 voided = 0,
              std::optional<QString> reason = std::nullopt, qint64 createBy = 0)
    {
        OrderObject o;
        o.orderId = "L" + QString::number(++m_lines);
        o.ticketId = "T1";
        o.productId = productId;
        o.productCount = count;
        o.tempRate = rate;
        o.rateOfDiscount = discount;
        o.updateAt = updateAt;
        o.voidItem = voided;
        o.createBy = createBy;
        if (voided)
            o.voidReason = reason;
        else
            o.discount_reason = reason;
        testBoxes(db).orders->put(o);
    }
    void product(qint64 id, const QString &name, std::optional<qint64> category)
    {
        ProductObject p;
        p.id = id;
        p.name = name;
        p.categoryId = category;
        testBoxes(db).products->put(p);
    }
    void category(qint64 id, const QString &name)
    {
        CategoryObject c;
        c.catId = id;
        c.catName = name;
        testBoxes(db).categoryBox->put(c);
    }
    // A row as "name|note|amount|count|percentage"; an amount that is not whole cents fails.
    static QStringList rowsText(const std::vector<AdvancedReportMap> &rows)
    {
        QStringList out;
        for (const AdvancedReportMap &r : rows) {
            if (r.amount != Money::round2(r.amount)) return {"amount not in cents: " + QString::number(r.amount, 'g', 17)};
            QString s = r.name + "|" + r.note.value_or("") + "|" + Money::text(r.amount) + "|" +
                        QString::number(r.count) + "|" + QString::number(r.percentage, 'f', 2);
            if (r.detail) s += "|" + *r.detail;
            out << s;
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = openGateway(*env);
        m_lines = 0;
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    // One day of lines on 3 March, worked out by hand.
    void salesSummary_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("rows");
        // Drinks: 27.00 + 9.00 = 36.00; Food: 25.00 + 3.35 + 0.30 + 10.00 = 38.65; total 74.65.
        QTest::newRow("categories by share")
            << "categoryGrouped" << QStringList{"Food||38.65|7|51.77", "Drinks||36.00|4|48.23"};
        // Tea and Chips both sold 4: the first seen stays first.
        QTest::newRow("products by count") << "productGrouped"
                                           << QStringList{"Tea||36.00|4|0.00", "Chips||3.65|4|0.00",
                                                          "Burger||35.00|3|0.00", "Loose||2.00|1|0.00"};
        QTest::newRow("hours by count") << "hourlyGrouped"
                                        << QStringList{"1:00 PM -2:00 PM||10.65|6|0.00",
                                                       "12:00 PM -1:00 PM||52.00|5|0.00",
                                                       "4:00 PM -5:00 PM||10.50|2|0.00",
                                                       "0:00 AM -1:00 AM||9.00|1|0.00"};
        QTest::newRow("voids by count, each line")
            << "voidsGrouped"
            << QStringList{"|-|8.00|2|0.00| - 03/03 09:15 AM", "Burger|Wrong|12.50|1|0.00|Ann - 03/03 02:05 PM"};
        // The discount of every unit: 3 x 1.00 + 1 x 1.00, quantities 3 + 1.
        QTest::newRow("discounts by product and reason")
            << "discountsGrouped" << QStringList{"Tea|Staff, manager|4.00|4|0.00", "Burger||2.50|1|0.00"};
    }
    void salesSummary()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, rows);
        category(10, "Drinks");
        category(20, "Food");
        product(1, "Tea", 10);
        product(2, "Burger", 20);
        product(3, "Chips", 20);
        product(4, "Loose", std::nullopt);  // no category
        StaffObject ann;
        ann.id = 7;
        ann.name = "Ann";
        testBoxes(db).staff->put(ann);

        line(1, 3, 10.00, 10, at(3, 12, 30), 0, QString("Staff, manager"));  // 27.00
        line(1, 1, 10.00, 10, at(3, 0, 30), 0, QString("Staff, manager"));   // 9.00
        line(2, 2, 12.50, 0, at(3, 12, 45));                                  // 25.00
        line(3, 1, 3.35, 0, at(3, 13, 10));                                   // 3.35
        line(3, 3, 0.10, 0, at(3, 13, 15));                                   // 0.30, not 0.30000000000000004
        line(99, 1, 5.00, 0, at(3, 13, 20));                                  // product not stored: hours only
        line(4, 1, 2.00, 0, at(3, 13, 30));
        line(2, 1, 12.50, 0, at(3, 14, 5), 1, QString("Wrong"), 7);
        line(99, 2, 4.00, 0, at(3, 9, 15), 1);                                // voided, no reason, nobody
        line(1, 5, 10.00, 0, at(4, 0, 0));                                    // after the end
        line(2, 1, 12.50, 20, at(2, 23, 59));                                 // before the start
        line(99, 1, 1.00, 50, at(3, 16, 0));                                  // 0.50; no product: no discount row
        line(2, 1, 12.50, 20, at(3, 16, 10));                                 // 10.00, 2.50 off one unit

        const QDateTime start(QDate(2026, 3, 3), QTime(0, 0));
        const QDateTime end(QDate(2026, 3, 3), QTime(23, 59, 59, 999));
        const auto summary = db->reports().salesSummary(start, end);
        QCOMPARE(summary.keys(), (QStringList{"categoryGrouped", "discountsGrouped", "hourlyGrouped",
                                              "productGrouped", "voidsGrouped"}));
        QCOMPARE(rowsText(summary.value(key)), rows);
    }

    // Ties keep the order lines were stored in, not the order of their times.
    void tiesKeepTheStoresOrder()
    {
        product(1, "Tea", std::nullopt);
        product(2, "Burger", std::nullopt);
        line(2, 2, 12.50, 0, at(3, 14, 0));
        line(1, 2, 3.00, 0, at(3, 9, 0));
        const auto summary = db->reports().salesSummary(QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
                                              QDateTime(QDate(2026, 3, 3), QTime(23, 0)));
        QCOMPARE(rowsText(summary.value("productGrouped")), (QStringList{"Burger||25.00|2|0.00", "Tea||6.00|2|0.00"}));
        QCOMPARE(rowsText(summary.value("hourlyGrouped")),
                 (QStringList{"2:00 PM -3:00 PM||25.00|2|0.00", "9:00 AM -10:00 AM||6.00|2|0.00"}));
    }

    void emptyPeriodHasEveryKeyAndNoShareByZero()
    {
        product(1, "Tea", 10);
        category(10, "Drinks");
        line(1, 1, 0.0, 0, at(3, 10, 0));  // a free line: the category total is 0
        const auto summary = db->reports().salesSummary(QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
                                              QDateTime(QDate(2026, 3, 3), QTime(23, 0)));
        QCOMPARE(summary.size(), 5);
        QCOMPARE(rowsText(summary.value("categoryGrouped")), QStringList{"Drinks||0.00|1|0.00"});
        QVERIFY(db->reports().salesSummary(QDateTime(QDate(2026, 1, 1), QTime(0, 0)),
                                 QDateTime(QDate(2026, 1, 2), QTime(0, 0)))
                    .value("productGrouped")
                    .empty());
    }

    // AM for hours 0 to 11, PM for 12 to 23, at both ends of a slot.
    void hourMarks_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("label");
        QTest::newRow("midnight") << 0 << "0:00 AM -1:00 AM";
        QTest::newRow("before noon") << 11 << "11:00 AM -12:00 PM";
        QTest::newRow("noon") << 12 << "12:00 PM -1:00 PM";
        QTest::newRow("last hour") << 23 << "11:00 PM -12:00 AM";
    }
    void hourMarks()
    {
        QFETCH(int, hour);
        QFETCH(QString, label);
        product(1, "Tea", std::nullopt);
        line(1, 1, 2.00, 0, at(3, hour, 10));
        const auto summary = db->reports().salesSummary(QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
                                              QDateTime(QDate(2026, 3, 3), QTime(23, 59, 59, 999)));
        QCOMPARE(rowsText(summary.value("hourlyGrouped")), QStringList{label + "||2.00|1|0.00"});
    }

    // Europe/London moves its clocks on 29 March 2026 at 01:00 UTC from 01:00 to
    // 02:00; the hours of the summary follow the clock on the wall.
    void hoursFollowTheDaylightSavingChange()
    {
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/London");
        tzset();
        const auto utc = [](int hour, int minute) {
            return QDateTime(QDate(2026, 3, 29), QTime(hour, minute), Qt::UTC).toMSecsSinceEpoch();
        };
        line(1, 2, 1.00, 0, utc(0, 30));  // 00:30 GMT
        line(1, 1, 1.00, 0, utc(0, 59));  // 00:59 GMT, the last minute before the change
        line(1, 1, 1.00, 0, utc(1, 0));   // 02:00 BST
        line(1, 1, 1.00, 0, utc(1, 30));  // 02:30 BST
        const auto summary = db->reports().salesSummary(QDateTime(QDate(2026, 3, 29), QTime(0, 0), Qt::UTC),
                                              QDateTime(QDate(2026, 3, 29), QTime(23, 0), Qt::UTC));
        const QStringList hours = rowsText(summary.value("hourlyGrouped"));
        if (zone.isNull()) qunsetenv("TZ");
        else qputenv("TZ", zone);
        tzset();
        QCOMPARE(hours, (QStringList{"0:00 AM -1:00 AM||3.00|3|0.00", "2:00 AM -3:00 AM||2.00|2|0.00"}));
    }

    void ticketWindow_data()
    {
        QTest::addColumn<QStringList>("statuses");
        QTest::addColumn<qint64>("terminal");  // 0: none
        QTest::addColumn<QStringList>("expected");
        // Paid at 99 (before), 100 and 200 (the ends) and 201 (after).
        QTest::newRow("every terminal, both ends") << QStringList{"PAID", "UNPAID"} << qint64(0)
                                                   << QStringList{"A100", "B200"};
        QTest::newRow("one terminal") << QStringList{"PAID", "UNPAID"} << qint64(2) << QStringList{"B200"};
        QTest::newRow("status not asked") << QStringList{"VOID"} << qint64(0) << QStringList{};
        // N150 has no status at all: it is in no list, not even one of the empty text.
        QTest::newRow("no status") << QStringList{""} << qint64(0) << QStringList{};
        QTest::newRow("a long list") << QStringList{"VOID", "UNPAID", "HOLD", "PAID"} << qint64(0)
                                     << QStringList{"A100", "B200"};
        QTest::newRow("a long list, no status") << QStringList{"", "VOID", "HOLD"} << qint64(0) << QStringList{};
    }
    void ticketWindow()
    {
        QFETCH(QStringList, statuses);
        QFETCH(qint64, terminal);
        QFETCH(QStringList, expected);
        const struct {
            const char *id, *status;
            qint64 terminal, payAt;
        } rows[] = {{"X99", "PAID", 1, 99}, {"A100", "PAID", 1, 100}, {"N150", nullptr, 1, 150}, {"B200", "UNPAID", 2, 200},
            {"Y201", "PAID", 2, 201}};
        for (const auto &r : rows) {
            TicketsObject t;
            t.ticketId = r.id;
            if (r.status) t.ticketStatus = QString(r.status);
            t.terminalId = r.terminal;
            t.payAt = r.payAt;
            testBoxes(db).tickets->put(t);
        }
        const QDateTime end = QDateTime::fromMSecsSinceEpoch(200), start = QDateTime::fromMSecsSinceEpoch(100);
        const auto found = runTask(
            db->reports().filterTicketsByDate(end, start, statuses, terminal ? std::optional<qint64>(terminal) : std::nullopt));
        QStringList ids;
        for (const auto &t : found) ids << t.ticketId;
        QCOMPARE(ids, expected);
        if (!terminal) QCOMPARE(runTask(db->reports().filterTicketsByDateAllTickets(end, start, statuses)).size(), found.size());
    }

    void backupOpensAsAStore()
    {
        TicketsObject t;
        t.ticketId = "T1";
        t.ticketStatus = QString("PAID");
        t.paid = 12.3;
        testBoxes(db).tickets->put(t);
        const QString copyDir = QDir(env->dir()).filePath("copy");
        QVERIFY(QDir().mkpath(copyDir));
        db->reports().backupStore(copyDir + "/objects.db");
        QVERIFY_THROWS_EXCEPTION(objectstore::StoreError, db->reports().backupStore(env->dir() + "/missing/folder/file"));
        db.reset();  // one store per process

        DatabaseController copy;
        runTask(copy.initialiseDbsIn(copyDir));
        const auto stored = testBoxes(copy).tickets->query(TicketsObject_::ticketId.equals("T1")).build().findFirst();
        QVERIFY(stored);
        QCOMPARE(stored->paid, 12.3);
    }
};

QTEST_GUILESS_MAIN(TestDatabaseReports)
#include "tst_database_reports.moc"
