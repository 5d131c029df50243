// The tender picker, the payment records and the two split counts on the real
// window, asked as the payment screens ask for them, with their answers.
#include "payment/PaymentDialogs.h"
#include "payment/ui/PaymentTypeSelection.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
PaymentRecordObject record(const QString &name, double amount, std::optional<qint64> date)
{
    PaymentRecordObject r;
    r.name = name;
    r.amount = amount;
    r.date = date;
    return r;
}
// The records dialog gives no answer: true once it has closed.
QCoro::Task<bool> closed(QCoro::Task<void> shown)
{
    co_await std::move(shown);
    co_return true;
}
qint64 localMs(int y, int m, int d, int h, int min)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}
}  // namespace

class TestPaymentDialogs : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;

    template <class T>
    std::shared_ptr<Pending<T>> open(QCoro::Task<T> task, const QString &dialog)
    {
        auto pending = startPending(std::move(task));
        [&] { QTRY_VERIFY(ui->find(dialog)); }();
        return pending;
    }
    QString label(const QString &name) const
    {
        auto *l = ui->find<QLabel>(name);
        return l ? l->text() : QStringLiteral("<none>");
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-6);
        ui = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        ui.reset();
        env.reset();
    }

    // Every tender button answers its tender at once; "CASH" answers the cash tender's name.
    void pickerAnswers_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("tap");  // the object name's last part, or "outside"
        QTest::addColumn<std::optional<QString>>("answer");
        const QStringList abc{"A", "B", "C"};
        QTest::newRow("CASH") << abc << "CASH" << std::optional<QString>("Cash");
        QTest::newRow("EFTPOS") << abc << "EFTPOS" << std::optional<QString>("EFTPOS");
        QTest::newRow("first type") << abc << "A" << std::optional<QString>("A");
        QTest::newRow("type alone in its row") << abc << "C" << std::optional<QString>("C");
        QTest::newRow("type named Cash") << QStringList{"Cash"} << "Cash" << std::optional<QString>("Cash");
        QTest::newRow("no types, CASH") << QStringList{} << "CASH" << std::optional<QString>("Cash");
        QTest::newRow("Cancel") << abc << "cancel" << std::optional<QString>();
        QTest::newRow("tap beside") << abc << "outside" << std::optional<QString>();
    }
    void pickerAnswers()
    {
        QFETCH(QStringList, types);
        QFETCH(QString, tap);
        QFETCH(std::optional<QString>, answer);
        auto pending = open(PaymentDialogs::tenderPicker(types), "dlg.tenderPicker");
        if (tap == "outside") ui->tapOutside();
        else QVERIFY(ui->tap("dlg.tenderPicker." + tap));
        QTRY_VERIFY(pending->done);
        QTRY_VERIFY(!ui->find("dlg.tenderPicker"));
        QCOMPARE(pending->value, answer);
    }

    // Types go two to a row under "CASH" and "EFTPOS"; an odd last one stands alone; none adds no row.
    void pickerRows_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::newRow("three") << QStringList{"A", "B", "C"};
        QTest::newRow("none") << QStringList{};
    }
    void pickerRows()
    {
        QFETCH(QStringList, types);
        auto pending = open(PaymentDialogs::tenderPicker(types), "dlg.tenderPicker");
        auto *dialog = ui->find("dlg.tenderPicker");
        QCOMPARE(label("dlg.tenderPicker.title"), QString("Choose Payment Type"));
        auto at = [&](const QString &name) {
            return ui->find<QAbstractButton>("dlg.tenderPicker." + name)->mapTo(dialog, QPoint(0, 0));
        };
        QCOMPARE(at("CASH").y(), at("EFTPOS").y());
        const int buttons = dialog->findChildren<QAbstractButton *>().size();
        QCOMPARE(buttons, 3 + int(types.size()));
        if (!types.isEmpty()) {
            QCOMPARE(at("A").y(), at("B").y());
            QVERIFY(at("A").x() < at("B").x());
            QVERIFY(at("C").y() > at("A").y());
            QCOMPARE(at("C").x(), at("A").x());
            QVERIFY(at("A").y() > at("CASH").y());
            QVERIFY(at("cancel").y() > at("C").y());
        } else {
            QVERIFY(at("cancel").y() > at("CASH").y());
        }
        // One sixth of the screen free on each side.
        const int screen = ui->nav()->width();
        QCOMPARE(dialog->width(), screen - 2 * (screen / 6));
        ui->shoot(QString("tender-picker-") + (types.isEmpty() ? "none" : "three"));
        QVERIFY(ui->tap("dlg.tenderPicker.cancel"));
        QTRY_VERIFY(pending->done);
    }

    // Amounts as the shortest decimal, dates as dd/MM/yyyy in local time, nothing for a record without one.
    void recordsShowTenderAmountAndDate()
    {
        const QList<PaymentRecordObject> records = {record("Cash", 20, localMs(2024, 3, 5, 14, 30)),
            record("EFTPOS", 15.5, localMs(2024, 3, 5, 23, 59)), record("VOUCHER", 0.1, std::nullopt)};
        auto pending = open(closed(PaymentDialogs::paymentRecords(records)), "dlg.paymentRecords");
        QCOMPARE(label("dlg.paymentRecords.title"), QString("Payment Records"));
        const QStringList expected[] = {{"Cash", "20.0", "05/03/2024"}, {"EFTPOS", "15.5", "05/03/2024"},
            {"VOUCHER", "0.1", "<none>"}};
        for (int i = 0; i < 3; ++i) {
            const QString part = "dlg.paymentRecords.record." + QString::number(i);
            QCOMPARE((QStringList{label(part + ".name"), label(part + ".amount"), label(part + ".date")}), expected[i]);
        }
        ui->shoot("payment-records");
        QVERIFY(ui->tap("dlg.paymentRecords.close"));
        QTRY_VERIFY(pending->done);
        QTRY_VERIFY(!ui->find("dlg.paymentRecords"));
    }

    // No payments: the title alone.
    void recordsEmpty()
    {
        auto pending = open(closed(PaymentDialogs::paymentRecords({})), "dlg.paymentRecords");
        QCOMPARE(label("dlg.paymentRecords.title"), QString("Payment Records"));
        QCOMPARE(label("dlg.paymentRecords.record.0.name"), QString("<none>"));
        ui->tapOutside();
        QTRY_VERIFY(pending->done);
    }

    // The tick answers the text as typed, letters and all; a tap beside answers nothing.
    void splitCountAnswersTheText_data()
    {
        QTest::addColumn<QStringList>("keys");  // keypad ids
        QTest::addColumn<QString>("typed");     // typed on a keyboard after them
        QTest::addColumn<QString>("closer");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("three") << QStringList{"3"} << "" << "tick" << std::optional<QString>("3");
        QTest::newRow("back") << QStringList{"1", "2", "back", "5"} << "" << "tick" << std::optional<QString>("15");
        QTest::newRow("decimal") << QStringList{"2", "dot", "5"} << "" << "tick" << std::optional<QString>("2.5");
        QTest::newRow("letters") << QStringList{"4"} << "x" << "tick" << std::optional<QString>("4x");
        QTest::newRow("empty") << QStringList{} << "" << "tick" << std::optional<QString>("");
        QTest::newRow("tap beside") << QStringList{"3"} << "" << "outside" << std::optional<QString>();
    }
    void splitCountAnswersTheText()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, typed);
        QFETCH(QString, closer);
        QFETCH(std::optional<QString>, answer);
        auto pending = open(PaymentDialogs::splitCount(), "dlg.splitCount");
        QCOMPARE(label("dlg.splitCount.title"), QString("Enter Splt count"));
        for (const QString &key : keys) QVERIFY(ui->tap("dlg.keypad." + key));
        if (!typed.isEmpty()) QTest::keyClicks(ui->find<QLineEdit>("dlg.splitCount.field"), typed);
        if (keys == QStringList{"3"} && closer == "tick") ui->shoot("split-count");
        if (closer == "outside") ui->tapOutside();
        else QVERIFY(ui->tap("dlg.splitCount." + closer));
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value, answer);
    }

    // The count pad: "<" takes the last digit back, no digit takes the count past 99.
    void countPadAnswersTheCount_data()
    {
        QTest::addColumn<QStringList>("keys");  // key ids, then "ok" or "outside"
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::optional<int>>("answer");
        QTest::newRow("back then five") << QStringList{"1", "2", "back", "5", "ok"} << "15" << std::optional<int>(15);
        QTest::newRow("no third digit") << QStringList{"1", "2", "3", "ok"} << "12" << std::optional<int>(12);
        QTest::newRow("99 is the most") << QStringList{"9", "9", "9", "ok"} << "99" << std::optional<int>(99);
        QTest::newRow("leading zeros") << QStringList{"0", "0", "7", "ok"} << "007" << std::optional<int>(7);
        QTest::newRow("zero") << QStringList{"0", "ok"} << "0" << std::optional<int>(0);
        QTest::newRow("back on nothing") << QStringList{"back", "ok"} << "" << std::optional<int>();
        QTest::newRow("ok on nothing") << QStringList{"ok"} << "" << std::optional<int>();
        QTest::newRow("tap beside") << QStringList{"4", "outside"} << "4" << std::optional<int>();
    }
    void countPadAnswersTheCount()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        QFETCH(std::optional<int>, answer);
        auto pending = open(PaymentDialogs::numberSelection(), "dlg.splitNumber");
        QCOMPARE(label("dlg.splitNumber.title"), QString("Please select the split count"));
        const QString last = keys.takeLast();
        for (const QString &key : keys) QVERIFY(ui->tap("dlg.splitNumber." + key));
        QCOMPARE(label("dlg.splitNumber.typed"), shown);
        if (QTest::currentDataTag() == QByteArray("back then five")) ui->shoot("split-number");
        if (last == "outside") ui->tapOutside();
        else QVERIFY(ui->tap("dlg.splitNumber." + last));
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value, answer);
    }

    void screenshotsDark()
    {
        ui->setDark(true);
        auto picker = open(PaymentDialogs::tenderPicker({"A", "B", "C"}), "dlg.tenderPicker");
        ui->shoot("tender-picker-dark");
        QVERIFY(ui->tap("dlg.tenderPicker.cancel"));
        QTRY_VERIFY(picker->done);
        auto records = open(closed(PaymentDialogs::paymentRecords({record("Cash", 20, localMs(2024, 3, 5, 14, 30))})),
            "dlg.paymentRecords");
        ui->shoot("payment-records-dark");
        QVERIFY(ui->tap("dlg.paymentRecords.close"));
        QTRY_VERIFY(records->done);
        auto split = open(PaymentDialogs::splitCount(), "dlg.splitCount");
        QVERIFY(ui->tap("dlg.keypad.4"));
        ui->shoot("split-count-dark");
        QVERIFY(ui->tap("dlg.splitCount.tick"));
        QTRY_VERIFY(split->done);
        auto count = open(PaymentDialogs::numberSelection(), "dlg.splitNumber");
        QVERIFY(ui->tap("dlg.splitNumber.3"));
        ui->shoot("split-number-dark");
        QVERIFY(ui->tap("dlg.splitNumber.ok"));
        QTRY_VERIFY(count->done);
    }
};

QTEST_MAIN(TestPaymentDialogs)
#include "tst_payment_dialogs.moc"
