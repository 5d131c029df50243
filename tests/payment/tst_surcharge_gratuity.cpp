#include "PaymentFixture.h"
#include "catalogue/SurchargeObject.h"
#include "payment/PaymentAsks.h"
#include "payment/PercentAmountFields.h"
#include "state/GlobalStateController.h"

// The two linked fields of the surcharge and gratuity dialogs, driven key by
// key as their keypads drive them, and the payment screen's two actions: the
// PIN gate before them and the ticket's stored percent after them.
class TestSurchargeGratuity : public QObject {
    Q_OBJECT
    PaymentFixture f;

    ScriptedPinGate *lock = nullptr;

    // "percent"/"amount" make that field the keypad's target; "set:amount=2"
    // writes a field as a button does; anything else is a keypad key.
    static void press(PercentAmountFields &fields, const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == "percent") fields.setTarget(fields.percent());
            else if (step == "amount") fields.setTarget(fields.amount());
            else if (step.startsWith("set:percent=")) fields.percent()->setText(step.mid(12));
            else if (step.startsWith("set:amount=")) fields.amount()->setText(step.mid(11));
            else QVERIFY(!fields.handleKey(step));
        }
    }
    int invalidAlerts() const
    {
        QTest::qWait(1);  // the alert is started, not awaited
        return int(f.dialogTexts().count("Invalid Surcharge"));
    }
    std::unique_ptr<PaymentScreenState> screenFor(double subtotal, double surcharge = 0, double gratuity = 0)
    {
        f.storeTicket("T1", surcharge, gratuity);
        f.storeLine("T1", subtotal);
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Get::put(new GlobalStateController());
        lock = new ScriptedPinGate();
        Get::put<LockScreenOpener>(lock);
    }
    void cleanup() { f.close(); }

    // The surcharge dialog's fields, key by key; "result" is what "Save"
    // returns (none: it stays open).
    void surchargeFields_data()
    {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("opening");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("alerts");
        QTest::addColumn<std::optional<double>>("result");
        using R = std::optional<double>;
        QTest::newRow("10 % of 45.50") << 45.5 << 0.0 << QStringList{"1", "0"} << "10" << "4.55" << 0 << R(10);
        QTest::newRow("2 on 30.00 in the amount") << 30.0 << 0.0 << QStringList{"amount", "2"} << "6.67" << "2" << 0 << R(6.67);
        QTest::newRow("2.5 % of 80 at opening") << 80.0 << 2.5 << QStringList{} << "2.50" << "2.00" << 0 << R(2.5);
        QTest::newRow("a point first in the amount") << 40.0 << 0.0 << QStringList{"amount", "."} << "" << "." << 1 << R(0);
        QTest::newRow("then 5") << 40.0 << 0.0 << QStringList{"amount", ".", "5"} << "1.25" << ".5" << 1 << R(1.25);
        QTest::newRow("Clear on the amount keeps the percent") << 20.0 << 0.0 << QStringList{"5", "amount", "Clear"} << "5" << "" << 0 << R(5);
        QTest::newRow("Clear on the percent keeps the amount") << 20.0 << 0.0 << QStringList{"5", "Clear"} << "" << "1.00" << 0 << R(0);
        QTest::newRow("< on an empty field") << 20.0 << 0.0 << QStringList{"<", "amount", "<"} << "" << "" << 0 << R(0);
        QTest::newRow("< takes the last character") << 20.0 << 0.0 << QStringList{"1", "5", "<"} << "1" << "0.20" << 0 << R(1);
        QTest::newRow("00 appends two zeros") << 20.0 << 0.0 << QStringList{"1", "00"} << "100" << "20.00" << 0 << R(100);
        QTest::newRow("a lone point in the percent stays open") << 20.0 << 0.0 << QStringList{"."} << "." << "" << 0 << R();
        QTest::newRow("a second point keeps the amount") << 20.0 << 0.0 << QStringList{"1", ".", "."} << "1.." << "0.20" << 0 << R();
        QTest::newRow("subtotal 0: no percent from an amount") << 0.0 << 0.0 << QStringList{"amount", "5"} << "" << "5" << 1 << R(0);
        QTest::newRow("subtotal 0: a percent gives 0.00") << 0.0 << 0.0 << QStringList{"7"} << "7" << "0.00" << 0 << R(7);
        QTest::newRow("Additional Fee(2) on 40") << 40.0 << 0.0 << QStringList{"set:amount=2"} << "5.00" << "2" << 0 << R(5);
        QTest::newRow("Service Charge(10%) on 45.50") << 45.5 << 0.0 << QStringList{"set:percent=10"} << "10" << "4.55" << 0 << R(10);
        QTest::newRow("a percent typed with more decimals") << 10.0 << 0.0 << QStringList{"1", ".", "2", "3", "4"} << "1.234" << "0.12" << 0 << R(1.234);
    }
    void surchargeFields()
    {
        QFETCH(double, subtotal);
        QFETCH(double, opening);
        QFETCH(QStringList, steps);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(int, alerts);
        QFETCH(std::optional<double>, result);
        PercentAmountFields fields(subtotal, opening, PercentAmountFields::BadAmount::Alert);
        QCOMPARE(Get::find<GlobalStateController>()->activeTextController(), fields.percent());
        press(fields, steps);
        QCOMPARE(fields.percent()->text(), percent);
        QCOMPARE(fields.amount()->text(), amount);
        QCOMPARE(invalidAlerts(), alerts);
        QCOMPARE(fields.percentValue(), result);
        QVERIFY(fields.handleKey("Save"));
    }

    // The gratuity dialog's fields: the same arithmetic, silent on an amount that gives no percent.
    void gratuityFields_data()
    {
        QTest::addColumn<double>("subtotal");
        QTest::addColumn<double>("opening");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("saved");
        QTest::newRow("15 % of 20 at opening") << 20.0 << 15.0 << QStringList{} << "15.00" << "3.00" << "15.00";
        QTest::newRow("15% on 19.99") << 19.99 << 0.0 << QStringList{"set:percent=15"} << "15" << "3.00" << "15";
        QTest::newRow("4 on 30 in the amount") << 30.0 << 0.0 << QStringList{"amount", "4"} << "13.33" << "4" << "13.33";
        QTest::newRow("No Tip") << 30.0 << 10.0 << QStringList{"set:percent=0"} << "0" << "0.00" << "0";
        QTest::newRow("empty") << 30.0 << 0.0 << QStringList{} << "" << "" << "0";
        QTest::newRow("the keypad types into the percent first") << 50.0 << 0.0 << QStringList{"2", "0"} << "20" << "10.00" << "20";
        QTest::newRow("a point in the amount") << 30.0 << 0.0 << QStringList{"5", "amount", "Clear", "."} << "5" << "." << "5";
        QTest::newRow("subtotal 0") << 0.0 << 0.0 << QStringList{"amount", "3"} << "" << "3" << "0";
        QTest::newRow("a lone point is returned as typed") << 30.0 << 0.0 << QStringList{"."} << "." << "" << ".";
    }
    void gratuityFields()
    {
        QFETCH(double, subtotal);
        QFETCH(double, opening);
        QFETCH(QStringList, steps);
        QFETCH(QString, percent);
        QFETCH(QString, amount);
        QFETCH(QString, saved);
        PercentAmountFields fields(subtotal, opening, PercentAmountFields::BadAmount::Silent);
        press(fields, steps);
        QCOMPARE(fields.percent()->text(), percent);
        QCOMPARE(fields.amount()->text(), amount);
        QCOMPARE(fields.percentText(), saved);
        QCOMPARE(invalidAlerts(), 0);
    }

    void ruleLabels_data()
    {
        QTest::addColumn<std::optional<QString>>("label");
        QTest::addColumn<std::optional<qint64>>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sets");
        QTest::newRow("Weekend(5)") << std::optional<QString>("Weekend") << std::optional<qint64>(5) << "Weekend(5)" << "5";
        QTest::newRow("no label") << std::optional<QString>() << std::optional<qint64>(5) << "(5)" << "5";
        QTest::newRow("no value") << std::optional<QString>("Holiday") << std::optional<qint64>() << "Holiday(0)" << "0";
    }
    void ruleLabels()
    {
        QFETCH(std::optional<QString>, label);
        QFETCH(std::optional<qint64>, value);
        QFETCH(QString, shown);
        QFETCH(QString, sets);
        SurchargeObject rule;
        rule.label = label;
        rule.value = value;
        QCOMPARE(surchargechoices::ruleLabel(rule), shown);
        QCOMPARE(surchargechoices::ruleValue(rule), sets);
    }

    // What each answer of the dialog leaves on the ticket, after the PIN gate let it open.
    void surchargeStored_data()
    {
        QTest::addColumn<std::optional<double>>("answer");
        QTest::addColumn<double>("stored");
        QTest::newRow("6.67") << std::optional<double>(6.67) << 6.67;
        QTest::newRow("No Surcharge(0)") << std::optional<double>(0.0) << 0.0;
        QTest::newRow("closed") << std::optional<double>() << 3.0;
    }
    void surchargeStored()
    {
        QFETCH(std::optional<double>, answer);
        QFETCH(double, stored);
        auto s = screenFor(30, 3);
        if (answer) f.dialogs->answer<SurchargeAsk>(*answer);
        else f.dialogs->dismiss<SurchargeAsk>();
        runTask(s->surchargeClicked());
        QCOMPARE(lock->asked, QStringList{"Surcharge"});
        QVERIFY(f.dialogs->last<SurchargeAsk>());
        QCOMPARE(f.dialogs->last<SurchargeAsk>()->subtotal, 30.0);
        QCOMPARE(f.dialogs->last<SurchargeAsk>()->surcharge, 3.0);
        QCOMPARE(f.ticketNow("T1").surcharge, stored);
        QCOMPARE(s->surcharge, stored);
        // The total follows the new percent.
        QCOMPARE(s->total(), 30 * (1 + stored / 100));
    }

    void gratuityStored_data()
    {
        QTest::addColumn<std::optional<GratuityAnswer>>("answer");
        QTest::addColumn<double>("stored");
        const auto typed = [](const char *g) { return std::optional<GratuityAnswer>(GratuityAnswer{.gratuity = g, .note = "thanks"}); };
        QTest::newRow("15") << typed("15") << 15.0;
        QTest::newRow("13.33") << typed("13.33") << 13.33;
        QTest::newRow("0") << typed("0") << 0.0;
        QTest::newRow("not a number keeps it") << typed(".") << 4.0;
        QTest::newRow("closed") << std::optional<GratuityAnswer>() << 4.0;
    }
    void gratuityStored()
    {
        QFETCH(std::optional<GratuityAnswer>, answer);
        QFETCH(double, stored);
        auto s = screenFor(20, 0, 4);
        if (answer) f.dialogs->answer<GratuityAsk>(*answer);
        else f.dialogs->dismiss<GratuityAsk>();
        runTask(s->gratuityClicked());
        QCOMPARE(lock->asked, QStringList{"Gratuity"});
        QVERIFY(f.dialogs->last<GratuityAsk>());
        QCOMPARE(f.dialogs->last<GratuityAsk>()->gratuity, 4.0);
        QCOMPARE(f.ticketNow("T1").gratuity, stored);
        QCOMPARE(s->gratuity, stored);
    }

    // Refused at the gate: no dialog and the ticket as it was.
    void refusedAtTheGate_data()
    {
        QTest::addColumn<bool>("surcharge");
        QTest::newRow("surcharge") << true;
        QTest::newRow("gratuity") << false;
    }
    void refusedAtTheGate()
    {
        QFETCH(bool, surcharge);
        auto s = screenFor(20, 2, 3);
        lock->answers = {false};
        const size_t before = f.dialogs->asked.size();
        if (surcharge) f.dialogs->answer<SurchargeAsk>(9.0);
        else f.dialogs->answer<GratuityAsk>(GratuityAnswer{.gratuity = "9", .note = {}});
        runTask(surcharge ? s->surchargeClicked() : s->gratuityClicked());
        QCOMPARE(f.dialogs->asked.size(), before);
        QCOMPARE(f.ticketNow("T1").surcharge, 2.0);
        QCOMPARE(f.ticketNow("T1").gratuity, 3.0);
    }
};

QTEST_MAIN(TestSurchargeGratuity)
#include "tst_surcharge_gratuity.moc"
