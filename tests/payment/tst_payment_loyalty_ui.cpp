#include "PaymentFixture.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "cart/ui/OrderList.h"
#include "customers/ui/VoucherDialog.h"
#include "payment/ui/LineMenu.h"
#include "payment/ui/PaymentScreen.h"
#include "platform/ui/Navigator.h"
#include "sales/CustomerObject.h"
#include "sales/MembershipModel.h"
#include "sales/WalletPoint.h"
#include "shell/LockScreenSeam.h"
#include "support/ui/DialogWindow.h"

#include <QAbstractButton>
#include <QLineEdit>

// The line menu, the voucher dialog and the membership and wallet questions
// on the real window, reached from the payment screen by object names.
class TestPaymentLoyaltyUi : public QObject {
    Q_OBJECT
    PaymentFixture f;
    std::unique_ptr<DialogWindow> w;

    struct OpenGate : LockScreenOpener {
        QCoro::Task<QVariant> open(LockScreenRequest) override { co_return QVariant(true); }
    };

    void ticket()
    {
        f.storeTicket("T1");
        OrderObject o = f.storeLine("T1", 20, 2);
        o.productId = 7;
        testBoxes(f.db).orders->put(o);
        ProductObject p;
        p.id = 7;
        p.name = "Flat white";
        testBoxes(f.db).products->put(p);
        CustomerObject c;
        c.customerId = "c1";
        c.name = "Ann";
        c.tel = "1";
        c.membershipType = 4;
        c.customerWalletPoints = 500;
        testBoxes(f.db).customer->put(c);
        TicketsObject t = f.ticketNow("T1");
        t.customerId = "c1";
        testBoxes(f.db).tickets->put(t);
        testBoxes(f.db).membership->put(MembershipModel::fromJson(Json{{"id", 4}, {"name", "Gold"},
            {"discount_meta", Json{{"cart_discount", "true"}, {"cart_discount_value", "10"}, {"max_discount_value_cart", "50"}}}}));
        WalletPoint rule;
        rule.id = 1;
        rule.orderType = "dining";
        rule.ratioPoints = 10;
        rule.minConsumablePoints = 100;
        rule.maximumConsumablePoints = 1000;
        testBoxes(f.db).walletPoints->put(rule);
    }
    PaymentScreen *open()
    {
        w->nav()->setRouteTable({{"/PaymentScreen", Route::route().at("/PaymentScreen")}});
        spawn(w->nav()->pushNamed("/PaymentScreen", QJsonObject{{"ticketId", "T1"}, {"nested", true}}), "test");
        auto *page = qobject_cast<PaymentScreen *>(w->nav()->topRoute());
        if (!page) return nullptr;
        if (!QTest::qWaitFor([page] { return !page->state()->busy; }, 5000)) return nullptr;
        QCoreApplication::processEvents();
        return page;
    }
    QString lineName(PaymentScreen *page) const { return page->nameOf("line." + page->state()->lines[0].id.value_or("")); }

private Q_SLOTS:
    void init()
    {
        f.openForWindow();
        w = std::make_unique<DialogWindow>();
        Get::put<LockScreenOpener>(new OpenGate());
        ticket();
    }
    void cleanup()
    {
        w.reset();
        f.close();
    }

    // A long press on a line opens its menu; "Void Item" then asks for a reason; a tap beside closes it.
    void lineMenu()
    {
        PaymentScreen *page = open();
        QVERIFY(page);
        auto *row = w->find<OrderList>(lineName(page));
        QVERIFY(row);
        auto *area = row->findChild<PressArea *>();
        QVERIFY(area);
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(w->find("dlg.lineMenu"));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(10, 10));
        for (const auto &[n, label] : {std::pair{1, "Discount"}, std::pair{2, "Void Item"}, std::pair{3, "Change Price"}})
            QCOMPARE(w->find<QAbstractButton>("dlg.lineMenu." + QString::number(n))->text(), QString(label));
        w->shoot("payment-line-menu");
        w->tapOutside();
        QTRY_VERIFY(!w->find("dlg.lineMenu"));
        QTRY_VERIFY(!page->state()->moneyBusy());

        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(w->find("dlg.lineMenu"));
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(w->tap("dlg.lineMenu.2"));
        QTRY_VERIFY(w->find("dlg.voidReason"));
    }

    // Go takes 11 characters of a long enough text, "Use" the whole text, the close mark nothing.
    void voucherDialog_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("go, 13") << "1234567890123" << "go" << std::optional<QString>("12345678901");
        QTest::newRow("Use, 13") << "1234567890123" << "use" << std::optional<QString>("1234567890123");
        QTest::newRow("close") << "123" << "close" << std::optional<QString>();
    }
    void voucherDialog()
    {
        QFETCH(QString, typed);
        QFETCH(QString, how);
        QFETCH(std::optional<QString>, answer);
        auto pending = startPending(DialogHost::current().ask(VoucherAsk()));
        QTRY_VERIFY(w->find("dlg.voucher"));
        auto *field = w->find<QLineEdit>("dlg.voucher.code");
        QCOMPARE(field->placeholderText(), QString("Enter voucher code / customer name"));
        QTest::keyClicks(field, "12345");
        QTest::keyClick(field, Qt::Key_Return);  // too short for go
        QVERIFY(w->find("dlg.voucher"));
        w->tapOutside();  // not closed by a tap beside it
        QVERIFY(w->find("dlg.voucher"));
        field->setText(typed);
        if (how == "go") w->shoot("payment-voucher-dialog");
        if (how == "go") QTest::keyClick(field, Qt::Key_Return);
        else QVERIFY(w->tap("dlg.voucher." + how));
        QTRY_VERIFY(pending->done);
        QCOMPARE(pending->value, answer);
    }
};

QTEST_MAIN(TestPaymentLoyaltyUi)
#include "tst_payment_loyalty_ui.moc"
