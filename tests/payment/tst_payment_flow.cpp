#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "data/DataSeams.h"
#include "payment/PaymentAsks.h"
#include "payment/PaymentFlowController.h"
#include "sales/CustomerObject.h"
#include "shell/PaymentAlertAsks.h"
#include "shell/Pref.h"
#include "store/PrinterObject.h"

#include <QSet>

Q_DECLARE_METATYPE(PaymentStatus)

// The payment flow screen's controller: the keypad's rules, every tender by
// its outcome table with scripted providers, the drawer, the customer, and
// that nothing of a ticket payment's in-flight record is written.
class TestPaymentFlow : public QObject {
    Q_OBJECT
    PaymentFixture f;

    // The terminal and the Windcave client, recording what each purchase was given.
    struct Terminal : PaymentUtil {
        std::deque<PaymentStatus> answers;
        QStringList references, addresses, cents;
        QCoro::Task<PaymentStatus> triggerPayment(QString amount, QString address, QString, QString reference,
            std::optional<double>, bool, bool, bool) override
        {
            cents << amount;
            addresses << address;
            references << reference;
            co_return ProviderScript::next(answers, PaymentStatus::PAYMENT_SUCCESS);
        }
    };
    struct Windcave : PaymentIntegration {
        std::deque<std::optional<PaymentReturn>> *answers;
        QStringList *references;
        Windcave(std::deque<std::optional<PaymentReturn>> *a, QStringList *r) : answers(a), references(r) {}
        std::unique_ptr<PaymentIntegration> fresh() const override { return std::make_unique<Windcave>(answers, references); }
        QCoro::Task<std::optional<PaymentReturn>> paymentIntegration(QString reference, bool, std::optional<double>, QString,
            double amount, bool) override
        {
            *references << reference;
            co_return ProviderScript::next(*answers, std::optional<PaymentReturn>(PaymentReturn{true, amount}));
        }
    };
    struct Picker : CustomerPicker {
        CustomerPicker::Choice choice;
        QList<std::optional<QString>> asked;
        QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override { co_return std::nullopt; }
        QCoro::Task<Choice> pickForPayment(std::optional<QString> current) override
        {
            asked << current;
            co_return choice;
        }
    };
    Terminal *terminal = nullptr;
    std::deque<std::optional<PaymentReturn>> windcaveAnswers;
    QStringList windcaveReferences;

    std::unique_ptr<PaymentFlowController> flow(const std::optional<QString> &customerId = std::nullopt)
    {
        auto c = std::make_unique<PaymentFlowController>(customerId);
        runTask(c->loadData());
        return c;
    }
    CustomerObject storeCustomer(const QString &id, const QString &name)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = name;
        testBoxes(f.db).customer->put(c);
        return c;
    }
    void press(PaymentFlowController &c, const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step.startsWith("tender:")) c.chooseTender(step.mid(7));
            else if (step.startsWith("quick:")) c.quickKey(step.mid(6));
            else if (step == "clear") c.clear();
            else if (step == "back") c.clearOneStep();
            else c.incrementPay(step);
        }
    }
    void noInFlightRecord()
    {
        for (const char *key : {"PAYMENT_STATUS", "PAYMENT_INCOMPLETE_ID", "INVOICE_NO", "PAYING", "CONTROLLER", "PAID", "BALANCE", "TYPE"})
            QVERIFY2(Pref::getPref(key).isEmpty(), key);
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        terminal = new Terminal();
        Get::put<PaymentUtil>(terminal);
        windcaveAnswers.clear();
        windcaveReferences.clear();
        Get::putReplaceable<PaymentIntegration>(new Windcave(&windcaveAnswers, &windcaveReferences));
        ProviderScript *s = f.providers.get();
        Get::put<SmartConnectController>(new ScriptedSmart(s));
        Get::put<PinController>(new ScriptedPinPad(s));
        Get::put<RazorpayController>(new ScriptedRazorpay(s));
    }
    void cleanup() { f.close(); }

    // The keypad after a tender was chosen, key by key.
    void entry_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the first key replaces 25") << "25" << QStringList{"tender:Cash", "7"} << "7";
        QTest::newRow("then 0") << "25" << QStringList{"tender:Cash", "7", "0"} << "70";
        QTest::newRow("0, 0") << "0" << QStringList{"tender:Cash", "0", "0"} << "0";
        QTest::newRow("0, 0, 5") << "0" << QStringList{"tender:Cash", "0", "0", "5"} << "5";
        QTest::newRow("00, 5") << "0" << QStringList{"tender:Cash", "00", "5"} << "05";
        QTest::newRow("0 then a point") << "0" << QStringList{"tender:Cash", "0", "."} << "0.";
        QTest::newRow("a second point") << "0" << QStringList{"tender:Cash", "1", ".", "."} << "1.";
        QTest::newRow("50 after a digit, then 1") << "0" << QStringList{"tender:Cash", "3", "quick:50", "1"} << "501";
        QTest::newRow("50 before any digit, then 1") << "0" << QStringList{"tender:Cash", "quick:50", "1"} << "1";
        QTest::newRow("back on 7") << "0" << QStringList{"tender:Cash", "7", "back"} << "0";
        QTest::newRow("clear then 5") << "0" << QStringList{"tender:Cash", "7", "clear", "5"} << "5";
        QTest::newRow("a new tender starts a new entry") << "0" << QStringList{"tender:Cash", ".", "tender:EFTPOS", "4"} << "4";
    }
    void entry()
    {
        QFETCH(QString, start);
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        auto c = flow();
        c->amountText = start;
        press(*c, steps);
        QCOMPARE(c->amountText, shown);
        QVERIFY(c->keypadVisible);
    }

    // Each tender and outcome: the result (none: the screen stays), the
    // dialogs shown, the drawer, and what the providers were asked.
    void outcomes_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("paymentType");  // the setting PAYMENT_TYPE, "" for none
        QTest::addColumn<int>("verifone");           // a PaymentStatus, -1 for none
        QTest::addColumn<int>("windcave");           // 0 no outcome, 1 approved, 2 declined
        QTest::addColumn<QByteArray>("smart");       // "<code> <TransactionResult>"
        QTest::addColumn<std::optional<bool>>("prompt");        // the answer to a prompt
        QTest::addColumn<int>("result");             // -1 stays open, 0 failed, 1 taken
        QTest::addColumn<QString>("message");        // a dialog text shown, "" for none
        QTest::addColumn<int>("drawers");
        const std::optional<bool> none;
        auto row = [&](const char *name, const QString &tender, const QString &amount, const QString &type, int verifone,
                       int windcave, const QByteArray &smart, const std::optional<bool> &prompt, int result, const QString &message, int drawers) {
            QTest::newRow(name) << tender << amount << type << verifone << windcave << smart << prompt << result << message << drawers;
        };
        row("cash", "Cash", "12.5", "", -1, 0, {}, none, 1, "", 1);
        row("cash 0 opens the drawer and succeeds", "Cash", "0", "", -1, 0, {}, none, 1, "", 1);
        row("cash of a lone point", "Cash", ".", "", -1, 0, {}, none, -1, "Cant process this transaction", 0);
        row("a payment type", "Visa", "8", "", -1, 0, {}, none, 1, "", 0);
        row("EFTPOS offline", "EFTPOS", "20", "OFFLINE", -1, 0, {}, none, 1, "", 0);
        row("EFTPOS by default CASH", "EFTPOS", "20", "", -1, 0, {}, none, 1, "", 0);
        row("EFTPOS 0", "EFTPOS", "0", "EFTPOS", -1, 0, {}, none, 0, "Cant process zero in EFTPOS", 0);
        row("EFTPOS of a lone point", "EFTPOS", ".", "EFTPOS", -1, 0, {}, none, -1, "Cant process zero in EFTPOS", 0);

        const struct {
            PaymentStatus status;
            const char *name;
            int result;
            const char *message;
        } statuses[] = {
            {PaymentStatus::TERMINAL_BUSY, "TERMINAL_BUSY", 0, "Terminal Busy"},
            {PaymentStatus::PAYMENT_SUCCESS, "PAYMENT_SUCCESS", 1, "Payment Successful"},
            {PaymentStatus::PAYMENT_FAILED, "PAYMENT_FAILED", 0, "Payment Failed"},
            {PaymentStatus::TRANSACTION_CANCELLED, "TRANSACTION_CANCELLED", -1, "Transaction Canceled"},
            {PaymentStatus::TRANSACTION_DECLINED, "TRANSACTION_DECLINED", 0, "Transaction declined"},
            {PaymentStatus::HOST_UNAVAILABLE, "HOST_UNAVAILABLE", 0, "Host Unavailable"},
            {PaymentStatus::SYSTEM_ERROR, "SYSTEM_ERROR", 0, "System error"},
            {PaymentStatus::UNKNOWN_ERROR, "UNKNOWN_ERROR", 0, "Unknown Error"},
            {PaymentStatus::APPROVED_WITH_SIGNATURE, "APPROVED_WITH_SIGNATURE", 1, "Payment Successful"},
            {PaymentStatus::SETTLEMENT_OK, "SETTLEMENT_OK", 0, "Settlement Ok"},
        };
        for (const auto &s : statuses) row(s.name, "EFTPOS", "20", "EFTPOS", int(s.status), 0, {}, none, s.result, s.message, 0);
        row("NO_RESPONSE accepted", "EFTPOS", "20", "EFTPOS", int(PaymentStatus::NO_RESPONSE), 0, {}, std::optional<bool>(true), 1,
            "Can't get response from Eftpos . Please check the machine", 0);
        row("NO_RESPONSE declined", "EFTPOS", "20", "EFTPOS", int(PaymentStatus::NO_RESPONSE), 0, {}, std::optional<bool>(false), 0,
            "Can't get response from Eftpos . Please check the machine", 0);

        row("windcave approved", "EFTPOS", "20", "WINCAVE", -1, 1, {}, none, 1, "", 0);
        row("windcave declined", "EFTPOS", "20", "WINCAVE", -1, 2, {}, none, 0, "", 0);
        row("windcave without an outcome", "EFTPOS", "20", "WINCAVE", -1, 0, {}, none, 0, "", 0);

        row("smartpay accepted", "EFTPOS", "20", "smartConnect", -1, 0, "200 OK-ACCEPTED", none, 1, "Payment Successful", 0);
        row("smartpay timeout accepted", "EFTPOS", "20", "smartConnect", -1, 0, "200 TIMEOUT", std::optional<bool>(true), 1, "Accept or decline payment", 0);
        row("smartpay timeout declined", "EFTPOS", "20", "smartConnect", -1, 0, "200 TIMEOUT", std::optional<bool>(false), 0, "Accept or decline payment", 0);
        row("smartpay timeout closed", "EFTPOS", "20", "smartConnect", -1, 0, "200 TIMEOUT", none, 0, "Accept or decline payment", 0);
        row("smartpay another result", "EFTPOS", "20", "smartConnect", -1, 0, "200 CANCELLED", none, 0, "CANCELLED", 0);
        row("smartpay not 200, accepted", "EFTPOS", "20", "smartConnect", -1, 0, "502 -", std::optional<bool>(true), 1, "Accept or decline payment", 0);
        row("smartpay not 200, declined", "EFTPOS", "20", "smartConnect", -1, 0, "502 -", std::optional<bool>(false), 0, "Accept or decline payment", 0);

        row("Pay It Now paid", "CRYPTO", "9", "", -1, 0, {}, none, 1, "", 0);
        row("Pay It Now of a lone point", "CRYPTO", ".", "", -1, 0, {}, none, -1, "Cant process this transaction", 0);
        row("Razorpay paid", "Razorpay", "9", "", -1, 0, {}, none, 1, "", 0);
    }
    void outcomes()
    {
        QFETCH(QString, tender);
        QFETCH(QString, amount);
        QFETCH(QString, paymentType);
        QFETCH(int, verifone);
        QFETCH(int, windcave);
        QFETCH(QByteArray, smart);
        QFETCH(std::optional<bool>, prompt);
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(int, drawers);
        if (!paymentType.isEmpty()) runTask(Pref::setPref("PAYMENT_TYPE", paymentType));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        if (verifone >= 0) terminal->answers.push_back(PaymentStatus(verifone));
        if (paymentType == "WINCAVE")
            windcaveAnswers.push_back(windcave == 0 ? std::nullopt : std::optional<PaymentReturn>(PaymentReturn{windcave == 1, 20}));
        if (!smart.isEmpty()) {
            const QList<QByteArray> parts = smart.split(' ');
            f.providers->smart.push_back({parts[0].toInt(), "{\"data\":{\"TransactionResult\":\"" + parts[1] + "\",\"Receipt\":\"slip\"}}"});
        }
        if (prompt) f.dialogs->answer<PaymentAlertAsk>(*prompt);
        auto c = flow();
        c->chooseTender(tender);
        c->amountText = amount;
        const PaymentFlowNext next = runTask(c->ok());
        QVERIFY(!c->keypadVisible);
        QCOMPARE(next.result.has_value(), result >= 0);
        if (next.result) {
            QCOMPARE(next.result->status, result == 1);
            QCOMPARE(next.result->paymentType, tender);
            QCOMPARE(next.result->amount, amount.toDouble());
            QCOMPARE(next.result->customerId, std::optional<QString>());
        }
        if (!message.isEmpty()) QVERIFY2(f.dialogTexts().contains(message), qPrintable(f.dialogTexts().join(" | ")));
        else QVERIFY2(f.dialogTexts().isEmpty(), qPrintable(f.dialogTexts().join(" | ")));
        QCOMPARE(f.print->drawers, drawers);
        QCOMPARE(f.print->loggedDrawers, 0);
        noInFlightRecord();
    }

    // The providers of the online tenders, and what a failure of theirs gives.
    void onlineProviders_data()
    {
        QTest::addColumn<QString>("tender");
        QTest::addColumn<bool>("providerSaysYes");
        QTest::addColumn<QString>("call");
        QTest::newRow("Pay It Now failed") << "CRYPTO" << false << "pin 9.5";
        QTest::newRow("Pay It Now paid") << "CRYPTO" << true << "pin 9.5";
        QTest::newRow("Razorpay not paid") << "Razorpay" << false << "razorpay 9.5";
        QTest::newRow("Razorpay paid") << "Razorpay" << true << "razorpay 9.5";
    }
    void onlineProviders()
    {
        QFETCH(QString, tender);
        QFETCH(bool, providerSaysYes);
        QFETCH(QString, call);
        f.providers->pinFails = !providerSaysYes;
        f.providers->razorpayPaid = providerSaysYes;
        auto c = flow();
        c->amountText = "9.5";
        const PaymentFlowNext next = runTask(c->paymentUpdate(tender));
        QCOMPARE(f.providers->calls, QStringList{call});
        QVERIFY(next.result);
        QCOMPARE(next.result->status, providerSaysYes);
        QCOMPARE(next.result->paymentType, tender);
    }

    // A cancelled terminal transaction keeps the screen; the next try is a new transaction.
    void cancelledThenAgain()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        terminal->answers = {PaymentStatus::TRANSACTION_CANCELLED, PaymentStatus::PAYMENT_SUCCESS};
        auto c = flow();
        c->amountText = "15.25";
        QVERIFY(!runTask(c->paymentUpdate("EFTPOS")).result);
        c->chooseTender("EFTPOS");
        const PaymentFlowNext next = runTask(c->ok());
        QVERIFY(next.result && next.result->status);
        QCOMPARE(next.result->amount, 15.25);
        QCOMPARE(terminal->cents, (QStringList{"1525", "1525"}));
        QCOMPARE(terminal->references.size(), qsizetype(2));
        QVERIFY(terminal->references[0] != terminal->references[1]);
        QCOMPARE(terminal->references[1].size(), qsizetype(7));
        noInFlightRecord();
    }

    // Each Windcave purchase goes out under a fresh time-based UUID.
    void windcaveFreshReferences()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "WINCAVE"));
        windcaveAnswers = {std::optional<PaymentReturn>(PaymentReturn{false, 0}), std::nullopt};
        auto c = flow();
        c->amountText = "5";
        runTask(c->paymentUpdate("EFTPOS"));
        runTask(c->paymentUpdate("EFTPOS"));
        QCOMPARE(windcaveReferences.size(), qsizetype(2));
        QSet<QString> distinct;
        for (const QString &r : windcaveReferences) {
            QCOMPARE(r.size(), qsizetype(36));
            QCOMPARE(r.at(14), QChar('1'));  // the version digit
            distinct.insert(r);
        }
        QCOMPARE(distinct.size(), qsizetype(2));
    }

    // The terminal's address falls back to 192.168.1.200 here; one set to "0" asks for the settings.
    void terminalAddress_data()
    {
        QTest::addColumn<std::optional<QString>>("ip");
        QTest::addColumn<QString>("asked");  // "" : the terminal is not asked
        QTest::newRow("none stored") << std::optional<QString>() << "192.168.1.200";
        QTest::newRow("stored, trimmed") << std::optional<QString>(" 127.0.0.1 ") << "127.0.0.1";
        QTest::newRow("0") << std::optional<QString>("0") << "";
        QTest::newRow("empty") << std::optional<QString>("") << "";
    }
    void terminalAddress()
    {
        QFETCH(std::optional<QString>, ip);
        QFETCH(QString, asked);
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        if (ip) runTask(Pref::setPref("IP", *ip));
        auto c = flow();
        c->amountText = "3";
        const PaymentFlowNext next = runTask(c->paymentUpdate("EFTPOS"));
        QVERIFY(next.result);
        if (asked.isEmpty()) {
            QVERIFY(terminal->addresses.isEmpty());
            QVERIFY(!next.result->status);
            QVERIFY(next.paymentSettings);
            QVERIFY(f.dialogTexts().contains("Please Set up payment settings to continue with payment "));
        } else {
            QCOMPARE(terminal->addresses, QStringList{asked});
            QVERIFY(next.result->status);
            QVERIFY(!next.paymentSettings);
        }
    }

    // Quick cash pays "Cash" at once with its amount.
    void quickCash_data()
    {
        QTest::addColumn<QString>("amount");
        for (const char *a : {"50", "20", "10", "5"}) QTest::newRow(a) << QString(a);
    }
    void quickCash()
    {
        QFETCH(QString, amount);
        auto c = flow();
        const PaymentFlowNext next = runTask(c->quickCash(amount));
        QVERIFY(next.result);
        QCOMPARE(next.result->paymentType, QString("Cash"));
        QCOMPARE(next.result->amount, amount.toDouble());
        QVERIFY(next.result->status);
        QCOMPARE(f.print->drawers, 1);
        QCOMPARE(c->amountText, QString("0"));
    }

    // The amount's tap opens the picker over the stored tenders; "CASH" there is "Cash".
    void tenderPicker()
    {
        PaymentTypeObject visa;
        visa.name = "Visa";
        visa.isPos = 1;
        testBoxes(f.db).paymentTypes->put(visa);
        PaymentTypeObject hidden;
        hidden.name = "Hidden";
        testBoxes(f.db).paymentTypes->put(hidden);
        auto c = flow();
        f.dialogs->dismiss<TenderPickerAsk>();
        f.dialogs->answer<TenderPickerAsk>("Cash");
        runTask(c->amountTapped());
        QVERIFY(f.dialogs->last<TenderPickerAsk>());
        QCOMPARE(f.dialogs->last<TenderPickerAsk>()->paymentTypes, QStringList{"Visa"});
        QVERIFY(!c->keypadVisible);
        c->amountText = "7";
        runTask(c->amountTapped());
        QVERIFY(c->keypadVisible);
        QCOMPARE(c->tenderName, QString("Cash"));
        const PaymentFlowNext next = runTask(c->ok());
        QVERIFY(next.result && next.result->status);
        QCOMPARE(next.result->paymentType, QString("Cash"));
        QCOMPARE(f.print->drawers, 1);
    }

    // The customer it opened with, then the one picked on the screen, is the one returned.
    void customer_data()
    {
        QTest::addColumn<int>("pick");  // 0 closed, 1 chosen, 2 removed
        QTest::addColumn<std::optional<QString>>("returned");
        QTest::addColumn<QString>("label");
        QTest::newRow("closed keeps the one given") << 0 << std::optional<QString>("C1") << "Ann";
        QTest::newRow("picked replaces it") << 1 << std::optional<QString>("C2") << "Bob";
        QTest::newRow("the form's removal keeps it") << 2 << std::optional<QString>("C1") << "Ann";
    }
    void customer()
    {
        QFETCH(int, pick);
        QFETCH(std::optional<QString>, returned);
        QFETCH(QString, label);
        storeCustomer("C1", "Ann");
        const CustomerObject bob = storeCustomer("C2", "Bob");
        auto *picker = new Picker();
        picker->choice.kind = CustomerPicker::Choice::Kind(pick);
        if (pick == 1) picker->choice.customer = bob;
        Get::put<CustomerPicker>(picker);
        auto c = flow(QString("C1"));
        QCOMPARE(c->customerLabel(), QString("Ann"));
        runTask(c->selectCustomer());
        QCOMPARE(picker->asked, (QList<std::optional<QString>>{std::nullopt}));
        QCOMPARE(c->customerLabel(), label);
        const PaymentFlowNext next = runTask(c->quickCash("5"));
        QVERIFY(next.result);
        QCOMPARE(next.result->customerId, returned);
    }

    void noCustomerLabel()
    {
        auto c = flow(QString("missing"));
        QVERIFY(!c->customer);
        QCOMPARE(c->customerLabel(), QString("Customer"));
    }

    // "Drawer": the PIN gate, the address check, and the drawer opened with its log in every case.
    void drawer_data()
    {
        QTest::addColumn<bool>("pin");
        QTest::addColumn<std::optional<QString>>("drawerIp");
        QTest::addColumn<std::optional<QString>>("drawerPort");
        QTest::addColumn<int>("printer");  // 0 none, 1 with port, 2 without
        QTest::addColumn<bool>("warned");
        using S = std::optional<QString>;
        QTest::newRow("refused") << false << S() << S() << 0 << false;
        QTest::newRow("the defaults") << true << S() << S() << 0 << false;
        QTest::newRow("no address, no printer") << true << S("") << S() << 0 << true;
        QTest::newRow("no port") << true << S("10.0.0.5") << S("") << 0 << true;
        QTest::newRow("no address, the order printer's") << true << S("") << S() << 1 << false;
        QTest::newRow("no address, a printer without port") << true << S("") << S() << 2 << true;
        QTest::newRow("an address beats the printer") << true << S("10.0.0.5") << S("") << 1 << true;
    }
    void drawer()
    {
        QFETCH(bool, pin);
        QFETCH(std::optional<QString>, drawerIp);
        QFETCH(std::optional<QString>, drawerPort);
        QFETCH(int, printer);
        QFETCH(bool, warned);
        auto *lock = new ScriptedPinGate();
        lock->answers = {pin};
        Get::put<LockScreenOpener>(lock);
        if (drawerIp) runTask(Pref::setPref("DRAWER_IP", *drawerIp));
        if (drawerPort) runTask(Pref::setPref("DRAWER_PORT", *drawerPort));
        if (printer) {
            PrinterObject p;
            p.printerType = "PRINTER_ORDER";
            p.ipAddress = "10.0.0.9";
            if (printer == 1) p.portNum = "9100";
            testBoxes(f.db).printerObjects->put(p);
        }
        auto c = flow();
        const PaymentFlowNext next = runTask(c->drawerTapped());
        QCOMPARE(lock->asked, QStringList{"Open Drawer"});
        QVERIFY(!next.result);
        QCOMPARE(next.drawerSettings, warned);
        QCOMPARE(f.dialogTexts().contains("Please Set up drawer config"), warned);
        QCOMPARE(f.print->drawers, pin ? 1 : 0);
        QCOMPARE(f.print->loggedDrawers, pin ? 1 : 0);
    }

    // A second "Ok" while a provider waits charges nothing more.
    void oneAtATime()
    {
        f.providers->hold = true;
        auto c = flow();
        c->amountText = "4";
        auto first = c->paymentUpdate("CRYPTO");
        QTRY_COMPARE(f.providers->calls.size(), qsizetype(1));
        QTest::ignoreMessage(QtWarningMsg, "PaymentFlowScreen: a payment is already running");
        const PaymentFlowNext second = runTask(c->paymentUpdate("CRYPTO"));
        QVERIFY(!second.result);
        f.providers->hold = false;
        QVERIFY(runTask(std::move(first)).result);
        QCOMPARE(f.providers->calls, QStringList{"pin 4"});
    }
};

QTEST_MAIN(TestPaymentFlow)
#include "tst_payment_flow.moc"
