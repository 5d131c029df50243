// The float count, the cash-up and the terminal pager without their screens:
// a shift on a real store and a fake back-end, with the keys staff press, the
// dialogs answered from a script and what reached "add_cash_up".
#include "platform/Clock.h"
#include "support/TestBoxes.h"
#include "platform/Timing.h"
#include "print/BillFixture.h"
#include "sales/OrderObject.h"
#include "sales/PaymentTypeObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/DialogLink.h"
#include "shell/TextInputController.h"
#include "shifts/CashUpSeams.h"
#include "shifts/CashUpStartState.h"
#include "shifts/CashUpState.h"
#include "shifts/TerminalCashUpState.h"
#include "state/GlobalStateController.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"

#include <QDir>
#include <QSignalSpy>
#include <sqlite3.h>
#include <QTest>

namespace {
const QDateTime kDay(QDate(2024, 5, 6), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m) { return kDay.addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }
QString cashUpPath() { return FakeBackend::api("add_cash_up"); }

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

struct ScriptedVariance : CashVariancePrompt {
    QStringList questions;
    std::optional<QString> reason;
    QCoro::Task<std::optional<QString>> askReason(QString question) override
    {
        questions << question;
        co_return reason;
    }
};
}  // namespace

class TestCashUpPages : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakeBackend> backend;
    ScriptedVariance *variance = nullptr;
    ShiftController *shift = nullptr;
    int doneCount = 0;

    QStringList messages() const
    {
        return dialogMessages(*f->dialogs);
    }
    QList<Json> uploads() const
    {
        QList<Json> out;
        for (const FakeBackend::Request &r : backend->requestsTo(cashUpPath())) out << r.json();
        return out;
    }
    void payment(const QString &id, const QString &name, double amount, qint64 terminal, qint64 date, qint64 refund = 0)
    {
        PaymentRecordObject p;
        p.recordId = id;
        p.name = name;
        p.amount = amount;
        p.terminalId = terminal;
        p.date = date;
        p.refund = refund;
        testBoxes(f->db).paymentRecord->put(p);
    }
    void ticket(const QString &id, qint64 terminal, const QString &status, qint64 payAt, double voidCount)
    {
        TicketsObject t;
        t.ticketId = id;
        t.terminalId = terminal;
        t.ticketStatus = status;
        t.payAt = payAt;
        t.subtotal = 10;
        testBoxes(f->db).tickets->put(t);
        if (voidCount > 0) {
            OrderObject o = f->addLine(id, id + "-v", 1, voidCount, 4.0);
            o.voidItem = 1;
            testBoxes(f->db).orders->put(o);
        }
    }
    // The shift of the figures table: 09:00 to 17:00 on terminal 2.
    void shiftFixture()
    {
        payment("2a", "Cash", 25.50, 2, at(10, 0));
        payment("2b", "Cash", 14.25, 2, at(11, 0));
        payment("2c", "Cash", -5.00, 2, at(12, 0), 1);
        payment("2d", "EFTPOS", 30.00, 2, at(12, 5));
        payment("2e", "EFTPOS", 12.50, 2, at(13, 0));
        payment("3a", "EFTPOS", 99.00, 3, at(13, 5));
        payment("32342x", "CashInRecord", 50.00, 2, at(14, 0));
        payment("32342y", "CashInRecord", -20.00, 2, at(14, 5));
        payment("32343z", "CashInRecord", 10.00, 3, at(14, 10));
        payment("2early", "Cash", 7.00, 2, at(8, 59));
        // Tickets of the window: t1 (terminal 2, two voided), t3 (terminal 3)
        // and the void ticket t2 (terminal 2, one voided); t0 is before the shift.
        ticket("t1", 2, "PAID", at(10, 0), 2);
        ticket("t2", 2, "VOID", at(11, 0), 1);
        ticket("t3", 3, "PAID", at(12, 0), 5);
        ticket("t0", 2, "PAID", at(8, 59), 1);
        PaymentTypeObject visa;
        visa.name = "Visa";
        visa.isPos = 1;
        testBoxes(f->db).paymentTypes->put(visa);
    }
    CashCountParams endParams(qint64 terminal = 2)
    {
        CashCountParams p;
        p.terminalId = terminal;
        p.terminalName = "Bar";
        p.cashUpType = "END_SHIFT";
        p.shiftStartUs = at(9, 0) * 1000;
        p.shiftEndUs = at(17, 0) * 1000;
        p.onDone = [this] { ++doneCount; };
        return p;
    }
    CashCountParams startParams(qint64 terminal = 2)
    {
        CashCountParams p;
        p.terminalId = terminal;
        p.terminalName = "Bar";
        p.cashUpType = "START_SHIFT";
        p.shiftStartText = "May 6, 2024 9:00:00 AM";
        p.onDone = [this] { ++doneCount; };
        return p;
    }
    void type(CashCountPage &page, int row, const QString &keys)
    {
        page.tapCount(row);
        for (const QChar c : keys) page.handleKey(QString(c));
    }
    std::unique_ptr<CashUpState> openedCashUp()
    {
        auto page = std::make_unique<CashUpState>(endParams());
        runTask(page->figuresReady());
        page->opened();
        return page;
    }
    void waitForUploads(int n)
    {
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), n);
        QTest::qWait(20);
    }

private slots:
    void init()
    {
        f = std::make_unique<BillFixture>(false);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(cashUpPath(), Json{{"status", true}});
        Get::put(new GlobalStateController());
        shift = Get::put(new ShiftController());
        shift->setShiftId(55);
        variance = new ScriptedVariance();
        Get::put<CashVariancePrompt>(variance);
        BillFixture::setText("STAFF_ID", "7");
        BillFixture::setText("TERMINAL_ID", "2");
        Clock::setFixedMs(at(17, 0));
        doneCount = 0;
    }
    void cleanup()
    {
        Clock::reset();
        Timing::setScale(0);
        backend.reset();
        f.reset();
    }

    // --- the cash-up ---------------------------------------------------------------

    void shiftFigures_data()
    {
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QString>("question");
        QTest::addColumn<double>("actual");
        QTest::addColumn<double>("storedVariance");
        QTest::newRow("balanced") << "234.75" << "" << 34.75 << 0.0;
        QTest::newRow("short") << "232.15" << "We have a Cash Variance of $ -2.60, would you like to give a reason?"
                               << 32.15 << -2.6;
    }
    void shiftFigures()
    {
        QFETCH(QString, counted);
        QFETCH(QString, question);
        QFETCH(double, actual);
        QFETCH(double, storedVariance);
        shiftFixture();
        BillFixture::setText("FLOAT_CASHUP2", "200.00");
        variance->reason = QString("till short");
        const auto page = openedCashUp();
        QCOMPARE(page->expectedCash(), 34.75);
        QCOMPARE(page->floatField()->text(), QString("200.00"));
        QTRY_VERIFY(!Pref::getPreferenceValues().contains("FLOAT_CASHUP2"));
        // Stored Visa, then the appended EFTPOS: the fields start at what was taken.
        QCOMPARE(int(page->paymentTypes().size()), 2);
        QCOMPARE(page->paymentTypes()[1].paymentType.name, QString("EFTPOS"));
        QCOMPARE(page->paymentTypes()[1].field->text(), QString("42.50"));
        QCOMPARE(page->paymentTypes()[0].field->text(), QString("0.00"));

        type(*page, 6, counted);
        page->tapPaymentType(1);
        page->handleKey("Clear");
        for (const char *k : {"4", "0"}) page->handleKey(k);
        page->handleKey("Save");
        waitForUploads(1);

        QCOMPARE(variance->questions, question.isEmpty() ? QStringList() : QStringList{question});
        const Json sent = uploads().first();
        const Json &data = sent["data"];
        QCOMPARE(data["ExpctedCash"].get<double>(), 34.75);
        QCOMPARE(data["FloatMoney"].get<double>(), 200.0);
        QCOMPARE(data["ActualCash"].get<double>(), actual);
        QCOMPARE(data["Variance"].get<double>(), storedVariance);
        QCOMPARE(QString::fromStdString(data["variance_reason"].get<std::string>()),
            question.isEmpty() ? QString() : QString("till short"));
        QCOMPARE(data["Cash In"].get<double>(), 60.0);
        QCOMPARE(data["Cash Out"].get<double>(), 20.0);
        QCOMPARE(data["Total Tickets"].get<std::string>(), std::string("3"));
        QCOMPARE(data["Total Voids"].get<std::string>(), std::string("3.0"));
        QCOMPARE(data["Net Tickets"].get<std::string>(), std::string("0.0"));
        QCOMPARE(data["OtherPaymentTypes"]["EFTPOS"],
            (Json{{"enterted", 40.0}, {"actual", 42.5}, {"diffrence", 2.5}}));
        QCOMPARE(data["paymentTypes"], (Json{"Visa", "EFTPOS"}));
        QCOMPARE(sent["staff_id"].get<std::string>(), std::string("7"));
        QCOMPARE(sent["shift_id"].get<qint64>(), qint64(55));
        QCOMPARE(sent["total_cost"].get<double>(), counted.toDouble());
        QTRY_COMPARE(doneCount, 1);
        QVERIFY(messages().contains("Cash up done successfully"));
        QCOMPARE(page->count(6)->text(), QString());
    }

    void cancelledVarianceSendsNothing()
    {
        shiftFixture();
        variance->reason = std::nullopt;
        const auto page = openedCashUp();
        type(*page, 0, "1");
        page->handleKey("Save");
        QTest::qWait(50);
        QCOMPARE(variance->questions.size(), 1);
        QVERIFY(uploads().isEmpty());
        QCOMPARE(page->count(0)->text(), QString("1"));
        QCOMPARE(doneCount, 0);
    }

    void storedEftposMakesOneField()
    {
        PaymentTypeObject eftpos;
        eftpos.name = "EFTPOS";
        eftpos.isPos = 1;
        testBoxes(f->db).paymentTypes->put(eftpos);
        const auto page = openedCashUp();
        QCOMPARE(int(page->paymentTypes().size()), 1);
    }

    void unreadableEnteredAmountSendsNothing()
    {
        shiftFixture();
        const auto page = openedCashUp();
        page->paymentTypes()[1].field->setText("1.2.3");
        type(*page, 6, "34.75");
        page->handleKey("Save");
        QTest::qWait(50);
        QVERIFY(uploads().isEmpty());
        QVERIFY(messages().isEmpty());
    }

    void failedReportSendsNothing()
    {
        QVERIFY(breakTable(f->env, "%Tickets%"));
        CashUpState broken(endParams());
        runTask(broken.figuresReady());
        type(broken, 6, "10");
        runTask(broken.save());
        QVERIFY(uploads().isEmpty());
        QCOMPARE(messages(), QStringList{"The shift's figures could not be read. Nothing was sent."});
        QCOMPARE(broken.count(6)->text(), QString("10"));
    }

    void uploadAnswers_data()
    {
        QTest::addColumn<QString>("answer");  // "fail" for no answer at all
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("done");
        QTest::addColumn<bool>("fieldsKept");
        QTest::newRow("done") << "{\"status\":true}" << "Cash up done successfully" << 1 << false;
        QTest::newRow("already") << "{\"status\":false}" << "Already cash up is done and it cant be edited" << 1 << false;
        QTest::newRow("no status") << "{\"message\":\"ok\"}"
                                   << "The cash-up could not be sent. Nothing was saved; please press Save again." << 0
                                   << true;
        QTest::newRow("no answer") << "fail"
                                   << "The cash-up could not be sent. Nothing was saved; please press Save again." << 0
                                   << true;
    }
    void uploadAnswers()
    {
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(int, done);
        QFETCH(bool, fieldsKept);
        if (answer == "fail")
            backend->fail(cashUpPath(), FakeBackend::Failure::Status500);
        else
            backend->serve(cashUpPath(), Json::parse(answer.toStdString()));
        shiftFixture();
        BillFixture::setText("FLOAT_CASHUP2", "200.00");
        const auto page = openedCashUp();
        type(*page, 6, "234.75");
        page->handleKey("Save");
        waitForUploads(1);
        QTRY_VERIFY(messages().contains(message));
        QCOMPARE(doneCount, done);
        QCOMPARE(page->count(6)->text(), fieldsKept ? QString("234.75") : QString());
        QCOMPARE(page->floatField()->text(), fieldsKept ? QString("200.00") : QString());
        if (!fieldsKept) return;
        // "Save" tries again once the back-end answers.
        backend->clearFailure(cashUpPath());
        backend->serve(cashUpPath(), Json{{"status", true}});
        page->handleKey("Save");
        waitForUploads(2);
        QTRY_COMPARE(doneCount, 1);
    }

    void skippedTerminalSavesByItself()
    {
        // The pause before the save in 20 ms; the upload's time-outs keep room
        // for a loopback answer on a loaded machine.
        Timing::setScale(2e-2);
        shiftFixture();
        BillFixture::setText("CASHUP_SKIP_TERMINALS", "5,2");
        BillFixture::setText("FLOAT_CASHUP2", "0.00");
        variance->reason = QString("skipped");
        const auto page = openedCashUp();
        QCOMPARE(f->dialogs->asked.front().message, QString("Please Wait Skipping This Terminal"));
        waitForUploads(1);
        QTRY_COMPARE(doneCount, 1);
        QVERIFY(!f->dialogs->asked.front().place.link->isOpen());
        QVERIFY(!messages().contains("Cash up done successfully"));
        QCOMPARE(uploads().first()["data"]["ExpctedCash"].get<double>(), 34.75);
    }

    void nextTerminalSendsNothing()
    {
        const auto page = openedCashUp();
        type(*page, 0, "3");
        page->nextTerminal();
        QCOMPARE(doneCount, 1);
        QCOMPARE(page->count(0)->text(), QString());
        QTest::qWait(20);
        QVERIFY(uploads().isEmpty());
    }

    // --- the float count -------------------------------------------------------------

    void floatCount_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("typedFloat");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("cashJson");
        QTest::newRow("manual off") << false << "" << "250.00"
                                    << "{\"$100\":\"2\",\"Float\":\"250.00\",\"$50\":\"1\"}";
        QTest::newRow("manual 300") << true << "300" << "300"
                                    << "{\"$100\":\"2\",\"$50\":\"1\",\"Float\":\"300\"}";
    }
    void floatCount()
    {
        QFETCH(bool, manual);
        QFETCH(QString, typedFloat);
        QFETCH(QString, setting);
        QFETCH(QString, cashJson);
        CashUpStartState page(startParams());
        page.opened();
        page.setManualFloat(manual);
        type(page, 0, "2");
        type(page, 1, "1");
        if (manual) {
            page.tapFloat();
            page.handleKey("Clear");
            for (const QChar c : typedFloat) page.handleKey(QString(c));
        }
        QCOMPARE(page.totalText(), QString("250.00"));
        QCOMPARE(page.rowAmountText(0), QString("200.00"));
        f->dialogs->answer<ChoiceAsk>(1);  // "Confirm"
        page.handleKey("Save");
        waitForUploads(1);
        QCOMPARE(Pref::getPref("FLOAT_CASHUP2"), setting);
        const Json sent = uploads().first();
        QCOMPARE(sent["total_cost"].get<double>(), 250.0);
        QCOMPARE(sent["cash_up_type"].get<std::string>(), std::string("START_SHIFT"));
        QVERIFY(!sent.contains("shift_id"));
        QCOMPARE(QString::fromStdString(sent["data"]["Cash"].dump()), cashJson);
        QCOMPARE(f->dialogs->asked.front().message, QString("Would you like to save float"));
        QTRY_COMPARE(doneCount, 1);
    }

    void floatOddCounts()
    {
        CashUpStartState page(startParams());
        page.opened();
        type(page, 9, "3");
        type(page, 3, "-2");
        QCOMPARE(page.rowAmountText(9), QString("0.30"));
        QCOMPARE(page.rowAmountText(3), QString("0.00"));
        f->dialogs->answer<ChoiceAsk>(1);
        page.handleKey("Save");
        waitForUploads(1);
        const Json sent = uploads().first();
        QCOMPARE(sent["total_cost"].get<double>(), 3 * 10 * 0.01);
        QCOMPARE(sent["data"]["cashmap"][".10$"]["count"].get<std::string>(), std::string("$0.30"));
        QCOMPARE(sent["data"]["cashmap"]["10$"]["value"].get<std::string>(), std::string("-2"));
    }

    void floatNothingChanged()
    {
        CashUpStartState page(startParams());
        page.opened();
        f->dialogs->answer<ChoiceAsk>(1);
        runTask(page.save());
        waitForUploads(1);
        QVERIFY(!uploads().first()["data"].contains("Cash"));
        QCOMPARE(uploads().first()["data"]["cashmap"]["100$"]["value"].get<std::string>(), std::string("0"));
    }

    void floatCancelSendsNothing()
    {
        BillFixture::setText("FLOAT_CASHUP2", "120.00");
        CashUpStartState page(startParams());
        page.opened();
        type(page, 0, "1");
        f->dialogs->answer<ChoiceAsk>(0);  // "Cancel"
        runTask(page.save());
        QTest::qWait(20);
        QVERIFY(uploads().isEmpty());
        QCOMPARE(Pref::getPref("FLOAT_CASHUP2"), QString("120.00"));
        QCOMPARE(doneCount, 0);
    }

    void floatSecondSaveWhileUploading()
    {
        CashUpStartState page(startParams());
        page.opened();
        type(page, 0, "1");
        f->dialogs->answer<ChoiceAsk>(1);
        f->dialogs->answer<ChoiceAsk>(1);
        page.handleKey("Save");
        page.handleKey("Save");
        waitForUploads(1);
        QTRY_COMPARE(doneCount, 1);
        QTest::qWait(50);
        QCOMPARE(backend->requestsTo(cashUpPath()).size(), 1);
        QCOMPARE(doneCount, 1);
    }

    void floatSkippedTerminal()
    {
        BillFixture::setText("CASHUP_SKIP_TERMINALS", "2");
        CashUpStartState page(startParams());
        page.opened();
        waitForUploads(1);
        QTRY_COMPARE(doneCount, 1);
        QCOMPARE(uploads().first()["total_cost"].get<double>(), 0.0);
        QCOMPARE(Pref::getPref("FLOAT_CASHUP2"), QString("0.00"));
        QCOMPARE(messages(), QStringList{"Please Wait Skipping This Terminal"});
        QVERIFY(!f->dialogs->asked.front().place.link->isOpen());
    }

    void floatUnusableAnswerKeepsThePage()
    {
        backend->fail(cashUpPath(), FakeBackend::Failure::Html);
        CashUpStartState page(startParams());
        page.opened();
        type(page, 0, "1");
        f->dialogs->answer<ChoiceAsk>(1);
        page.handleKey("Save");
        waitForUploads(1);
        QTRY_VERIFY(messages().contains("The cash-up could not be sent. Nothing was saved; please press Save again."));
        QCOMPARE(doneCount, 0);
        QCOMPARE(page.count(0)->text(), QString("1"));
    }

    // --- the pager -------------------------------------------------------------------

    void pager_data()
    {
        QTest::addColumn<QString>("skip");
        QTest::addColumn<int>("terminals");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("A B C") << "" << 3
                               << QStringList{"Now Enter the cash denominations for B",
                                      "Now Enter the cash denominations for C"};
        QTest::newRow("B skipped") << "12" << 3 << QStringList{"Now Enter the cash denominations for C"};
        QTest::newRow("one terminal") << "" << 1 << QStringList();
    }
    void pager()
    {
        QFETCH(QString, skip);
        QFETCH(int, terminals);
        QFETCH(QStringList, shown);
        BillFixture::setText("CASHUP_SKIP_TERMINALS", skip);
        QList<FakeBackend::TerminalRecord> list{{11, "A", {}}, {12, "B", {}}, {13, "C", {}}};
        backend->serveTerminals(1, list.mid(0, terminals));
        TerminalCashUpState pager(ShiftType::END, at(9, 0) * 1000, at(17, 0) * 1000);
        QSignalSpy finished(&pager, &TerminalCashUpState::finished);
        runTask(pager.loadData());
        QCOMPARE(int(pager.terminals().size()), terminals);
        QCOMPARE(pager.pageParams(0).cashUpType, QString("END_SHIFT"));
        for (int i = 0; i < terminals; ++i) {
            QCOMPARE(pager.pageIndex(), i);
            CashCountParams p = pager.pageParams(i);
            QCOMPARE(p.terminalName, list[i].name);
            p.onDone();
            p.onDone();  // a second answer of the same page moves nothing
        }
        QTest::qWait(10);
        QCOMPARE(messages(), shown);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
    }

    void pagerWithoutTerminals()
    {
        backend->fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::NoAnswer);
        Timing::setScale(1e-4);
        TerminalCashUpState pager(ShiftType::START, 0, 0);
        QSignalSpy finished(&pager, &TerminalCashUpState::finished);
        runTask(pager.loadData());
        QVERIFY(pager.listMissing());
        backend->clearFailure(FakeBackend::api("getallterminal"));
        backend->serveTerminals(1, {{11, "A", {}}});
        // The answer comes at real time: scaled, its time-outs are a few milliseconds.
        Timing::setScale(1.0);
        runTask(pager.loadData());
        QVERIFY(!pager.listMissing());
        QCOMPARE(pager.pageParams(0).cashUpType, QString("START_SHIFT"));
        pager.close();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), false);
    }
};

QTEST_GUILESS_MAIN(TestCashUpPages)
#include "tst_cash_up_pages.moc"
