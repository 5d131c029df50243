// Cash in and cash out on a real store: the dialog's keys and type deciding
// the stored record, the refused amounts, the list between its bounds, a
// store that fails, the drawer behind the PIN gate, and the "Get Cash" screen
// with its dialog tapped as staff tap it.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/ui/Navigator.h"
#include "print/BillFixture.h"
#include "sales/DrawerObject.h"
#include "shell/DatePattern.h"
#include "shell/LockScreenSeam.h"
#include "shifts/CashFlowState.h"
#include "shifts/GetCashListingController.h"
#include "shifts/ui/CashFlowDialog.h"
#include "shifts/ui/GetCashListing.h"
#include "support/AskedTexts.h"
#include "support/ui/DialogWindow.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimeEdit>
#include <cmath>
#include <sqlite3.h>

namespace {
class RecordingOpener : public LockScreenOpener {
public:
    QVariant answer = false;
    std::vector<LockScreenRequest> opened;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        opened.push_back(std::move(request));
        co_return answer;
    }
};

QDateTime today(int hour, int minute)
{
    return QDateTime(QDateTime::fromMSecsSinceEpoch(Clock::nowMs()).date(), QTime(hour, minute), Qt::LocalTime);
}

// A second connection refuses every new payment record, as a full disk would.
bool refusePaymentRecords(const TestEnv &env)
{
    sqlite3 *raw = nullptr;
    if (sqlite3_open((QDir(env.dir()).filePath("obj") + "/objects.db").toUtf8().constData(), &raw) != SQLITE_OK) return false;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE '%PaymentRecord%'", -1, &s, nullptr);
    const bool found = sqlite3_step(s) == SQLITE_ROW;
    const QByteArray table = found ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))) : QByteArray();
    sqlite3_finalize(s);
    const QByteArray sql = "CREATE TRIGGER refuse_record BEFORE INSERT ON \"" + table + "\" BEGIN SELECT RAISE(ABORT, 'refused'); END;";
    const bool made = found && sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(raw);
    return made;
}
}  // namespace

class TestCashInOut : public QObject {
    Q_OBJECT
    std::unique_ptr<BillFixture> f;
    RecordingOpener *opener = nullptr;

    QStringList messages() const
    {
        return dialogMessages(*f->dialogs);
    }
    std::vector<PaymentRecordObject> stored() const { return testBoxes(f->db).paymentRecord->getAll(); }
    void putCashRecord(const QString &id, const QDateTime &when, double amount)
    {
        PaymentRecordObject r;
        r.recordId = "3234" + id;
        r.name = "CashInRecord";
        r.amount = amount;
        r.date = when.toMSecsSinceEpoch();
        testBoxes(f->db).paymentRecord->put(r);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<BillFixture>();
        BillFixture::setText("TERMINAL_ID", "7");
        BillFixture::setText("USER_ID", "12");
        opener = new RecordingOpener();
        Get::putReplaceable<LockScreenOpener>(opener);
    }
    void cleanup() { f.reset(); }

    void theDialogDecidesTheRecord_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("chosen");  // empty: left as opened
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("message");
        const QStringList keys{"1", "2", ".", "5"};
        QTest::newRow("cash in") << "CASHIN" << "" << keys << "Cashin" << 12.5 << "12.50" << "Cash In" << "Cash Added";
        QTest::newRow("cash out") << "CASHOUT" << "" << keys << "Cashout" << -12.5 << "12.50" << "Cash Out " << "Cash withdrawn";
        QTest::newRow("cash in switched to out") << "CASHIN" << "CASHOUT" << keys << "Cashout" << -12.5 << "12.50" << "Cash Out "
                                                 << "Cash withdrawn";
        QTest::newRow("cash out switched to in") << "CASHOUT" << "CASHIN" << keys << "Cashin" << 12.5 << "12.50" << "Cash In"
                                                 << "Cash Added";
        QTest::newRow("zero out") << "CASHOUT" << "" << QStringList{"0"} << "Cashout" << -0.0 << "0.00" << "Cash Out " << "Cash withdrawn";
        QTest::newRow("keys edit the amount") << "CASHIN" << "" << QStringList{"9", "Clear", "4", "00", "7", "<", "."}
                                              << "Cashin" << 400.0 << "400.00" << "Cash In" << "Cash Added";
    }
    void theDialogDecidesTheRecord()
    {
        QFETCH(QString, opened);
        QFETCH(QString, chosen);
        QFETCH(QStringList, keys);
        QFETCH(QString, title);
        QFETCH(double, amount);
        QFETCH(QString, listed);
        QFETCH(QString, type);
        QFETCH(QString, message);
        BillFixture::setText("STAFF_ID", "3");
        CashFlowState dialog(opened);
        if (!chosen.isEmpty()) dialog.setType(chosen);
        for (const QString &key : keys) dialog.typeKey(key);
        dialog.setReason("float top-up");
        QCOMPARE(dialog.title(), title);
        const std::optional<CashFlowResult> result = runTask(dialog.save());
        QVERIFY(result);

        GetCashListingController list(f->db);
        list.loadData();
        QVERIFY(runTask(list.addCash(*result)));
        const std::vector<PaymentRecordObject> records = stored();
        QCOMPARE(records.size(), std::size_t(1));
        const PaymentRecordObject &r = records.front();
        QCOMPARE(r.name, QString("CashInRecord"));
        QVERIFY(r.recordId.startsWith("32347"));
        QCOMPARE(r.amount, amount);
        QCOMPARE(std::signbit(r.amount), std::signbit(amount));
        QCOMPARE(r.reason, QString("float top-up"));
        QCOMPARE(r.terminalId, 7);
        QCOMPARE(r.userId, 12);
        QCOMPARE(r.staffId, 3);
        QCOMPARE(r.isSync, 0);
        QVERIFY(!r.ticketId);
        QCOMPARE(messages(), QStringList{message});
        // The list was read again after the message.
        QCOMPARE(list.records().size(), std::size_t(1));
        const GetCashListingController::Row row = GetCashListingController::rowOf(list.records().front());
        QCOMPARE(row.amount, listed);
        QCOMPARE(row.type, type);
        QCOMPARE(row.reason, QString("float top-up"));
        QCOMPARE(row.recordId, r.recordId);
    }

    void aBadAmountIsRefused_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("two points") << QStringList{".", "."} << "Enter a valid value";
        QTest::newRow("a lone point") << QStringList{"."} << "Enter a valid value";
        QTest::newRow("two points in a number") << QStringList{"1", ".", "5", ".", "2"} << "Enter a valid value";
        QTest::newRow("nothing typed") << QStringList{} << "Enter a value";
        QTest::newRow("typed and cleared") << QStringList{"5", "Clear"} << "Enter a value";
        QTest::newRow("typed and taken back") << QStringList{"5", "<", "<"} << "Enter a value";
    }
    void aBadAmountIsRefused()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        CashFlowState dialog(CashFlowState::kCashIn);
        for (const QString &key : keys) dialog.typeKey(key);
        QVERIFY(!runTask(dialog.save()));
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(stored().empty());
    }

    void theBoundsDecideTheList()
    {
        const QDateTime midnight = today(0, 0);
        putCashRecord("yesterday", midnight.addSecs(-60), 5);
        putCashRecord("morning", today(9, 30), -2.5);
        putCashRecord("at the upper bound", midnight.addDays(1), 1);
        putCashRecord("after it", midnight.addDays(1).addSecs(60), 1);
        PaymentRecordObject tender;  // a sale's tender is no cash record
        tender.recordId = "71234";
        tender.name = "Cash";
        tender.date = today(10, 0).toMSecsSinceEpoch();
        testBoxes(f->db).paymentRecord->put(tender);

        GetCashListingController list(f->db);
        QCOMPARE(list.lowerBound(), midnight);
        QCOMPARE(list.upperBound(), midnight.addDays(1));
        list.loadData();
        QStringList ids;
        for (const auto &r : list.records()) ids << r.recordId;
        QCOMPARE(ids, (QStringList{"3234morning", "3234at the upper bound"}));

        list.setLowerBound(GetCashListingController::boundAt(midnight.date().addDays(-1), std::nullopt));
        ids.clear();
        for (const auto &r : list.records()) ids << r.recordId;
        QCOMPARE(ids, (QStringList{"3234yesterday", "3234morning", "3234at the upper bound"}));
        QCOMPARE(GetCashListingController::boundAt(QDate(2026, 12, 14), QTime(14, 5)),
            QDateTime(QDate(2026, 12, 14), QTime(14, 5), Qt::LocalTime));
    }

    void aStoreThatFailsSaysSoAndAddsNothing()
    {
        putCashRecord("earlier", today(8, 0), 20);
        GetCashListingController list(f->db);
        list.loadData();
        QVERIFY(refusePaymentRecords(f->env));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cash record not stored"));
        QVERIFY(!runTask(list.addCash(CashFlowResult{12.5, "change", CashFlowState::kCashIn})));
        QCOMPARE(messages(), QStringList{"The cash record could not be saved. Nothing was recorded; please try again."});
        QCOMPARE(list.records().size(), std::size_t(1));
        QCOMPARE(list.records().front().recordId, QString("3234earlier"));
        QCOMPARE(stored().size(), std::size_t(1));
    }

    void theDrawerOpensOnlyPastThePinGate_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::newRow("refused") << false;
        QTest::newRow("granted") << true;
    }
    void theDrawerOpensOnlyPastThePinGate()
    {
        QFETCH(bool, granted);
        FakePrinter printer;
        f->addAt(printer, "Front", "PRINTER_RECEIPT");
        opener->answer = granted;
        GetCashListingController list(f->db);
        runTask(list.openDrawer());
        QCOMPARE(opener->opened.size(), std::size_t(1));
        QCOMPARE(opener->opened.front().permission, std::optional<QString>("Open Drawer"));
        if (granted) {
            QVERIFY(printer.waitForClosed(1));
            KOVRA_DECODE(slip, printer.connections().at(0).bytes, 558);
            QCOMPARE(slip.eventsOf(DecodedEvent::Pulse).size(), 1);
            QCOMPARE(testBoxes(f->db).drawer->count(), 1);
        } else {
            QTest::qWait(200);
            QVERIFY(printer.connections().isEmpty());
            QCOMPARE(testBoxes(f->db).drawer->count(), 0);
        }
    }

    void theScreenAsStaffUseIt()
    {
        putCashRecord("yesterday", today(0, 0).addSecs(-60), 5);
        DialogWindow w;
        w.nav()->push(new GetCashListing());
        QTRY_VERIFY(w.find<QWidget>("getCash.cashIn"));
        QCOMPARE(w.find<QWidget>("getCash.row.0"), nullptr);
        QCOMPARE(w.find<QAbstractButton>("getCash.lowerBound")->text(),
            DatePattern::format(today(0, 0), u"dd-MMM-yyyy hh:mm aa"));

        // "Cash IN", switched to "Cash Out", 12.5 with a reason.
        QVERIFY(w.tap("getCash.cashIn"));
        QTRY_VERIFY(w.find<QWidget>("cashFlow"));
        QCOMPARE(w.find<QLabel>("cashFlow.title")->text(), QString("Cashin"));
        QVERIFY(w.find<QRadioButton>("cashFlow.type.CASHIN")->isChecked());
        w.shoot("getcash-dialog-cashin");
        QTest::mouseClick(w.find<QRadioButton>("cashFlow.type.CASHOUT"), Qt::LeftButton);
        QTRY_COMPARE(w.find<QLabel>("cashFlow.title")->text(), QString("Cashout"));
        for (const char *key : {"dlg.keypad.1", "dlg.keypad.2", "dlg.keypad.dot", "dlg.keypad.5"}) QVERIFY(w.tap(key));
        QTest::keyClicks(w.find<QLineEdit>("cashFlow.reason"), "bank run");
        QTRY_COMPARE(w.find<QLineEdit>("cashFlow.amount")->text(), QString("12.5"));
        w.shoot("getcash-dialog-cashout");
        QVERIFY(w.tap("dlg.keypad.save"));
        QTRY_VERIFY(!w.find<QWidget>("cashFlow") || !w.find<QWidget>("cashFlow")->isVisible());
        QTRY_VERIFY(w.find<QLabel>("getCash.row.0.amount"));
        QCOMPARE(w.find<QLabel>("getCash.row.0.amount")->text(), QString("12.50"));
        QCOMPARE(w.find<QLabel>("getCash.row.0.type")->text(), QString("Cash Out "));
        QCOMPARE(w.find<QLabel>("getCash.row.0.reason")->text(), QString("bank run"));
        QCOMPARE(messages(), QStringList{"Cash withdrawn"});

        // A tap beside the dialog stores nothing.
        QVERIFY(w.tap("getCash.cashOut"));
        QTRY_VERIFY(w.find<QWidget>("cashFlow") && w.find<QWidget>("cashFlow")->isVisible());
        QVERIFY(w.tap("dlg.keypad.7"));
        w.tapOutside();
        QTRY_VERIFY(!w.nav()->isDialogOpen());
        QCOMPARE(stored().size(), std::size_t(2));

        // The lower bound moved to yesterday, the time picker cancelled: 00:00.
        QVERIFY(w.tap("getCash.lowerBound"));
        QTRY_VERIFY(w.find<QCalendarWidget>("getCash.lowerBound.date.calendar"));
        w.find<QCalendarWidget>("getCash.lowerBound.date.calendar")->setSelectedDate(today(0, 0).date().addDays(-1));
        QVERIFY(w.tap("getCash.lowerBound.date.ok"));
        QTRY_VERIFY(w.find<QWidget>("getCash.lowerBound.time") && w.find<QWidget>("getCash.lowerBound.time")->isVisible());
        QVERIFY(w.tap("getCash.lowerBound.time.cancel"));
        QTRY_VERIFY(w.find<QLabel>("getCash.row.1.id"));
        QCOMPARE(w.find<QLabel>("getCash.row.0.id")->text(), QString("3234yesterday"));
        QCOMPARE(w.find<QAbstractButton>("getCash.lowerBound")->text(),
            DatePattern::format(today(0, 0).addDays(-1), u"dd-MMM-yyyy hh:mm aa"));
        w.shoot("getcash-list");

        // "Open Drawer" asks for the PIN.
        QVERIFY(w.tap("getCash.openDrawer"));
        QTRY_COMPARE(opener->opened.size(), std::size_t(1));
    }

    void theDarkTheme()
    {
        putCashRecord("morning", today(9, 30), -2.5);
        DialogWindow w;
        w.setDark(true);
        w.nav()->push(new GetCashListing());
        QTRY_VERIFY(w.find<QLabel>("getCash.row.0.type"));
        w.shoot("getcash-list-dark");
        QVERIFY(w.tap("getCash.cashOut"));
        QTRY_VERIFY(w.find<QWidget>("cashFlow") && w.find<QWidget>("cashFlow")->isVisible());
        w.shoot("getcash-dialog-dark");
    }

    void theTimePickerSetsTheBound()
    {
        DialogWindow w;
        w.nav()->push(new GetCashListing());
        QVERIFY(w.tap("getCash.upperBound"));
        QTRY_VERIFY(w.find<QWidget>("getCash.upperBound.date") && w.find<QWidget>("getCash.upperBound.date")->isVisible());
        QVERIFY(w.tap("getCash.upperBound.date.ok"));
        QTRY_VERIFY(w.find<QTimeEdit>("getCash.upperBound.time.time"));
        w.find<QTimeEdit>("getCash.upperBound.time.time")->setTime(QTime(20, 46));
        for (const char *step : {"hourUp", "minuteDown"}) QVERIFY(w.tap(QStringLiteral("getCash.upperBound.time.") + step));
        w.shoot("getcash-time-picker");
        QCOMPARE(w.find<QTimeEdit>("getCash.upperBound.time.time")->time(), QTime(21, 45));
        QVERIFY(w.tap("getCash.upperBound.time.halfDay"));
        QCOMPARE(w.find<QTimeEdit>("getCash.upperBound.time.time")->time(), QTime(9, 45));
        QVERIFY(w.tap("getCash.upperBound.time.halfDay"));
        QVERIFY(w.tap("getCash.upperBound.time.ok"));
        const QDateTime expected(today(0, 0).date().addDays(1), QTime(21, 45), Qt::LocalTime);
        QTRY_COMPARE(w.find<QAbstractButton>("getCash.upperBound")->text(), DatePattern::format(expected, u"dd-MMM-yyyy hh:mm aa"));
    }
};

QTEST_MAIN(TestCashInOut)
#include "tst_cash_in_out.moc"
