// The terminal report's figures on a real store: the worked ticket with its
// cash refund, a shift over two terminals with lines, voids and cash records,
// the empty period, and a store that cannot be read.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "reports/Report.h"
#include "sales/OrderObject.h"

#include <QTest>

namespace {
const QDateTime kDay(QDate(2024, 5, 6), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m) { return kDay.addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }

// Renames a table behind the gateway's back, so that every read of it fails.
bool breakTable(const TestEnv &env, const char *like)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    sqlite3_stmt *s = nullptr;
    const QByteArray find = QByteArray("SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '") + like + "'";
    sqlite3_prepare_v2(raw, find.constData(), -1, &s, nullptr);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    const QByteArray table = found ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) : QByteArray();
    sqlite3_finalize(s);
    const QByteArray sql = "ALTER TABLE \"" + table + "\" RENAME TO gone";
    const bool done = found && sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(raw);
    return done;
}
}  // namespace

class TestReport : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DatabaseController> db;

    void ticket(const QString &id, qint64 terminal, const QString &status, qint64 payAt, double subtotal,
        double surcharge = 0, double paid = 0, std::optional<qint64> guest = std::nullopt)
    {
        TicketsObject t;
        t.ticketId = id;
        t.terminalId = terminal;
        t.ticketStatus = status;
        t.payAt = payAt;
        t.subtotal = subtotal;
        t.surcharge = surcharge;
        t.paid = paid;
        t.guest = guest;
        testBoxes(db).tickets->put(t);
    }
    void payment(const QString &recordId, const QString &name, double amount, qint64 terminal, qint64 date,
        qint64 refund = 0, std::optional<QString> ticketId = QString("t1"))
    {
        PaymentRecordObject p;
        p.recordId = recordId;
        p.name = name;
        p.amount = amount;
        p.terminalId = terminal;
        p.date = date;
        p.refund = refund;
        p.ticketId = ticketId;
        testBoxes(db).paymentRecord->put(p);
    }
    void line(const QString &ticketId, qint64 productId, double count, double rate, bool voided, double discount = 0)
    {
        OrderObject o;
        o.orderId = ticketId + QString::number(testBoxes(db).orders->count());
        o.ticketId = ticketId;
        o.productId = productId;
        o.productCount = count;
        o.tempRate = rate;
        o.voidItem = voided ? 1 : 0;
        o.rateOfDiscount = discount;
        testBoxes(db).orders->put(o);
    }
    void product(qint64 id)
    {
        ProductObject p;
        p.id = id;
        p.name = "P" + QString::number(id);
        testBoxes(db).products->put(p);
    }
    ReportFigures figures(std::optional<qint64> terminal)
    {
        ReportResult r = runTask(Report(db.get()).getRecords(kDay.addSecs(9 * 3600), kDay.addSecs(17 * 3600), terminal));
        if (!r.ok()) qWarning() << r.error;
        return r.figures.value_or(ReportFigures());
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnv>();
        db = openGateway(*env);
    }
    void cleanup()
    {
        db.reset();
        env.reset();
    }

    void refundedCashTicket()
    {
        ticket("t1", 2, "PAID", at(10, 0), 100, 10, 110);
        payment("2001", "Cash", 110, 2, at(10, 0));
        payment("2002", "Cash", -10, 2, at(11, 0), 1);
        const ReportFigures r = figures(2);
        QCOMPARE(r.terminalCash, 100.0);
        QCOMPARE(r.cash, 100.0);
        QCOMPARE(r.terminalIncome, 100.0);
        QCOMPARE(r.payments, 100.0);
        QCOMPARE(r.netSales, 100.0);
        QCOMPARE(r.terminalRefunds, -10.0);
        QCOMPARE(r.refunds, -10.0);
        QCOMPARE(r.surcharge, 10.0);
        QCOMPARE(r.grossSales, 110.0);
        QCOMPARE(r.ticketCount, qint64(1));
    }

    void shiftOverTwoTerminals()
    {
        product(1);
        // Terminal 2: a paid ticket with a voided and a discounted line, a
        // void ticket with one voided line, and one open ticket; terminal 3 a
        // paid ticket. A line whose product is gone counts nowhere.
        ticket("a", 2, "PAID", at(10, 0), 40, 0, 40);
        line("a", 1, 2, 5, true);
        line("a", 1, 1, 20, false, 10);
        line("a", 99, 3, 7, true);
        ticket("v", 2, "VOID", at(11, 0), 0);
        line("v", 1, 1, 8, true);
        ticket("o", 2, "UNPAID", at(12, 0), 30, 0, 10, 4);
        ticket("b", 3, "REFUND", at(13, 0), 25, 0, 25);
        ticket("early", 2, "PAID", at(8, 59), 999);
        payment("2a", "Cash", 25.5, 2, at(10, 0));
        payment("2b", "Cash", 14.25, 2, at(10, 5));
        payment("2c", "Cash", -5, 2, at(10, 10), 1);
        payment("2d", "EFTPOS", 30, 2, at(10, 15));
        payment("2e", "Visa", 4, 2, at(10, 16));
        payment("3a", "EFTPOS", 99, 3, at(10, 20));
        payment("3b", "Visa", 6, 3, at(10, 21));
        payment("2early", "Cash", 7, 2, at(8, 59));
        payment("VA1", "Cash", 12, 3, at(10, 30), 0, std::nullopt);
        payment("32342x", "CashInRecord", 50, 2, at(11, 0), 0, std::nullopt);
        payment("32342y", "CashInRecord", -20, 2, at(11, 5), 0, std::nullopt);
        payment("32343z", "CashInRecord", 10, 3, at(11, 10), 0, std::nullopt);
        payment("32342t", "Cash", 1, 2, at(11, 15));  // a tender of terminal 32342, not a cash record

        const ReportFigures r = figures(2);
        QCOMPARE(r.terminalCash, 25.5 + 14.25 - 5 + 1);
        QCOMPARE(r.terminalEftpos, 30.0);
        QCOMPARE(r.eftpos, 129.0);
        QCOMPARE(r.cash, 25.5 + 14.25 - 5 + 12 + 1);
        QCOMPARE(r.voucherSales, 12.0);
        QCOMPARE(r.cashIn, 60.0);
        QCOMPARE(r.cashOut, 20.0);
        QCOMPARE(r.terminalTenders, (TenderMap{{"Visa", 4.0}}));
        QCOMPARE(r.tenders, (TenderMap{{"Visa", 10.0}}));
        // All tickets a, o, b and the void ticket v.
        QCOMPARE(r.ticketCount, qint64(4));
        QCOMPARE(r.terminalTicketCount, qint64(3));
        QCOMPARE(r.terminalRefundedTickets, qint64(0));
        QCOMPARE(r.terminalVoidCount, 3.0);
        QCOMPARE(r.terminalVoidAmount, 18.0);
        QCOMPARE(r.voidCount, 2.0);
        QCOMPARE(r.voidAmount, 18.0);
        QCOMPARE(r.discount, 2.0);
        QCOMPARE(r.openDue, 20.0);
        QCOMPARE(r.terminalOpenDue, 20.0);
        // Guests: a (absent, 1) + o (4); the void ticket's absent guest counts 0.
        QCOMPARE(r.guests, 5.0);
        QCOMPARE(r.grossSales, 40 + 2 + 30 + 25 + 18.0);
        QCOMPARE(r.grossSalesWithoutVoids, r.grossSales - r.voidAmount);
        QCOMPARE(int(r.terminalVoidTickets.size()), 1);
    }

    // More tickets than one batched read of lines takes: every ticket's lines
    // count, each to its own ticket, and the sums run in the store's order
    // (tenths do not add up the same in another order).
    void linesOfManyTicketsKeepTheirOrder()
    {
        product(1);
        double discount = 0, voidAmount = 0, voidCount = 0;
        db->store().write([&] {
            for (int i = 0; i < 1203; ++i) {
                const QString id = "m" + QString::number(i);
                ticket(id, 2, i % 7 == 0 ? "VOID" : "PAID", at(10, 0) + i, 10 + 0.1 * (i % 9), 0, 0);
                const double rate = 1.1 + 0.1 * (i % 13);
                line(id, 1, 1 + i % 3, rate, false, 10 + i % 4);
                line(id, 1, 2, 0.3 + 0.1 * (i % 5), true);
                line(id, 99, 1, 5, true);  // no such product: counts nowhere
                if (i % 7 != 0) discount += (10 + i % 4) * rate / 100 * (1 + i % 3);
                voidAmount += (0.3 + 0.1 * (i % 5)) * 2;
                if (i % 7 != 0) voidCount += 2;
            }
        });
        const ReportFigures r = figures(2);
        QCOMPARE(r.ticketCount, qint64(1203));
        QCOMPARE(r.discount, discount);
        QCOMPARE(r.voidAmount, voidAmount);
        QCOMPARE(r.voidCount, voidCount);
        QCOMPARE(r.terminalVoidAmount, voidAmount);
        QCOMPARE(int(r.terminalVoidTickets.size()), (1203 + 6) / 7);
        QCOMPARE(r.terminalVoidTickets.back().ticketId, QString("m1197"));
    }

    // Tickets outside the period whose ids sort between the period's: their
    // lines count nowhere, however many of them lie between, and none of the
    // period's lines is lost, whatever the ids' characters.
    void linesOfOtherTicketsBetweenThePeriodsIds_data()
    {
        QTest::addColumn<QStringList>("inPeriod");
        QTest::addColumn<QStringList>("others");
        QStringList ids, everyTenth, every;
        for (int i = 0; i < 40; ++i) {
            const QString id = QStringLiteral("w%1").arg(i, 3, 10, QChar('0'));
            ids << id;
            every << id + "x";
            if (i % 10 == 0) everyTenth << id + "x";
        }
        QTest::newRow("none between") << ids << QStringList{"a", "z"};
        QTest::newRow("a few between") << ids << everyTenth;
        QTest::newRow("one after each") << ids << every;
        // U+FF01 sorts after U+1F600 in UTF-16 and before it in UTF-8, the
        // store's order: a range in QString's order would miss one.
        QTest::newRow("orders of UTF-16 and UTF-8 differ")
            << QStringList{QString::fromUtf8("t\uFF01"), QString::fromUtf8("t\U0001F600"), "t"} << QStringList{"u"};
    }
    void linesOfOtherTicketsBetweenThePeriodsIds()
    {
        QFETCH(QStringList, inPeriod);
        QFETCH(QStringList, others);
        product(1);
        db->store().write([&] {
            for (int i = 0; i < inPeriod.size(); ++i) {
                ticket(inPeriod[i], 2, "PAID", at(10, 0) + i, 10);
                line(inPeriod[i], 1, 1, 2, true);
                line(inPeriod[i], 1, 1, 4, false, 50);
            }
            for (const QString &id : others) {
                ticket(id, 2, "PAID", at(18, 0), 10);
                line(id, 1, 3, 100, true);
                line(id, 1, 1, 100, false, 50);
            }
        });
        const ReportFigures r = figures(2);
        const double n = inPeriod.size();
        QCOMPARE(r.ticketCount, qint64(inPeriod.size()));
        QCOMPARE(r.voidAmount, 2 * n);
        QCOMPARE(r.voidCount, n);
        QCOMPARE(r.terminalVoidCount, n);
        QCOMPARE(r.discount, 2 * n);
    }

    void noTerminalLeavesTerminalPaymentsEmpty()
    {
        ticket("t1", 2, "PAID", at(10, 0), 100, 0, 100);
        payment("2001", "Cash", 100, 2, at(10, 0));
        const ReportFigures r = figures(std::nullopt);
        QCOMPARE(r.terminalCash, 0.0);
        QCOMPARE(r.terminalIncome, 0.0);
        QCOMPARE(r.cash, 100.0);
        QCOMPARE(r.terminalSubtotal, 100.0);
    }

    void emptyPeriod()
    {
        ticket("late", 2, "PAID", at(18, 0), 100, 0, 100);
        payment("2001", "Cash", 100, 2, at(18, 0));
        const ReportFigures r = figures(2);
        QCOMPARE(r.grossSales, 0.0);
        QCOMPARE(r.netSales, 0.0);
        QCOMPARE(r.terminalCash, 0.0);
        QCOMPARE(r.ticketCount, qint64(0));
        QCOMPARE(r.guests, 0.0);
        QVERIFY(r.terminalVoidTickets.empty());
        QVERIFY(r.drawers.empty());
        QVERIFY(r.terminalLaterTickets.empty());
        QVERIFY(r.accountCredits.empty());
        QVERIFY(r.accountCharges.empty());
        QVERIFY(r.terminalTenders.empty());
        QVERIFY(r.tenders.empty());
    }

    void failedReadIsAnError()
    {
        ticket("t1", 2, "PAID", at(10, 0), 100, 0, 100);
        QVERIFY(breakTable(*env, "%Tickets%"));
        const ReportResult r = runTask(Report(db.get()).getRecords(kDay, kDay.addDays(1), 2));
        QVERIFY(!r.ok());
        QVERIFY(!r.error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
