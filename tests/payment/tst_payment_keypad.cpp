#include "PaymentFixture.h"
#include "data/TicketStore.h"
#include "RecordingCentral.h"
#include "events/EventController.h"
#include "payment/PaymentAsks.h"
#include "sales/CurrencyRound.h"
#include "sales/CustomerObject.h"
#include "sales/Totals.h"
#include "shell/AlertBoxAsks.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"

// The payment screen's keypad, selection, split key, split parts, tender
// pane conditions, app-bar action sets and portrait back, over a real store
// with scripted dialogs; no widgets.
class TestPaymentKeypad : public QObject {
    Q_OBJECT
    PaymentFixture f;

    struct ScriptedLockScreen : LockScreenOpener {
        bool answer = false;
        QStringList asked;
        QCoro::Task<QVariant> open(LockScreenRequest request) override
        {
            asked << request.permission.value_or(QString());
            co_return QVariant(answer);
        }
    };

    // A ticket of one line at `due`, loaded.
    std::unique_ptr<PaymentScreenState> screen(double due = 23.46, double surcharge = 0, double discount = 0)
    {
        f.storeTicket("T1", surcharge, 0, discount);
        f.storeLine("T1", due);
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }
    static void press(PaymentScreenState &s, const QString &key)
    {
        if (key == "⌫") s.clearOneStep();
        else if (key == "clear") s.clear();
        else if (key.startsWith("quick")) s.quickKey(key.mid(5));
        else s.incrementPay(key);
    }
    static OrderModel line(const QString &id, double count, qint64 paidCount = 0, double rate = 10)
    {
        OrderModel l;
        l.id = id;
        l.count = count;
        l.paidCount = paidCount;
        l.tempRate = rate;
        return l;
    }
    static QStringList ops(const std::vector<AppBarAction> &actions)
    {
        QStringList out;
        for (const AppBarAction &a : actions) {
            QString text = a.label.isEmpty() ? QString("menu") : a.label;
            if (a.badge) text += "(" + QString::number(a.badge) + ")";
            for (const AppBarAction &entry : a.menu) text += (entry.enabled ? "|" : "|~") + entry.label;
            out << text;
        }
        return out;
    }

private Q_SLOTS:
    void init() { f.open(); }
    void cleanup() { f.close(); }

    void amountEntry_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a leading zero goes") << QStringList{"0", "5"} << "5" << "5.00";
        QTest::newRow("but not before a point") << QStringList{"0", ".", "5"} << "0.5" << "0.50";
        QTest::newRow("a second point is ignored") << QStringList{"1", ".", ".", "5"} << "1.5" << "1.50";
        QTest::newRow("00 first") << QStringList{"00"} << "00" << "0.00";
        QTest::newRow("00 then 5") << QStringList{"00", "5"} << "05" << "5.00";
        QTest::newRow("00, 5, 5") << QStringList{"00", "5", "5"} << "55" << "55.00";
        QTest::newRow("point first") << QStringList{"."} << "." << "0.00";
        QTest::newRow("point then 5") << QStringList{".", "5"} << ".5" << "0.50";
        QTest::newRow("backspace on one digit") << QStringList{"7", "⌫"} << "0" << "0.00";
        QTest::newRow("backspace on 12.5") << QStringList{"1", "2", ".", "5", "⌫"} << "12." << "12.00";
        QTest::newRow("clear keeps typing") << QStringList{"3", "clear", "4"} << "4" << "4.00";
        QTest::newRow("quick key then a digit") << QStringList{"3", "quick20", "1"} << "201" << "201.00";
        QTest::newRow("backspace first edits the amount due") << QStringList{"⌫"} << "23.4" << "23.40";
    }
    void amountEntry()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        auto s = screen();
        s->eftposTapped();
        QCOMPARE(s->amountEntry, QString("23.46"));
        for (const QString &key : keys) press(*s, key);
        QCOMPARE(s->amountEntry, entry);
        QCOMPARE(UiUtil::currencyRound(s->tenderName, s->amountEntry.toDouble()), shown);
    }

    void exactOnOpening_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<QString>("tender");
        QTest::addColumn<QString>("shown");
        QTest::newRow("card") << 23.46 << "EFTPOS" << "23.46";
        QTest::newRow("cash rounds up") << 23.46 << "Cash" << "23.50";
        QTest::newRow("cash rounds down") << 23.44 << "Cash" << "23.40";
    }
    void exactOnOpening()
    {
        QFETCH(double, due);
        QFETCH(QString, tender);
        QFETCH(QString, shown);
        auto s = screen(due);
        s->openKeypad(tender);
        QVERIFY(s->keypadOpen);
        QCOMPARE(s->amountEntry, utils::fixed2(due));  // the entry itself is never rounded
        QCOMPARE(UiUtil::currencyRound(s->tenderName, s->amountEntry.toDouble()), shown);
        s->incrementPay("5");
        QCOMPARE(s->amountEntry, QString("5"));
        s->closeKeypad();
        QVERIFY(!s->keypadOpen);
        QCOMPARE(s->tenderName, QString());
        QCOMPARE(s->amountEntry, QString("5"));
    }

    void selectionTaps_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<int>("paidCount");
        QTest::addColumn<QList<double>>("counts");  // after each tap; 0: left the selection
        QTest::newRow("three with one paid") << 3.0 << 1 << QList<double>{1, 2, 0};
        QTest::newRow("a weighed quarter") << 0.25 << 0 << QList<double>{0.25, 0};
        QTest::newRow("one") << 1.0 << 0 << QList<double>{1, 0, 1};
    }
    void selectionTaps()
    {
        QFETCH(double, count);
        QFETCH(int, paidCount);
        QFETCH(QList<double>, counts);
        PaymentScreenState s(QString("T1"), false);
        const OrderModel l = line("L1", count, paidCount);
        for (double expected : counts) {
            s.selectOrder(l);
            QCOMPARE(s.getCount(l), expected);
            QCOMPARE(s.isSelected(l), expected > 0);
        }
    }

    void selectionAmountCarriesCharges()
    {
        auto s = screen(40, 10, 5);
        s->selectOrder(line("A", 2, 0, 10));
        s->selectOrder(line("A", 2, 0, 10));
        QCOMPARE(s->selectedAmount, QString("21.00"));
        QCOMPARE(s->amountEntry, QString("21.00"));
        QCOMPARE(s->selectionValue(), 20.0);
        // The keypad opens on the selection, not on the amount due.
        s->openKeypad("Cash");
        QCOMPARE(s->amountEntry, QString("21.00"));
    }

    void linesDescendingByBatchThenName()
    {
        PaymentScreenState s(QString("T1"), false);
        const QStringList names{"apple", "Zeta", "Beta", "combo b", "combo a", "alpha"};
        const QStringList batches{"", "", "", "B1", "B1", "B2"};
        for (int i = 0; i < names.size(); ++i) {
            OrderModel l = line("L" + QString::number(i), 1);
            l.menu.name = names[i];
            if (!batches[i].isEmpty()) l.comboBatch = batches[i];
            s.lines.push_back(l);
        }
        QStringList order;
        for (const OrderModel &l : s.paneLines()) order << l.menu.name;
        QCOMPARE(order, (QStringList{"alpha", "combo b", "combo a", "apple", "Zeta", "Beta"}));
        // NORMAL keeps the last order rather than the stored one.
        s.setLineOrder(PaymentScreenState::sort::NORMAL);
        std::swap(s.lines.front(), s.lines.back());
        order.clear();
        for (const OrderModel &l : s.paneLines()) order << l.menu.name;
        QCOMPARE(order.front(), QString("Beta"));
    }

    void taxIsThreeTwentyThirds()
    {
        auto s = screen(23);
        QCOMPARE(utils::fixed2(s->taxOfTotal()), QString("3.00"));
    }

    void splitParts()
    {
        f.storeTicket("T1");
        f.storeLine("T1", 100);
        std::vector<PaymentSplitModel> parts(3);
        for (PaymentSplitModel &p : parts) {
            p.ticket_id = "T1";
            p.total_value = 100;
            p.splitted_value = 100.0 / 3;
            p.split_count = 3;
        }
        parts[2].paid = true;
        runTask(f.db->tickets().updatepaymentSplitIntoDb(parts));
        PaymentScreenState s(QString("T1"), false);
        runTask(s.loadData());
        QCOMPARE(s.paymentSplits.size(), size_t(3));

        // No part chosen: cash is refused, the card opens at 0.00.
        runTask(s.cashTapped());
        QVERIFY(!s.keypadOpen);
        QVERIFY(f.dialogs->last<ShowAlertAsk>());
        QCOMPARE(f.dialogs->last<ShowAlertAsk>()->title.text, QString("Sorry"));
        QCOMPARE(f.dialogs->last<ShowAlertAsk>()->message.text, QString("please splitted record to continue"));
        s.eftposTapped();
        QVERIFY(s.keypadOpen);
        QCOMPARE(s.amountEntry, QString("0"));
        s.closeKeypad();

        s.selectSplitPart(0);
        s.selectSplitPart(1);
        QCOMPARE(s.amountEntry, QString("66.67"));
        s.selectSplitPart(1);
        QCOMPARE(s.amountEntry, QString("33.33"));
        s.selectSplitPart(2);  // paid
        QVERIFY(!s.paymentSplits[2].selected);
        QCOMPARE(s.amountEntry, QString("33.33"));
        QVERIFY(!s.keypadOpen);
        // Now cash opens, on the part's amount.
        const size_t shown = f.dialogs->asked.size();
        runTask(s.cashTapped());
        QVERIFY(s.keypadOpen);
        QCOMPARE(f.dialogs->asked.size(), shown);
        QCOMPARE(s.amountEntry, QString("33.33"));
    }

    void splitKey_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("remembered");
        QTest::newRow("three ways") << std::optional<QString>("3") << "33.33" << "33.33";
        QTest::newRow("letters") << std::optional<QString>("abc") << "0" << "0";
        QTest::newRow("a decimal") << std::optional<QString>("2.5") << "0" << "0";
        QTest::newRow("empty") << std::optional<QString>("") << "0" << "0";
        QTest::newRow("dismissed") << std::optional<QString>() << "0" << "0";
        QTest::newRow("zero changes nothing") << std::optional<QString>("0") << "100.00" << "0";
        QTest::newRow("negative changes nothing") << std::optional<QString>("-2") << "100.00" << "0";
    }

    void splitKey()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(QString, entry);
        QFETCH(QString, remembered);
        auto s = screen(100);
        s->openKeypad("Cash");
        if (answer) f.dialogs->answer<SplitCountAsk>(*answer);
        else f.dialogs->dismiss<SplitCountAsk>();
        runTask(s->splitKey());
        QCOMPARE(f.dialogs->asked.size(), size_t(1));
        QVERIFY(f.dialogs->asked[0].is<SplitCountAsk>());
        QCOMPARE(s->amountEntry, entry);
        QCOMPARE(s->rememberedSplitAmount, remembered);
    }

    void splitKeyRemembersUntilLongPress()
    {
        auto s = screen(100);
        s->openKeypad("EFTPOS");
        f.dialogs->answer<SplitCountAsk>("3");
        runTask(s->splitKey());
        s->incrementPay("7");
        runTask(s->splitKey());
        QCOMPARE(s->amountEntry, QString("33.33"));
        QCOMPARE(f.dialogs->asked.size(), size_t(1));  // no second dialog
        // A bad answer later keeps the remembered amount.
        s->splitKeyLongPress();
        QCOMPARE(s->rememberedSplitAmount, QString("0"));
        f.dialogs->answer<SplitCountAsk>("x");
        runTask(s->splitKey());
        QCOMPARE(s->rememberedSplitAmount, QString("0"));
        QCOMPARE(f.dialogs->asked.size(), size_t(2));
    }

    void tenderPicker_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<bool>("withParts");
        QTest::addColumn<QString>("tender");  // empty: the keypad stays closed
        QTest::addColumn<bool>("sorry");
        QTest::newRow("cash") << std::optional<QString>("Cash") << false << "Cash" << false;
        QTest::newRow("a payment type") << std::optional<QString>("CRYPTO") << false << "CRYPTO" << false;
        QTest::newRow("cancel keeps the tender") << std::optional<QString>() << false << "" << false;
        QTest::newRow("cash with parts unchosen") << std::optional<QString>("Cash") << true << "" << true;
        QTest::newRow("a card with parts unchosen") << std::optional<QString>("EFTPOS") << true << "EFTPOS" << false;
    }

    void tenderPicker()
    {
        QFETCH(std::optional<QString>, answer);
        QFETCH(bool, withParts);
        QFETCH(QString, tender);
        QFETCH(bool, sorry);
        auto s = screen(30);
        PaymentTypeObject type;
        type.name = "CRYPTO";
        s->paymentTypes = {type};
        if (withParts) {
            s->paymentSplits.resize(2);
            s->amountEntry = "0";
        }
        if (answer) f.dialogs->answer<TenderPickerAsk>(*answer);
        else f.dialogs->dismiss<TenderPickerAsk>();
        runTask(s->tenderedAmountTapped());
        QVERIFY(!f.dialogs->asked.empty() && f.dialogs->asked.front().is<TenderPickerAsk>());
        QCOMPARE(s->keypadOpen, !tender.isEmpty());
        QCOMPARE(s->tenderName, tender);
        QCOMPARE(f.dialogs->last<ShowAlertAsk>() != nullptr, sorry);
    }

    void totalsOpenTheTicketsRecords()
    {
        f.storeTicket("T1");
        f.storeLine("T1", 40);
        f.storeRecord("T1", "Cash", 20);
        f.storeRecord("T1", "EFTPOS", 15.5);
        f.storeRecord("T2", "Cash", 99);
        PaymentScreenState s(QString("T1"), false);
        runTask(s.loadData());
        runTask(s.totalsTapped());
        QVERIFY(f.dialogs->last<PaymentRecordsAsk>());
        const QList<PaymentRecordObject> shown = f.dialogs->last<PaymentRecordsAsk>()->records;
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown[0].name, QString("Cash"));
        QCOMPARE(shown[1].amount, 15.5);
    }

    void walletPoints_data()
    {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<qint64>("points");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<bool>("lineUsedPoints");
        QTest::addColumn<bool>("shown");
        QTest::newRow("minimum equal to the points") << true << qint64(100) << qint64(100) << false << false;
        QTest::newRow("minimum just below") << true << qint64(100) << qint64(99) << false << true;
        QTest::newRow("a line used points") << true << qint64(100) << qint64(99) << true << false;
        QTest::newRow("no customer") << false << qint64(100) << qint64(0) << false << false;
    }
    void walletPoints()
    {
        QFETCH(bool, withCustomer);
        QFETCH(qint64, points);
        QFETCH(qint64, minimum);
        QFETCH(bool, lineUsedPoints);
        QFETCH(bool, shown);
        PaymentScreenState s(QString("T1"), false);
        if (withCustomer) {
            CustomerObject c;
            c.customerWalletPoints = points;
            s.customer = c;
        }
        WalletPoint rule;
        rule.minConsumablePoints = minimum;
        s.walletPointRule = rule;
        OrderModel l = line("L1", 1);
        if (lineUsedPoints) l.typeOfWalletDiscount = 2;
        s.lines = {l};
        QCOMPARE(s.walletPointsShown(), shown);
    }

    void drawerBehindThePinGate_data()
    {
        QTest::addColumn<bool>("pin");
        QTest::addColumn<int>("drawers");
        QTest::newRow("refused") << false << 0;
        QTest::newRow("given") << true << 1;
    }
    void drawerBehindThePinGate()
    {
        QFETCH(bool, pin);
        QFETCH(int, drawers);
        auto *lock = new ScriptedLockScreen();
        lock->answer = pin;
        Get::put<LockScreenOpener>(lock);
        auto s = screen();
        runTask(s->drawerTapped());
        QCOMPARE(lock->asked, QStringList{"Open Drawer"});
        QCOMPARE(f.print->drawers, drawers);
        QCOMPARE(f.print->loggedDrawers, drawers);
    }

    void cashOut_data()
    {
        using Typed = QList<std::optional<QString>>;
        QTest::addColumn<Typed>("answers");
        QTest::addColumn<QString>("label");
        QTest::newRow("before any entry") << Typed{} << "Cash Out ";
        QTest::newRow("whole") << Typed{QString("20")} << "Cash Out 20.0";
        QTest::newRow("a half") << Typed{QString("12.5")} << "Cash Out 12.5";
        QTest::newRow("no number") << Typed{QString("20"), QString("abc")} << "Cash Out ";
        QTest::newRow("closed keeps it") << Typed{QString("20"), std::nullopt} << "Cash Out 20.0";
    }

    void cashOut()
    {
        QFETCH(QList<std::optional<QString>>, answers);
        QFETCH(QString, label);
        runTask(Pref::setPrefBool("CASH_OUT_WINDCAVE", true));
        auto s = screen();
        for (const std::optional<QString> &a : answers) {
            if (a) f.dialogs->answer<FastCashAsk>(*a);
            else f.dialogs->dismiss<FastCashAsk>();
            runTask(s->cashOutTapped());
            QVERIFY(f.dialogs->last<FastCashAsk>());
            QCOMPARE(f.dialogs->last<FastCashAsk>()->initialAmount, QString("0"));
        }
        QCOMPARE(s->cashOutLabel(), label);
        const auto row = s->tenderActions();
        QVERIFY(std::any_of(row.begin(), row.end(), [&](const TenderAction &a) { return a.label == label; }));
    }

    void tenderActionRow_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("cashOutSetting");
        QTest::addColumn<bool>("membership");
        QTest::addColumn<QStringList>("row");
        QTest::newRow("plain") << false << false << false
                               << QStringList{"Split Tender", "Drawer", "Voucher", "Print Bill"};
        QTest::newRow("lines picked") << true << false << false
                                      << QStringList{"Split Tender", "Split Bill", "Split Item", "Drawer", "Voucher", "Print Bill"};
        QTest::newRow("cash out and a member") << false << true << true
                                               << QStringList{"Split Tender", "Drawer", "Voucher", "Print Bill", "Cash Out ", "Membership Discounts"};
    }
    void tenderActionRow()
    {
        QFETCH(bool, picked);
        QFETCH(bool, cashOutSetting);
        QFETCH(bool, membership);
        QFETCH(QStringList, row);
        runTask(Pref::setPrefBool("CASH_OUT_WINDCAVE", cashOutSetting));
        PaymentScreenState s(QString("T1"), false);
        if (picked) s.selectOrder(line("L1", 1));
        if (membership) {
            CustomerObject c;
            c.membershipType = 4;
            s.customer = c;
        }
        QStringList labels;
        for (const TenderAction &a : s.tenderActions()) labels << a.label;
        QCOMPARE(labels, row);
    }

    void appBarActions_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("payLater");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("cartTapped");
        QTest::addColumn<QStringList>("actions");
        const QStringList landscape{"Check last payment", "Customer", "Surcharge", "Gratuity", "Discount", "Account"};
        QTest::newRow("landscape") << false << true << "" << 2 << false << false << landscape;
        QTest::newRow("landscape without pay later") << false << false << "" << 2 << false << false << landscape.mid(0, 5);
        QTest::newRow("landscape with a customer")
            << false << true << "Ann" << 2 << false << false
            << QStringList{"Check last payment", "Ann", "Surcharge", "Gratuity", "Discount", "Account"};
        const QString menu = "menu|Surcharge|Gratuity|Discount|Pay later";
        QTest::newRow("portrait on opening") << true << true << "" << 3 << false << false << QStringList{"Cart(3)", menu};
        QTest::newRow("portrait, no lines: no badge") << true << true << "" << 0 << false << false << QStringList{"Cart", menu};
        QTest::newRow("portrait after Cart") << true << true << "" << 3 << false << true << QStringList{menu};
        QTest::newRow("portrait with lines picked")
            << true << true << "" << 3 << true << true << QStringList{"Discount", "Split Bill", menu};
        QTest::newRow("portrait, pay later greyed")
            << true << false << "" << 1 << false << false
            << QStringList{"Cart(1)", "menu|Surcharge|Gratuity|Discount|~Pay later"};
    }
    void appBarActions()
    {
        QFETCH(bool, portrait);
        QFETCH(bool, payLater);
        QFETCH(QString, customer);
        QFETCH(int, lineCount);
        QFETCH(bool, picked);
        QFETCH(bool, cartTapped);
        QFETCH(QStringList, actions);
        runTask(Pref::setPrefBool("PAY_LATER_VISIBILITY", payLater));
        PaymentScreenState s(QString("T1"), false);
        if (!customer.isEmpty()) {
            CustomerObject c;
            c.name = customer;
            s.customer = c;
        }
        for (int i = 0; i < lineCount; ++i) s.lines.push_back(line("L" + QString::number(i), 1));
        if (cartTapped) s.showTicketPane();
        if (picked) s.selectOrder(s.lines.front());
        QCOMPARE(ops(s.getActions(portrait)), actions);
    }

    void portraitBack()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        auto *central = new RecordingCentral();
        Get::put<CentralState>(central);
        Get::put(new EventController());
        auto s = screen();
        s->showTicketPane();
        QVERIFY(s->ticketPaneShown && !s->tenderPaneShown);
        s->selectOrder(s->lines.front());
        QVERIFY(s->back());  // stays: the tender pane returns
        QVERIFY(!s->ticketPaneShown && s->tenderPaneShown);
        QVERIFY(s->selection.empty());
        QVERIFY(central->display.empty());
        QVERIFY(!s->back());  // leaves, the customer display emptied first
        QCOMPARE(central->display.size(), size_t(1));
        QCOMPARE(QString::fromStdString(central->display[0]["orders"].dump()), QString("[]"));
    }
};

QTEST_MAIN(TestPaymentKeypad)
#include "tst_payment_keypad.moc"
