#include "CartTestSupport.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"

#include "sales/TicketsObject.h"

// The customer's purchase counts: taking a record in, counting, rewards, and
// the save, on a real store.
class TestPurchaseLedger : public QObject {
    Q_OBJECT
    std::unique_ptr<CartWorld> w;
    using E = PurchaseLedger::Entries;

private Q_SLOTS:
    void init() { w = std::make_unique<CartWorld>(); }
    void cleanup() { w.reset(); }

    void takeIn_data()
    {
        QTest::addColumn<QString>("record");  // "<none>": no record
        QTest::addColumn<E>("entries");
        QTest::newRow("a record") << R"({"12":3,"40":2})" << E{{"12", 3}, {"40", 2}};
        QTest::newRow("no record") << "<none>" << E{};
        QTest::newRow("not JSON") << "{12:3" << E{};
        QTest::newRow("not an object") << "[1,2]" << E{};
        QTest::newRow("a bad value keeps the keys before it") << R"({"5":1,"6":"x","7":2})" << E{{"5", 1}};
        QTest::newRow("a fraction counts its whole units") << R"({"5":2.7})" << E{{"5", 2}};
    }
    void takeIn()
    {
        QFETCH(QString, record);
        QFETCH(E, entries);
        PurchaseLedger ledger;
        ledger.takeIn(record == "<none>" ? std::nullopt : std::optional<QString>(record));
        QCOMPARE(ledger.entries(), entries);
    }

    // {12:1, 40:2} counted on screen, then the customer with {12:3}.
    void attachAddsTheStoredCountsOnce()
    {
        const ProductObject p12 = w->catalogue->product(12, 5.0);
        const ProductObject p40 = w->catalogue->product(40, 5.0);
        w->catalogue->customerPromotion(1, "12,40", 50, "99");
        const CustomerObject c = w->catalogue->customer("C1", R"({"12":3})");
        auto cart = w->cart();
        runTask(cart->addToUnorderedList(p12));
        runTask(cart->addToUnorderedList(p40));
        runTask(cart->addToUnorderedList(p40));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 1}, {"40", 2}}));

        cart->attachCustomer(c);
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 4}, {"40", 2}}));
        cart->attachCustomer(c);  // the same customer again
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 4}, {"40", 2}}));
        // Another customer brings its own counts and keeps those of the lines on screen.
        cart->attachCustomer(w->catalogue->customer("C2", R"({"7":1})"));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 1}, {"40", 2}, {"7", 1}}));
    }

    void reloadDoesNotDoubleTheCounts()
    {
        w->catalogue->customer("C1", R"({"12":3,"40":2})");
        TicketsObject t;
        t.ticketId = "T1";
        t.customerId = "C1";
        t.ticketStatus = "UNPAID";
        testBoxes(w->db).tickets->put(t);
        auto cart = w->cart("dining", QStringLiteral("T1"));
        QCOMPARE(cart->customer->customerId, QString("C1"));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 3}, {"40", 2}}));
        runTask(cart->loadTicket(false));
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"12", 3}, {"40", 2}}));
    }

    // The save writes the counts onto the record as stored: whole numbers in
    // order, the upload mark and the rest of the record untouched.
    void saveWritesWholeCountsAndKeepsTheRecord_data()
    {
        QTest::addColumn<qint64>("isSync");
        QTest::newRow("uploaded") << 1LL;
        QTest::newRow("not uploaded") << 0LL;
    }
    void saveWritesWholeCountsAndKeepsTheRecord()
    {
        QFETCH(qint64, isSync);
        const ProductObject p12 = w->catalogue->product(12, 5.0);
        w->catalogue->customerPromotion(1, "12,40", 50, "99");
        CustomerObject c = w->catalogue->customer("C1", R"({"40":2,"12":3})", isSync);
        auto cart = w->cart();
        c.credit = 3.0;  // the till's copy is older than the store's
        cart->attachCustomer(c);
        runTask(cart->addToUnorderedList(p12));
        runTask(cart->updateCustomerPromotion());
        QTest::qWait(20);

        const auto stored = w->db->people().getCustomerByIdSync(QStringLiteral("C1"));
        QVERIFY(stored);
        QCOMPARE(*stored->cussstomerMapp, QString(R"({"40":2,"12":4})"));
        QCOMPARE(stored->isSync, isSync);
        QCOMPARE(stored->credit, 12.5);
        QCOMPARE(testBoxes(w->db).customer->count(), 1);
        // The saved counts are the stored part now: taking the record in again adds nothing.
        cart->attachCustomer(*stored);
        QCOMPARE(cart->customerPurchaseMap.entries(), (E{{"40", 2}, {"12", 4}}));
    }

    void noCustomerSavesNothing()
    {
        auto cart = w->cart();
        cart->customerPurchaseMap.count(12);
        runTask(cart->updateCustomerPromotion());
        QCOMPARE(testBoxes(w->db).customer->count(), 0);
    }

    void claimGiveBackAndLower()
    {
        PurchaseLedger ledger;
        ledger.takeIn(R"({"11":2,"12":1,"13":4})");
        CustomerPromoReward reward{{"12", "11"}, 3, 1, {"11"}};
        QCOMPARE(ledger.claim(reward), (QStringList{"11", "11", "12"}));
        QCOMPARE(ledger.entries(), (E{{"13", 4}}));
        QVERIFY(!ledger.claim(reward));  // too few left: nothing used
        QCOMPARE(ledger.entries(), (E{{"13", 4}}));
        ledger.giveBack({"11", "11"});
        QCOMPARE(ledger.entries(), (E{{"13", 4}, {"11", 2}}));
        ledger.lower("13", 4, true);
        ledger.lower("11", 5);
        QCOMPARE(ledger.entries(), (E{{"13", 0}}));
    }

    void remembersWhatEachLineCounted()
    {
        const ProductObject p = w->catalogue->product(12, 5.0);
        w->catalogue->customerPromotion(1, "12", 50, "99");
        w->set("MERGE_ORDER", "true");
        auto cart = w->cart();
        runTask(cart->addToUnorderedList(p));
        runTask(cart->addToUnorderedList(p));
        const auto line = cart->unorderedList.front();
        QCOMPARE(cart->customerPurchaseMap.countedBy(line), 2);
        cart->customerPurchaseMap.forgetLine(line);
        QCOMPARE(cart->customerPurchaseMap.countedBy(line), 0);
    }
};

QTEST_GUILESS_MAIN(TestPurchaseLedger)
#include "tst_purchase_ledger.moc"
