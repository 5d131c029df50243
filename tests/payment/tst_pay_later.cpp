#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "catalogue/ComboObject.h"
#include "data/DataSeams.h"
#include "sales/CustomerObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"
#include "support/FakeBackend.h"
#include "sync/SyncController.h"

// Pay later in both models, the journal entry against the fake back-end, its
// summary, and the customer choice.
class TestPayLater : public QObject {
    Q_OBJECT
    PaymentFixture f;

    // No staff member signed in, so the gate asks the lock screen for a PIN.
    struct ScriptedLockScreen : LockScreenOpener {
        bool answer = true;
        QStringList asked;
        QCoro::Task<QVariant> open(LockScreenRequest request) override
        {
            asked << request.permission.value_or(QString());
            co_return QVariant(answer);
        }
    };
    struct ScriptedPicker : CustomerPicker {
        CustomerPicker::Choice choice;
        QCoro::Task<std::optional<CustomerObject>> pickCustomer(QString) override { co_return std::nullopt; }
        QCoro::Task<Choice> pickForPayment(std::optional<QString>) override { co_return choice; }
    };

    void storeCustomer(const QString &id, double credit)
    {
        CustomerObject c;
        c.customerId = id;
        c.name = "Ann";
        c.tel = "1";
        c.credit = credit;
        testBoxes(f.db).customer->put(c);
    }
    std::unique_ptr<PaymentScreenState> screenFor(double total, double paidBefore, const QString &customerId)
    {
        f.storeTicket("T1", 0, 0, 0, paidBefore);
        TicketsObject t = f.ticketNow("T1");
        if (!customerId.isEmpty()) t.customerId = customerId;
        t.subtotal = total;
        testBoxes(f.db).tickets->put(t);
        f.storeLine("T1", total);
        auto s = std::make_unique<PaymentScreenState>(QString("T1"), false);
        runTask(s->loadData());
        return s;
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        Get::put<LockScreenOpener>(new ScriptedLockScreen());
    }
    void cleanup() { f.close(); }

    void localModel_data()
    {
        QTest::addColumn<double>("credit");
        QTest::addColumn<double>("recorded");
        QTest::addColumn<QString>("status");
        QTest::addColumn<double>("creditAfter");
        QTest::newRow("credit covers it") << 50.0 << 30.0 << "PAID" << 20.0;
        QTest::newRow("credit pays part") << 10.0 << 10.0 << "LATER" << 0.0;
        QTest::newRow("no credit") << 0.0 << 0.0 << "LATER" << 0.0;
    }
    void localModel()
    {
        QFETCH(double, credit);
        QFETCH(double, recorded);
        QFETCH(QString, status);
        QFETCH(double, creditAfter);
        storeCustomer("c1", credit);
        auto s = screenFor(30, 0, "c1");
        f.dialogs->answer<ConfirmAlertAsk>(true);  // "Confirm"
        const PaymentNavigation next = runTask(s->payLaterClicked());
        QCOMPARE(next.kind, PaymentNavigation::Kind::Table);
        const TicketsObject t = f.ticketNow("T1");
        QCOMPARE(t.ticketStatus, std::optional<QString>(status));
        QCOMPARE(t.paid, recorded);
        const auto records = f.records("T1");
        QCOMPARE(records.size(), size_t(recorded > 0 ? 1 : 0));
        if (recorded > 0) QCOMPARE(records[0].name, QString("Customer"));
        QCOMPARE(testBoxes(f.db).customer->getAll()[0].credit, creditAfter);
        QCOMPARE(f.print->alerts[0].title, QString("Balance"));
        QCOMPARE(f.print->alerts[0].content, QString("30.00"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("gate");
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("PIN refused") << false << true << std::optional<bool>(true) << "";
        QTest::newRow("no customer") << true << false << std::optional<bool>() << "Choose customer first";
        QTest::newRow("cancelled") << true << true << std::optional<bool>(false) << "Are you Sure you want to pay later?";
    }
    void refusals()
    {
        QFETCH(bool, gate);
        QFETCH(bool, withCustomer);
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QString, message);
        auto *lock = static_cast<ScriptedLockScreen *>(Get::find<LockScreenOpener>());
        lock->answer = gate;
        if (withCustomer) storeCustomer("c1", 50);
        auto s = screenFor(30, 0, withCustomer ? "c1" : "");
        if (confirm) f.dialogs->answer<ConfirmAlertAsk>(*confirm);
        const PaymentNavigation next = runTask(s->payLaterClicked());
        QCOMPARE(next.kind, PaymentNavigation::Kind::Stay);
        if (withCustomer) QCOMPARE(lock->asked, QStringList{"Discount"});
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));
        QCOMPARE(testBoxes(f.db).paymentRecord->count(), qint64(0));
        if (!message.isEmpty()) QVERIFY(f.dialogTexts().contains(message));
        QVERIFY(f.print->alerts.empty());
    }

    void journalModel()
    {
        Timing::setScale(0.02);  // the back-end's time-outs long enough for loopback
        FakeBackend backend;
        runTask(backend.configureTerminal());
        Get::put(new SyncController());
        runTask(Pref::setPrefBool("newPayLater", true));
        const QString path = FakeBackend::api("create_customer_journal");
        backend.serve(path, Json{{"status", false}});
        storeCustomer("c1", 0);
        auto s = screenFor(30, 5, "c1");
        f.dialogs->answer<ConfirmAlertAsk>(true);  // "Confirm"
        f.dialogs->answer<ChoiceAsk>(0);  // then "Retry" once
        runTask(s->payLaterClicked());
        s.reset();  // the screen is left; the journal goes on
        QTRY_COMPARE(backend.requestsTo(path).size(), qsizetype(2));
        const auto posts = backend.requestsTo(path);
        QCOMPARE(posts[0].body, posts[1].body);
        const Json entry = posts[0].json();
        QStringList keys;
        for (auto it = entry.begin(); it != entry.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, (QStringList{"customer_id", "amount", "trans_type", "ticket_id", "date", "meta_data"}));
        QCOMPARE(entry["amount"].get<double>(), -25.0);
        QVERIFY(entry["amount"].is_number_float());
        QCOMPARE(entry["trans_type"], "debit");
        QCOMPARE(entry["customer_id"], "c1");
        const Json meta = Json::parse(entry["meta_data"].get<std::string>());
        QVERIFY(QString::fromStdString(meta["pretty_data"].get<std::string>()).startsWith("#T1\nCreated At "));
        QTRY_VERIFY(f.dialogTexts().filter("Journal Entry is not created").size() == 2);
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("UNPAID"));

        backend.serve(path, Json{{"status", true}});
        runTask(makeJournalEntry(entry, QString("c1"), f.ticketNow("T1")));
        QCOMPARE(f.ticketNow("T1").ticketStatus, std::optional<QString>("PAID"));
        QCOMPARE(f.ticketNow("T1").paid_from_customer_account, qint64(1));
    }

    void comboSummary()
    {
        ComboObject combo;
        combo.comboId = 5;
        combo.comboName = "Duo";
        testBoxes(f.db).comboCore->put(combo);
        auto line = [](const char *name, double count, double rate, std::optional<QString> batch) {
            OrderModel l;
            l.menu.name = name;
            l.count = count;
            l.tempRate = rate;
            l.comboBatch = batch;
            if (batch && !batch->isEmpty()) {
                l.comboId = "5";
                l.comboCombinedPrice = 15.0;
            }
            return l;
        };
        const std::vector<OrderModel> lines{line("Burger", 1, 10, QString("b1")), line("Fries", 1, 5, QString("b1")),
            line("Tea", 2, 2.5, QString(""))};
        QCOMPARE(PaymentScreenState::mapOrders(lines, *f.db),
            QString("***Duo 15.0\n- Burger 1.0 x 10.0    10.0\n- Fries 1.0 x 5.0    5.0\n"
                    "--------------------------------- \n--------------------------------- \n*** \n"
                    "- Tea 2.0 x 2.5    5.0\n"));
    }

    void customerChoice_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");   // the screen's customer after
        QTest::addColumn<QString>("stored");  // the ticket's customer after
        QTest::newRow("chosen") << int(CustomerPicker::Choice::Kind::Chosen) << "c2" << "c2";
        QTest::newRow("removed: the screen only") << int(CustomerPicker::Choice::Kind::Removed) << "" << "c1";
        QTest::newRow("closed") << int(CustomerPicker::Choice::Kind::Closed) << "c1" << "c1";
    }
    void customerChoice()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        storeCustomer("c1", 0);
        auto *picker = static_cast<ScriptedPicker *>(Get::put<CustomerPicker>(new ScriptedPicker()));
        picker->choice.kind = CustomerPicker::Choice::Kind(kind);
        CustomerObject other;
        other.customerId = "c2";
        picker->choice.customer = other;
        auto s = screenFor(30, 0, "c1");
        runTask(s->selectCustomer());
        QCOMPARE(s->customer ? s->customer->customerId : QString(), shown);
        QCOMPARE(f.ticketNow("T1").customerId, std::optional<QString>(stored));
    }

    void customerChoiceRefusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("walletUsed");
        QTest::addColumn<QString>("message");
        QTest::newRow("wallet points used") << "dining" << true << "You cannot change customer after using wallet points";
        QTest::newRow("online order") << "Online Pickup" << false << "You cannot change online order customer";
    }
    void customerChoiceRefusals()
    {
        QFETCH(QString, type);
        QFETCH(bool, walletUsed);
        QFETCH(QString, message);
        auto *picker = static_cast<ScriptedPicker *>(Get::put<CustomerPicker>(new ScriptedPicker()));
        picker->choice.kind = CustomerPicker::Choice::Kind::Removed;
        storeCustomer("c1", 0);
        auto s = screenFor(30, 0, "c1");
        TicketsObject t = *s->ticket;
        t.ticketType = type;
        s->ticket = t;
        if (walletUsed) s->lines[0].typeOfWalletDiscount = 2;
        runTask(s->selectCustomer());
        QVERIFY(f.dialogTexts().contains(message));
        QCOMPARE(s->customer->customerId, QString("c1"));
    }
};

QTEST_GUILESS_MAIN(TestPayLater)
#include "tst_pay_later.moc"
