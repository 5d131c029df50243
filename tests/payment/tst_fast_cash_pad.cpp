// The fast-cash pad: its entry rules as a table of key runs, then the real
// dialog opened as the till and the table plan open it, with its answers.
#include "payment/FastCashPad.h"
#include "payment/PaymentDialogs.h"
#include "payment/ui/PaymentButtons.h"
#include "platform/Timing.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QTest>

namespace {
// Keys as the pad's labels; "⌫" and "clear" are its action keys.
void press(FastCashPad &pad, const QString &key)
{
    if (key == FastCashTexts::back) pad.clearOneStep();
    else if (key == FastCashTexts::clear) pad.clear();
    else pad.incrementPay(key);
}
}  // namespace

class TestFastCashPad : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> ui;

    std::shared_ptr<Pending<std::optional<QString>>> open(const QString &initial)
    {
        auto answer = startPending(PaymentDialogs::fastCash(initial));
        [&] { QTRY_VERIFY(ui->find("dlg.fastCash")); }();
        return answer;
    }
    QString shown() const { return ui->find<QLabel>("dlg.fastCash.amount")->text(); }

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

    // Each key's result in turn: the first key replaces the opening amount, leading zeros stay.
    void entryRules_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("after");  // pay after each key
        const QString back = FastCashTexts::back;
        QTest::newRow("first key replaces") << "12.50" << QStringList{"3"} << QStringList{"3"};
        QTest::newRow("one point only") << "0" << QStringList{"5", ".", "2", "5", "."}
                                        << QStringList{"5", "5.", "5.2", "5.25", "5.25"};
        QTest::newRow("point first") << "0" << QStringList{".", "5"} << QStringList{".", ".5"};
        QTest::newRow("leading zeros stay") << "0" << QStringList{"0", "00", "5"} << QStringList{"0", "00", "005"};
        QTest::newRow("zero replaced") << "0" << QStringList{"0", "7"} << QStringList{"0", "7"};
        QTest::newRow("clear then digit") << "0" << QStringList{"4", "clear", "7"} << QStringList{"4", "0", "7"};
        QTest::newRow("clear then point") << "0" << QStringList{"4", "clear", "."} << QStringList{"4", "0", "0."};
        QTest::newRow("back on decimals") << "0" << QStringList{"5", ".", "2", "5", back}
                                          << QStringList{"5", "5.", "5.2", "5.25", "5.2"};
        QTest::newRow("back on one digit") << "0" << QStringList{"7", back, "3"} << QStringList{"7", "0", "3"};
        QTest::newRow("no length cap") << "0" << QStringList{"9", "00", "00", "00", ".", "9", "9", "9"}
                                       << QStringList{"9", "900", "90000", "9000000", "9000000.", "9000000.9",
                                              "9000000.99", "9000000.999"};
    }
    void entryRules()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, after);
        FastCashPad pad(initial);
        QCOMPARE(pad.pay(), initial);
        QStringList got;
        for (const QString &key : keys) {
            press(pad, key);
            got << pad.pay();
        }
        QCOMPARE(got, after);
    }

    // The dialog keys the same text and "Ok" answers it; the close icon and a tap beside it answer nothing.
    void padAnswers_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QStringList>("keys");  // object name ids
        QTest::addColumn<QString>("closer");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("Ok at once") << "12.50" << QStringList{} << "ok" << std::optional<QString>("12.50");
        QTest::newRow("keyed") << "0" << QStringList{"5", "dot", "2", "5"} << "ok" << std::optional<QString>("5.25");
        QTest::newRow("zeros kept") << "0" << QStringList{"0", "00", "5"} << "ok" << std::optional<QString>("005");
        QTest::newRow("back and clear") << "0" << QStringList{"8", "back", "clear", "dot"} << "ok"
                                        << std::optional<QString>("0.");
        QTest::newRow("close icon") << "12.50" << QStringList{"3"} << "close" << std::optional<QString>();
        QTest::newRow("tap beside") << "0" << QStringList{"3"} << "outside" << std::optional<QString>();
    }
    void padAnswers()
    {
        QFETCH(QString, initial);
        QFETCH(QStringList, keys);
        QFETCH(QString, closer);
        QFETCH(std::optional<QString>, answer);
        auto pending = open(initial);
        QCOMPARE(shown(), "$" + initial);
        QCOMPARE(ui->find<QLabel>("dlg.fastCash.title")->text(), QString("Cash"));
        for (const QString &key : keys) {
            QVERIFY2(ui->tap("dlg.fastCash." + key), qPrintable(key));
            QTest::qWait(2);  // the action keys unlock after the scaled 3 s
        }
        if (closer == "outside") ui->tapOutside();
        else QVERIFY(ui->tap("dlg.fastCash." + closer));
        QTRY_VERIFY(pending->done);
        QTRY_VERIFY(!ui->find("dlg.fastCash"));
        QCOMPARE(pending->value, answer);
    }

    // What the cashier sees: the opening amount, then a keyed one.
    void screenshots_data() { addThemeRows(); }
    void screenshots()
    {
        QFETCH(bool, dark);
        ui->setDark(dark);
        auto pending = open("12.50");
        const QString theme = dark ? "dark" : "light";
        ui->shoot("fastcash-opened-" + theme);
        for (const QString key : {"4", "0", "dot", "5"}) QVERIFY(ui->tap("dlg.fastCash." + key));
        QCOMPARE(shown(), QString("$40.5"));
        ui->shoot("fastcash-keyed-" + theme);
        QVERIFY(ui->tap("dlg.fastCash.close"));
        QTRY_VERIFY(pending->done);
    }
};

QTEST_MAIN(TestFastCashPad)
#include "tst_fast_cash_pad.moc"
