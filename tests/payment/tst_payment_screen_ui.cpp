#include "PaymentFixture.h"
#include "data/TicketStore.h"
#include "support/TestBoxes.h"
#include "RecordingCentral.h"
#include "app/Route.h"
#include "events/EventController.h"
#include "payment/ui/PaymentScreen.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

// The payment screen offscreen against the real store: tenders by the keys,
// quick cash, the keys' lock, the picker, the records, the portrait panes
// and back, the invoice copy, and the pictures of each state.
class TestPaymentScreenUi : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<DialogWindow> w;


    void storeLine(const QString &ticket, const QString &name, double rate, double count = 1)
    {
        OrderObject o = f.storeLine(ticket, rate, count);
        o.productId = testBoxes(f.db).orders->count() + 100;
        testBoxes(f.db).orders->put(o);
        ProductObject p;
        p.id = o.productId;
        p.name = name;
        testBoxes(f.db).products->put(p);
    }
    void ticket(double first = 12, const QString &type = "dining")
    {
        f.storeTicket("T1", 0, 0, 0, 0, type);
        storeLine("T1", "Flat white", first);
        storeLine("T1", "Banana bread", 6.5, 2);
    }
    // The screen for "T1", loaded, as the route table builds it.
    PaymentScreen *open(bool nested = true)
    {
        w->nav()->setRouteTable({{"/PaymentScreen", Route::route().at("/PaymentScreen")}});
        spawn(w->nav()->pushNamed("/PaymentScreen", QJsonObject{{"ticketId", "T1"}, {"nested", nested}}), "test");
        auto *page = qobject_cast<PaymentScreen *>(w->nav()->topRoute());
        if (!page) return nullptr;
        if (!QTest::qWaitFor([page] { return !page->state()->busy; }, 5000)) return nullptr;
        QCoreApplication::processEvents();
        return page;
    }
    template <class T = QAbstractButton>
    T *find(const QString &name) const { return w->find<T>(name); }
    void tap(const QString &name) const
    {
        auto *b = find(name);
        QVERIFY2(b, qPrintable(name));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void settle() const
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    QString text(const QString &name) const
    {
        auto *l = find<QLabel>(name);
        return l ? l->text() : QString("<none %1>").arg(name);
    }

private Q_SLOTS:
    void init()
    {
        f.openForWindow();
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        f.close();
    }

    void routeOpensTheTicket()
    {
        ticket();
        PaymentScreen *page = open(false);
        QVERIFY(page);
        QCOMPARE(page->state()->ticketId, std::optional<QString>("T1"));
        QVERIFY(!page->state()->nested);
        QCOMPARE(w->nav()->currentRouteName(), QString("/PaymentScreen"));
        QCOMPARE(w->nav()->lastMissingRoute().name, QString());
    }

    void cashByTheKeys()
    {
        ticket(12);  // 25.00 due
        PaymentScreen *page = open();
        QVERIFY(page);
        tap("payment.tender.cash");
        settle();
        QVERIFY(find<QWidget>("payment.keypad")->isVisible());
        QCOMPARE(text("payment.keypad.tender"), QString("Cash"));
        QCOMPARE(text("payment.keypad.amount"), QString("$25.00"));
        for (const char *key : {"3", "0"}) tap(QString("payment.keypad.") + key);
        settle();
        QCOMPARE(text("payment.keypad.amount"), QString("$30.00"));
        QSignalSpy left(w->nav(), &Navigator::routesChanged);
        tap("payment.keypad.ok");
        QTRY_COMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.records("T1")[0].name, QString("Cash"));
        QCOMPARE(f.records("T1")[0].amount, 25.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, QString("PAID"));
        QCOMPARE(f.print->alerts.size(), size_t(1));
        QCOMPARE(f.print->alerts[0].title, QString("Balance"));
        QCOMPARE(f.print->alerts[0].content, QString("5.00"));
        // Nested: the screen closes itself after the full payment.
        QTRY_VERIFY(!w->nav()->contains(page));
    }

    void quickCashPaysAtOnce()
    {
        ticket(60);  // 73.00 due
        PaymentScreen *page = open();
        QVERIFY(page);
        tap("payment.quickCash.50");
        QTRY_COMPARE(f.records("T1").size(), size_t(1));
        QCOMPARE(f.records("T1")[0].amount, 50.0);
        QCOMPARE(f.records("T1")[0].name, QString("Cash"));
        QTRY_COMPARE(page->state()->paid, 50.0);
        QCOMPARE(page->state()->tenderName, QString());
        QVERIFY(!page->state()->keypadOpen);
        settle();
        QCOMPARE(find<QAbstractButton>("payment.tenderedAmount")->text(), QString("$0.00"));
        QCOMPARE(find<QLabel>("payment.due")->text(), QString("$23.00"));
    }

    void splitTenderShowsItsParts()
    {
        ticket(12);  // 25.00 due
        PaymentScreen *page = open();
        QVERIFY(page);
        tap("payment.action.splitTender");
        QTRY_VERIFY(find<QWidget>("dlg.splitNumber"));
        settle();
        tap("dlg.splitNumber.3");
        settle();
        shoot(w->window(), "payment-split-number");
        tap("dlg.splitNumber.ok");
        QTRY_VERIFY(find("payment.splitPart.2"));
        settle();
        QCOMPARE(find("payment.splitPart.0")->text(), QString("$8.34"));
        QCOMPARE(find("payment.splitPart.1")->text(), QString("$8.33"));
        QCOMPARE(find("payment.splitPart.2")->text(), QString("$8.33"));
        QVERIFY(!find("payment.splitPart.3"));
    }

    void splitBillIsPaidOnANestedScreen()
    {
        ticket(12);  // 12.00 and 2 x 6.50
        PaymentScreen *page = open();
        QVERIFY(page);
        const auto single = std::find_if(page->state()->lines.begin(), page->state()->lines.end(),
            [](const OrderModel &l) { return l.count == 1; });
        QTest::mouseClick(find<QWidget>("payment.line." + single->id.value_or(QString())), Qt::LeftButton);
        settle();
        QCOMPARE(find("payment.selection.split")->text(), QString("Split 12.00"));
        shoot(w->window(), "payment-selection-split");
        tap("payment.selection.split");
        PaymentScreen *nested = nullptr;
        QTRY_VERIFY((nested = qobject_cast<PaymentScreen *>(w->nav()->topRoute())) && nested != page);
        QTRY_VERIFY(!nested->state()->busy);
        QVERIFY(nested->state()->nested);
        QCOMPARE(nested->state()->amountDue(), 12.0);
        settle();
        QTest::mouseClick(nested->findChild<QAbstractButton *>("payment.quickCash.20"), Qt::LeftButton);
        QTRY_COMPARE(w->nav()->topRoute(), static_cast<QWidget *>(page));
        QTRY_COMPARE(page->state()->lines.size(), size_t(1));
        QCOMPARE(page->state()->amountDue(), 13.0);
        QCOMPARE(f.ticketNow("T1").ticketStatus, QString("UNPAID"));
    }

    void secondOkWithinTheLockDoesNothing()
    {
        Timing::setScale(0);  // the real 3 s
        ticket(12);
        PaymentScreen *page = open();
        QVERIFY(page);
        runTask(page->state()->loadData());
        page->state()->eftposTapped();
        page->state()->incrementPay("5");
        settle();
        auto *ok = find("payment.keypad.ok");
        QTest::mouseClick(ok, Qt::LeftButton);
        QTest::mouseClick(ok, Qt::LeftButton);
        QTRY_COMPARE(f.records("T1").size(), size_t(1));
        QVERIFY(!ok->isEnabled());
        QTest::qWait(2500);
        QVERIFY(!ok->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(ok->isEnabled(), 1500);
        QCOMPARE(f.records("T1").size(), size_t(1));
    }

    void backspaceTakesEveryTap()
    {
        ticket(12);
        PaymentScreen *page = open();
        QVERIFY(page);
        tap("payment.tender.eftpos");
        settle();
        for (int i = 0; i < 3; ++i) tap("payment.keypad.back");
        QCOMPARE(page->state()->amountEntry, QString("25"));
        tap("payment.keypad.clear");
        tap("payment.keypad.clear");  // locked: one clear only
        tap("payment.keypad.4");
        QCOMPARE(page->state()->amountEntry, QString("4"));
    }

    void thePickerChoosesTheTender_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tender");  // empty: the keypad stays closed
        QTest::newRow("a type") << "dlg.tenderPicker.B" << "B";
        QTest::newRow("cash") << "dlg.tenderPicker.CASH" << "Cash";
        QTest::newRow("cancel") << "dlg.tenderPicker.cancel" << "";
    }
    void thePickerChoosesTheTender()
    {
        QFETCH(QString, button);
        QFETCH(QString, tender);
        for (const char *name : {"A", "B", "C"}) {
            PaymentTypeObject t;
            t.name = name;
            t.isPos = 1;
            testBoxes(f.db).paymentTypes->put(t);
        }
        ticket();
        PaymentScreen *page = open();
        QVERIFY(page);
        tap("payment.tenderedAmount");
        QTRY_VERIFY(find<QWidget>("dlg.tenderPicker"));
        settle();
        if (button.endsWith(".B")) shoot(w->window(), "payment-picker");
        tap(button);
        QTRY_VERIFY(!find<QWidget>("dlg.tenderPicker") || !find<QWidget>("dlg.tenderPicker")->isVisible());
        settle();
        QCOMPARE(page->state()->keypadOpen, !tender.isEmpty());
        QCOMPARE(page->state()->tenderName, tender);
        if (!tender.isEmpty()) QCOMPARE(text("payment.keypad.tender"), tender);
    }

    void othersMenuOpensTheKeypad()
    {
        PaymentTypeObject t;
        t.name = "Voucher card";
        t.isPos = 1;
        testBoxes(f.db).paymentTypes->put(t);
        ticket();
        PaymentScreen *page = open();
        QVERIFY(page);
        auto *entry = find<QAction>("payment.tender.others.Voucher card");
        QVERIFY(entry);
        entry->trigger();
        settle();
        QVERIFY(page->state()->keypadOpen);
        QCOMPARE(page->state()->tenderName, QString("Voucher card"));
    }

    void totalsOpenTheRecords()
    {
        ticket();
        const qint64 march5 = QDateTime(QDate(2024, 3, 5), QTime(14, 30)).toMSecsSinceEpoch();
        f.storeRecord("T1", "Cash", 20, march5);
        f.storeRecord("T1", "EFTPOS", 15.5, march5);
        PaymentScreen *page = open();
        QVERIFY(page);
        QCOMPARE(text("payment.totals.tax"), QString("3.26"));
        QCOMPARE(text("payment.totals.total"), QString("25.00"));
        QVERIFY(!find<QLabel>("payment.totals.paid"));
        QTest::mouseClick(find<QWidget>("payment.totals"), Qt::LeftButton);
        QTRY_VERIFY(find<QWidget>("dlg.paymentRecords.close"));
        settle();
        const QStringList shown = [&] {
            QStringList out;
            for (auto *l : find<QWidget>("dlg.paymentRecords")->findChildren<QLabel *>()) out << l->text();
            return out;
        }();
        const QStringList expectedTexts{"Payment Records", "Cash", "20.0", "EFTPOS", "15.5", "05/03/2024"};
        for (const QString &expected : expectedTexts)
            QVERIFY2(shown.contains(expected), qPrintable(expected + " in " + shown.join('|')));
        shoot(w->window(), "payment-records");
        tap("dlg.paymentRecords.close");
        QTRY_VERIFY(!find<QWidget>("dlg.paymentRecords.close"));
    }

    void invoiceCopiesTheTicketId()
    {
        ticket();
        QVERIFY(open());
        QCOMPARE(text("payment.invoiceText"), QString("Invoice : #T1"));
        QGuiApplication::clipboard()->setText("before");
        tap("payment.invoice");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("T1"));
    }

    void portraitPanesAndBack()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        auto *central = new RecordingCentral();
        Get::put<CentralState>(central);
        Get::put(new EventController());
        w->window()->resize(700, 1100);
        ticket();
        PaymentScreen *page = open(false);
        QVERIFY(page);
        settle();
        QVERIFY(page->isPortrait());
        QVERIFY(find<QWidget>("payment.tenderPane")->isVisible());
        QVERIFY(!find<QWidget>("payment.ticketPane")->isVisible());
        QCOMPARE(text("payment.action.cart.badge"), QString("2"));
        tap("payment.action.cart");
        settle();
        QVERIFY(find<QWidget>("payment.ticketPane")->isVisible());
        QVERIFY(!find<QWidget>("payment.rightPane")->isVisible());
        QVERIFY(!find("payment.action.cart"));
        const QString line = "payment.line." + page->state()->lines.front().id.value_or(QString());
        QTest::mouseClick(find<QWidget>(line), Qt::LeftButton);
        settle();
        QCOMPARE(page->state()->selection.size(), size_t(1));
        QVERIFY(find<QWidget>("payment.selection")->isVisible());
        tap("payment.back");
        settle();
        QVERIFY(find<QWidget>("payment.rightPane")->isVisible());
        QVERIFY(page->state()->selection.empty());
        QVERIFY(w->nav()->contains(page));
        QVERIFY(central->display.empty());
        tap("payment.back");
        QTRY_VERIFY(!w->nav()->contains(page));
        QCOMPARE(central->display.size(), size_t(1));
        QCOMPARE(QString::fromStdString(central->display[0]["orders"].dump()), QString("[]"));
    }

    // The till puts a ticket "HOLD" as it opens this screen; leaving it
    // unpaid makes it an open ticket again, to be uploaded and relayed.
    void backReleasesTheHold_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("after");
        QTest::newRow("held by the till") << "HOLD" << "UNPAID";
        QTest::newRow("open") << "UNPAID" << "UNPAID";
        QTest::newRow("paid later, from its list") << "LATER" << "LATER";
    }
    void backReleasesTheHold()
    {
        QFETCH(QString, status);
        QFETCH(QString, after);
        ticket();
        const auto stored = [this] { return *testBoxes(f.db).tickets->query(TicketsObject_::ticketId.equals(QString("T1"))).build().findFirst(); };
        TicketsObject t = stored();
        t.ticketStatus = status;
        t.isSync = 1;
        testBoxes(f.db).tickets->put(t);
        PaymentScreen *page = open(false);
        QVERIFY(page);
        tap("payment.back");
        QTRY_VERIFY(!w->nav()->contains(page));
        QTRY_COMPARE(stored().ticketStatus, std::optional<QString>(after));
        QTest::qWait(20);
        QCOMPARE(stored().ticketStatus, std::optional<QString>(after));
        // Changed means sent again; unchanged stays as synced as it was.
        QCOMPARE(stored().isSync, std::optional<qint64>(status == after ? 1 : 0));
    }

    void pictures_data() { addThemeRows(); }
    void pictures()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        const QString theme = dark ? "dark" : "light";
        runTask(Pref::setPrefBool("CASH_OUT_WINDCAVE", true));
        f.storeTicket("T1", 10, 0, 5, 0, "takeout");
        storeLine("T1", "Flat white", 4.5, 2);
        storeLine("T1", "Banana bread", 6.5);
        storeLine("T1", "Eggs benedict", 18.5);
        PaymentTypeObject t;
        t.name = "Gift card";
        t.isPos = 1;
        testBoxes(f.db).paymentTypes->put(t);
        PaymentScreen *page = open();
        QVERIFY(page);
        shoot(w->window(), "payment-landscape-" + theme);

        QTest::mouseClick(find<QWidget>("payment.line." + page->state()->lines.front().id.value_or(QString())), Qt::LeftButton);
        settle();
        tap("payment.tender.cash");
        settle();
        shoot(w->window(), "payment-keypad-selection-" + theme);
        tap("payment.keypad.close");
        settle();

        std::vector<PaymentSplitModel> parts(3);
        for (PaymentSplitModel &p : parts) {
            p.ticket_id = "T1";
            p.splitted_value = 16.0;
        }
        parts[0].paid = true;
        runTask(f.db->tickets().updatepaymentSplitIntoDb(parts));
        runTask(page->state()->loadData());
        page->state()->selectSplitPart(1);
        settle();
        shoot(w->window(), "payment-split-parts-" + theme);

        w->window()->resize(800, 1200);
        settle();
        shoot(w->window(), "payment-portrait-" + theme);
        tap("payment.action.cart");
        settle();
        shoot(w->window(), "payment-portrait-ticket-" + theme);
        tap("payment.action.more");
        settle();
        auto *menu = find<QMenu>("payment.menu");
        QVERIFY(menu && menu->isVisible());
        shoot(menu, "payment-portrait-menu-" + theme);
        menu->close();

        w->window()->resize(1280, 800);
        settle();
        page->state()->openKeypad("EFTPOS");
        settle();
        tap("payment.keypad.split");
        QTRY_VERIFY(find<QWidget>("dlg.splitCount"));
        settle();
        shoot(w->window(), "payment-split-dialog-" + theme);
        Navigator::close(find<QWidget>("dlg.splitCount"));
        settle();
        page->state()->closeKeypad();
        settle();
        tap("payment.action.cashOut");
        QTRY_VERIFY(find<QWidget>("dlg.fastCash.close"));
        settle();
        shoot(w->window(), "payment-cash-out-pad-" + theme);
        tap("dlg.fastCash.close");
        settle();
        QCOMPARE(page->state()->cashOutLabel(), QString("Cash Out "));
    }
};

QTEST_MAIN(TestPaymentScreenUi)
#include "tst_payment_screen_ui.moc"
