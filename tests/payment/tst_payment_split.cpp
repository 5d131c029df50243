#include "PaymentFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "data/DataSeams.h"
#include "payment/PaymentAsks.h"
#include "platform/IdSource.h"
#include "sales/OrderModifierObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/ToastAsk.h"
#include "support/AskedTexts.h"

// Split tender, split bill and split item on the payment screen's controller,
// over a real store with scripted dialogs and a recording relay; no widgets.
class TestPaymentSplit : public QObject {
    Q_OBJECT
    PaymentFixture f;

    struct RecordingRelay : SlaveRelay {
        QList<QPair<QString, nlohmann::ordered_json>> frames;
        void emitSocketDataForSlaves(const QString &event, const nlohmann::ordered_json &data) override
        {
            frames.append({event, data});
        }
    };

    // "T1" with its stored subtotal the sum of its lines.
    void ticket(const QList<std::pair<double, double>> &ratesAndCounts, double paid = 0)
    {
        f.storeTicket("T1", 0, 0, 0, paid);
        double subtotal = 0;
        for (const auto &[rate, count] : ratesAndCounts) {
            f.storeLine("T1", rate, count);
            subtotal += rate * count;
        }
        TicketsObject t = f.ticketNow("T1");
        t.subtotal = subtotal;
        testBoxes(f.db).tickets->put(t);
    }
    std::unique_ptr<PaymentScreenState> screen(const QString &id = "T1", bool nested = false)
    {
        auto s = std::make_unique<PaymentScreenState>(id, nested);
        runTask(s->loadData());
        return s;
    }
    std::vector<OrderObject> linesOf(const QString &id) const
    {
        return testBoxes(f.db).orders->query(OrderObject_::ticketId.equals(id)).build().find();
    }
    QList<double> partValues(const QString &id) const
    {
        QList<double> out;
        for (const PaymentSplitModel &p : f.db->tickets().getSplitPaymentRecords(id)) out << p.splitted_value;
        return out;
    }
    void storeParts(int n, int paid)
    {
        std::vector<PaymentSplitModel> parts(n);
        for (int i = 0; i < n; ++i) {
            parts[i].ticket_id = "T1";
            parts[i].splitted_value = 5;
            parts[i].paid = i < paid;
        }
        runTask(f.db->tickets().updatepaymentSplitIntoDb(parts));
    }

private Q_SLOTS:
    void init()
    {
        f.open();
        runTask(Pref::setPref("TERMINAL_ID", "3"));
    }
    void cleanup() { f.close(); }

    // --- split tender --------------------------------------------------------------

    void splitTender_data()
    {
        QTest::addColumn<std::optional<int>>("count");
        QTest::addColumn<QList<double>>("parts");
        QTest::newRow("three") << std::optional<int>(3) << QList<double>{3.34, 3.33, 3.33};
        QTest::newRow("one") << std::optional<int>(1) << QList<double>{10.0};
        QTest::newRow("closed") << std::optional<int>() << QList<double>{};
        QTest::newRow("zero") << std::optional<int>(0) << QList<double>{};
    }
    void splitTender()
    {
        QFETCH(std::optional<int>, count);
        QFETCH(QList<double>, parts);
        ticket({{10, 1}});
        storeParts(2, 0);  // an earlier plan, replaced whatever the count
        auto s = screen();
        QCOMPARE(s->paymentSplits.size(), size_t(2));
        if (count) f.dialogs->answer<NumberSelectionAsk>(*count);
        else f.dialogs->dismiss<NumberSelectionAsk>();
        runTask(s->splitTender());
        QVERIFY(f.dialogs->last<NumberSelectionAsk>());
        QCOMPARE(partValues("T1"), parts);
        QCOMPARE(int(s->paymentSplits.size()), parts.size());
        for (const PaymentSplitModel &p : s->paymentSplits) {
            QCOMPARE(p.total_value, 10.0);
            QCOMPARE(p.split_count, qint64(parts.size()));
            QVERIFY(!p.paid);
        }
        QVERIFY(!s->moneyBusy());
    }

    void threePartsCloseTheTicket()
    {
        ticket({{10, 1}});
        auto s = screen();
        f.dialogs->answer<NumberSelectionAsk>(3);
        runTask(s->splitTender());
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(s->paymentSplits.size(), size_t(3));
            const int open = int(std::find_if(s->paymentSplits.begin(), s->paymentSplits.end(),
                                     [](const PaymentSplitModel &p) { return !p.paid; })
                - s->paymentSplits.begin());
            s->selectSplitPart(open);
            runTask(s->paymentUpdate("Cash"));
            if (i < 2) runTask(s->loadData());
        }
        QCOMPARE(f.ticketNow("T1").ticketStatus, QString("PAID"));
        double sum = 0;
        for (const PaymentRecordObject &r : f.records("T1")) sum += r.amount;
        QVERIFY(Money::equal(sum, 10.0));
    }

    void splitTenderRefusedAfterAPaidPart()
    {
        ticket({{25, 1}}, 12.5);
        storeParts(3, 1);
        auto s = screen();
        runTask(s->splitTender());
        QVERIFY(f.dialogs->last<ShowAlertAsk>());
        QCOMPARE(f.dialogs->last<ShowAlertAsk>()->title.text, QString("Sorry"));
        QCOMPARE(f.dialogs->last<ShowAlertAsk>()->message.text, QString("Ticket Payment Already Split and paid $ 12.5"));
        QCOMPARE(partValues("T1").size(), 3);
        QCOMPARE(s->paymentSplits.size(), size_t(3));
    }

    void theRelayedPlanIsWhole()
    {
        auto *relay = static_cast<RecordingRelay *>(Get::put<SlaveRelay>(new RecordingRelay()));
        ticket({{10, 1}});
        auto s = screen();
        f.dialogs->answer<NumberSelectionAsk>(3);
        runTask(s->splitTender());
        QTRY_VERIFY(!relay->frames.isEmpty());
        QCOMPARE(relay->frames.size(), 1);
        QCOMPARE(relay->frames[0].first, QString("PAYMENT_SPLIT"));
        const auto &data = relay->frames[0].second["data"];
        QCOMPARE(int(data.size()), 3);
        double sum = 0;
        for (const auto &part : data) sum += part["splitted_value"].get<double>();
        QVERIFY(Money::equal(sum, 10.0));
    }

    void splitsWaitForARunningTender()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "EFTPOS"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        ticket({{30, 2}, {5, 1}});
        auto s = screen();
        s->selectOrder(s->lines.front());
        s->amountEntry = "30";
        f.providers->hold = true;
        auto tender = s->paymentUpdate("EFTPOS");
        QTRY_COMPARE(f.providers->calls.size(), qsizetype(1));
        runTask(s->splitTender());
        runTask(s->splitBillClicked());
        runTask(s->splitOrder());
        QVERIFY(f.dialogs->asked.empty());
        QCOMPARE(testBoxes(f.db).tickets->count(), quint64(1));
        QCOMPARE(linesOf("T1").size(), size_t(2));
        QVERIFY(partValues("T1").isEmpty());
        f.providers->hold = false;
        runTask(std::move(tender));
        QVERIFY(!s->moneyBusy());
    }

    // --- split bill ----------------------------------------------------------------

    void oneOfThreeMovesToANewTicket()
    {
        ticket({{4, 3}, {6.5, 1}});  // 18.50
        auto s = screen();
        QStringList opened;
        s->openNestedScreen = [&opened](QString id) -> QCoro::Task<void> {
            opened << id;
            co_return;
        };
        const OrderModel three = *std::find_if(s->lines.begin(), s->lines.end(), [](const OrderModel &l) { return l.count == 3; });
        s->selectOrder(three);
        runTask(s->splitBillClicked());

        QCOMPARE(opened.size(), 1);
        const QString newId = opened[0];
        QVERIFY(newId.startsWith("3"));
        QVERIFY(newId != "T1");
        const TicketsObject moved = f.ticketNow(newId);
        QCOMPARE(moved.subtotal, 4.0);
        QCOMPARE(moved.ticketType, QString("dining"));
        QCOMPARE(moved.guest, std::optional<qint64>(1));
        QVERIFY(moved.transId && !moved.transId->isEmpty());
        QCOMPARE(f.ticketNow("T1").subtotal, 14.5);
        const auto newLines = linesOf(newId);
        QCOMPARE(newLines.size(), size_t(1));
        QCOMPARE(newLines[0].productCount, 1.0);
        QCOMPARE(newLines[0].tempRate, 4.0);
        const auto oldLines = linesOf("T1");
        QCOMPARE(oldLines.size(), size_t(2));
        QCOMPARE(std::count_if(oldLines.begin(), oldLines.end(), [](const OrderObject &o) { return o.productCount == 2; }), 1L);
        // The reload: the selection is gone, the two amounts due add up in cents.
        QVERIFY(s->selection.empty());
        QVERIFY(!s->busy);
        QVERIFY(!s->moneyBusy());
        auto other = screen(newId, true);
        QCOMPARE(Money::toCents(s->amountDue()) + Money::toCents(other->amountDue()), Money::toCents(18.5));
    }

    void splitBillRefusals_data()
    {
        QTest::addColumn<double>("paid");
        QTest::addColumn<bool>("everyUnit");
        QTest::addColumn<QString>("kind");  // the request's name
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole orders") << 0.0 << true << ToastAsk::name << "" << "You cannot split whole orders";
        QTest::newRow("worth more than due") << 15.0 << false << ShowAlertAsk::name << "Warning"
                                             << "You have already paid more on this ticket";
    }
    void splitBillRefusals()
    {
        QFETCH(double, paid);
        QFETCH(bool, everyUnit);
        QFETCH(QString, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        ticket({{4, 2}, {6.5, 1}}, paid);  // 14.50
        auto s = screen();
        bool opened = false;
        s->openNestedScreen = [&opened](QString) -> QCoro::Task<void> {
            opened = true;
            co_return;
        };
        for (const OrderModel &l : s->lines) {
            if (l.count == 1 || everyUnit) s->selectOrder(l);
            if (l.count == 2 && everyUnit) s->selectOrder(l);
        }
        runTask(s->splitBillClicked());
        QTRY_VERIFY(!f.dialogs->asked.empty());
        QCOMPARE(QString(f.dialogs->asked.back().name), kind);
        QCOMPARE(askedTitle(f.dialogs->asked.back()), title);
        QCOMPARE(f.dialogs->asked.back().message, message);
        QVERIFY(!opened);
        QCOMPARE(testBoxes(f.db).tickets->count(), quint64(1));
        QCOMPARE(linesOf("T1").size(), size_t(2));
        QCOMPARE(f.ticketNow("T1").subtotal, 14.5);
        QVERIFY(!s->busy);
        QVERIFY(!s->moneyBusy());
    }

    void theNestedScreenClosesItselfThenTheFirstReloads()
    {
        ticket({{4, 3}, {6.5, 1}});
        auto s = screen();
        PaymentNavigation nestedLeft;
        s->openNestedScreen = [&nestedLeft](QString id) -> QCoro::Task<void> {
            auto nested = std::make_unique<PaymentScreenState>(id, true);
            co_await nested->loadData();
            nested->openKeypad("Cash");
            nestedLeft = co_await nested->ok();
        };
        const OrderModel single = *std::find_if(s->lines.begin(), s->lines.end(), [](const OrderModel &l) { return l.count == 1; });
        s->selectOrder(single);
        runTask(s->splitBillClicked());
        QCOMPARE(nestedLeft.kind, PaymentNavigation::Kind::Close);
        QCOMPARE(s->lines.size(), size_t(1));
        QCOMPARE(s->amountDue(), 12.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, QString("UNPAID"));
    }

    // --- split item ----------------------------------------------------------------

    void splitItem_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<std::optional<double>>("notePrice");
        QTest::addColumn<qint64>("kitchenMark");
        QTest::addColumn<int>("parts");
        QTest::addColumn<double>("partCount");
        QTest::newRow("2 with a note price into 2") << 2.0 << std::optional<double>(1.0) << qint64(1) << 2 << 1.0;
        QTest::newRow("1 into 3") << 1.0 << std::optional<double>() << qint64(1) << 3 << 1.0 / 3;
        QTest::newRow("not sent stays unsent") << 2.0 << std::optional<double>() << qint64(0) << 2 << 1.0;
        QTest::newRow("into 1") << 2.0 << std::optional<double>() << qint64(0) << 1 << 2.0;
    }
    void splitItem()
    {
        QFETCH(double, count);
        QFETCH(std::optional<double>, notePrice);
        QFETCH(qint64, kitchenMark);
        QFETCH(int, parts);
        QFETCH(double, partCount);
        f.storeTicket("T1");
        OrderObject o = f.storeLine("T1", 5, count);
        o.notePrice = notePrice;
        o.kitchenNote = "no onion";
        o.kotPrint = kitchenMark;
        testBoxes(f.db).orders->put(o);
        OrderModifierObject m;
        m.ordermodifierId = "M1";
        m.orderId = o.orderId;
        m.modifierId = 9;
        m.modifierCount = 2;
        m.price = 0.6;
        testBoxes(f.db).orderModifier->put(m);
        auto s = screen();
        const double totalBefore = s->getTotal();
        s->selectOrder(s->lines.front());
        f.dialogs->answer<ConfirmAlertAsk>(true);
        f.dialogs->answer<NumberSelectionAsk>(parts);
        runTask(s->splitOrder());

        QVERIFY(f.dialogs->asked[0].is<ConfirmAlertAsk>());
        QCOMPARE(f.dialogs->asked[0].message, QString("Would you like to confirm order item?"));
        QVERIFY(f.dialogs->last<NumberSelectionAsk>());
        const auto stored = linesOf("T1");
        QCOMPARE(int(stored.size()), parts);
        for (const OrderObject &line : stored) {
            QVERIFY(qFuzzyCompare(line.productCount, partCount));
            QCOMPARE(line.kitchenNote, std::optional<QString>("no onion/-Splitted"));
            QCOMPARE(line.kotPrint, kitchenMark);
            if (notePrice) QCOMPARE(line.notePrice, std::optional<double>(*notePrice / parts));
        }
        QCOMPARE(Money::toCents(s->getTotal()), Money::toCents(totalBefore));
        QVERIFY(s->selection.empty());
    }

    void splitItemRefusals_data()
    {
        using Counts = QList<std::optional<int>>;
        QTest::addColumn<int>("selected");
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<int>("asked");
        QTest::newRow("several lines") << 2 << std::optional<bool>() << Counts{} << 1;
        QTest::newRow("not confirmed") << 1 << std::optional<bool>(false) << Counts{} << 1;
        QTest::newRow("count closed") << 1 << std::optional<bool>(true) << Counts{std::nullopt} << 2;
        QTest::newRow("count zero") << 1 << std::optional<bool>(true) << Counts{0} << 2;
        QTest::newRow("nothing selected") << 0 << std::optional<bool>() << Counts{} << 0;
    }
    void splitItemRefusals()
    {
        QFETCH(int, selected);
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QList<std::optional<int>>, counts);
        QFETCH(int, asked);
        f.storeTicket("T1");
        f.storeLine("T1", 5, 2);
        f.storeLine("T1", 3, 1);
        auto s = screen();
        for (int i = 0; i < selected; ++i) s->selectOrder(s->lines[i]);
        if (confirm) f.dialogs->answer<ConfirmAlertAsk>(*confirm);
        for (const std::optional<int> &c : counts) {
            if (c) f.dialogs->answer<NumberSelectionAsk>(*c);
            else f.dialogs->dismiss<NumberSelectionAsk>();
        }
        runTask(s->splitOrder());
        QCOMPARE(int(f.dialogs->asked.size()), asked);
        if (selected > 1) {
            QVERIFY(f.dialogs->asked[0].is<ErrorAlertAsk>());
            QCOMPARE(f.dialogs->asked[0].message,
                QString("You can only split one order at a time please select only one order to proceed"));
        }
        QCOMPARE(linesOf("T1").size(), size_t(2));
        for (const OrderObject &line : linesOf("T1")) QVERIFY(!line.kitchenNote);
        QVERIFY(!s->moneyBusy());
    }
};

QTEST_MAIN(TestPaymentSplit)
#include "tst_payment_split.moc"
