// The voucher pages on the window against the fake back office: the grid of
// cards (columns by width, the five rows), a list the strict reading
// refuses, pick mode returning the code, the voucher dialog's search by
// customer through the customer grid to the page, and the sale from the
// customer form's "Vouchers" through "Add" and the payment flow screen to
// the printed voucher; pictures of each in both themes.
#include "VoucherFixture.h"
#include "support/TestBoxes.h"
#include "customers/CustomerTexts.h"
#include "customers/CustomersAsks.h"
#include "customers/ui/Vouchers.h"
#include "platform/ui/Navigator.h"
#include "shell/DatePattern.h"
#include "support/ui/DialogWindow.h"
#include "support/ui/WindowNavigation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace voucherfixture;

class TestVoucherSaleScreens : public QObject {
    Q_OBJECT
    VoucherFixture f;
    std::unique_ptr<DialogWindow> w;

    template <class T = QWidget>
    T *visible(const QString &name) const
    {
        T *found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = w->find<T>(name)) && found->isVisible(); }, 5000)) return nullptr;
        return found;
    }
    QString textOf(const QString &name) const
    {
        QWidget *shown = visible(name);
        if (auto *l = qobject_cast<QLabel *>(shown)) return l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(shown)) return b->text();
        return QString("<none %1>").arg(name);
    }
    void serveList(const Json &rows) const { f.backend->serve(listPath(), Json{{"status", true}, {"data", rows}}); }
    Vouchers *openPage(const QJsonObject &arguments, std::shared_ptr<Pending<QVariant>> &result)
    {
        result = startPending(w->nav()->pushNamed(CustomerRoutes::vouchers, arguments));
        Vouchers *page = nullptr;
        if (!QTest::qWaitFor([&] { return (page = qobject_cast<Vouchers *>(w->nav()->topRoute())) != nullptr; }, 5000)) return nullptr;
        return page;
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        f.open(false);
        w = std::make_unique<DialogWindow>();
        auto *routes = new WindowNavigation;
        routes->nav = w->nav();
        Get::putReplaceable<RootNavigation>(routes);
        f.storeCustomer("C1", "Ana Lima 12", "021 12 0101", QString("12 Harbour Rd"));
        f.storeCustomer("C2", "Bea Cole 12", "022 12 0102", QString("12 Quay St"));
        f.storeCustomer("C3", "Cy Hart", "023 12 0103", QString("12 Quay St"));  // not found by "12"
    }
    void cleanup()
    {
        w.reset();
        f.close();
    }

    // One column per 550 of width, at least one; the cards' rows; the page's
    // customer under the title.
    void grid_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("narrow") << false << 500 << 1;
        QTest::newRow("two columns, light") << false << 1280 << 2;
        QTest::newRow("two columns, dark") << true << 1280 << 2;
        QTest::newRow("three columns") << false << 1700 << 3;
    }
    void grid()
    {
        QFETCH(bool, dark);
        QFETCH(int, width);
        QFETCH(int, columns);
        w->setDark(dark);
        w->window()->resize(width, 800);
        serveList(Json::array({voucher("77312345678", 25, 0, "C1"), voucher("77387654321", 12.5, 1, "C2"),
            voucher("77300000001", 5, 2, "gone")}));
        std::shared_ptr<Pending<QVariant>> result;
        Vouchers *page = openPage({{"customerId", "C1"}}, result);
        QVERIFY(page);
        QTRY_VERIFY(visible("vouchers.card.2"));
        settle();
        QCOMPARE(page->columnCount(), columns);
        QCOMPARE(f.backend->requestsTo(listPath()).last().queryValue("cus_id"), QString("C1"));
        QCOMPARE(textOf("vouchers.customer"), QString("Ana Lima 12"));
        QCOMPARE(textOf("vouchers.card.0.code"), QString("77312345678"));
        QCOMPARE(textOf("vouchers.card.0.value"), QString("25.00"));
        QCOMPARE(textOf("vouchers.card.0.status"), QString("unused"));
        QCOMPARE(textOf("vouchers.card.1.status"), QString("Used"));
        QCOMPARE(textOf("vouchers.card.2.status"), QString("unused"));  // claimed 2
        QCOMPARE(textOf("vouchers.card.0.created"),
            DatePattern::format(QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC).toLocalTime(), u"MMMM d, y h:mm:ss a"));
        QCOMPARE(textOf("vouchers.card.1.customer"), QString("Bea Cole 12"));
        QCOMPARE(textOf("vouchers.card.2.customer"), QString());
        const QWidget *card = visible("vouchers.card.0");
        QVERIFY(qAbs(double(card->width()) / card->height() - 3.5) < 0.05);
        const QWidget *second = visible("vouchers.card.1");
        QCOMPARE(second->y() == card->y(), columns > 1);
        QVERIFY(second->x() > card->x() || columns == 1);
        if (width == 1280) w->shoot(QString("vouchers-page-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("vouchers.card.1.print"));
        QTRY_COMPARE(int(f.prints->vouchers.size()), 1);
        QCOMPARE(f.prints->vouchers[0].voucher_code, QString("77387654321"));
        QVERIFY(w->tap("vouchers.card.0"));  // not picking: stays open
        settle();
        QVERIFY(!result->done);
        QVERIFY(Navigator::close(page));
    }

    // A list with one voucher lacking "created_at" is refused whole.
    void refusedList()
    {
        serveList(Json::array({voucher("77312345678", 25, 0, "C1"), voucher("77300000002", 5, 0, "C1", std::nullopt)}));
        std::shared_ptr<Pending<QVariant>> result;
        Vouchers *page = openPage({}, result);
        QVERIFY(page);
        QTRY_COMPARE(f.backend->requestsTo(listPath()).size(), 1);
        QCOMPARE(f.backend->requestsTo(listPath()).last().queryValue("cus_id"), QString(""));
        QTRY_COMPARE(NetworkUtil::requestsInFlight(), 0);
        settle();
        QVERIFY(!w->find<QWidget>("vouchers.card.0"));
        QCOMPARE(textOf("vouchers.customer"), QString("Select Customer"));
        QVERIFY(Navigator::close(page));
    }

    // The voucher dialog's search: the grid of customers found, a card
    // tapped, the page in pick mode, a voucher tapped: its code in the field,
    // the dialog still open.
    void searchByCustomer_data() { addThemeRows(); }
    void searchByCustomer()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        serveList(Json::array({voucher("77312345678", 25, 0, "C1"), voucher("77387654321", 12.5, 0, "C1")}));
        auto code = startPending(DialogHost::current().ask(VoucherAsk()));
        QLineEdit *field = visible<QLineEdit>("dlg.voucher.code");
        QVERIFY(field);
        QTest::keyClicks(field, "12");
        w->shoot(QString("voucher-dialog-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.voucher.searchByCustomer"));
        QVERIFY(visible("dlg.voucherCustomers.card.1"));
        QVERIFY(!w->find<QWidget>("dlg.voucherCustomers.card.2"));
        QCOMPARE(w->find<QAbstractButton>("dlg.voucherCustomers.close")->text(), QString("Close"));
        w->shoot(QString("voucher-customer-grid-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.voucherCustomers.card.0"));
        Vouchers *page = nullptr;
        QTRY_VERIFY((page = qobject_cast<Vouchers *>(w->nav()->topRoute())));
        QVERIFY(page->controller()->pick());
        QVERIFY(visible("vouchers.card.1"));
        settle();
        w->shoot(QString("vouchers-pick-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("vouchers.card.1"));
        QTRY_COMPARE(field->text(), QString("77387654321"));
        QVERIFY(!code->done);
        QVERIFY(w->tap("dlg.voucher.use"));
        QTRY_VERIFY(code->done);
        QCOMPARE(code->value, std::optional<QString>("77387654321"));
    }

    // The tap path of a sale: the form's "Vouchers", the page's "Add", the
    // payment flow screen's quick cash, the voucher printed and the page's
    // own list loaded again.
    void saleFromTheForm()
    {
        runTask(Pref::setPref("PAYMENT_TYPE", "OFFLINE"));
        serveList(Json::array({voucher("77312345678", 25, 0, "C1")}));
        f.backend->answerWith(createPath(), [](const FakeBackend::Request &r) {
            return FakeBackend::Reply{created("77399999999", QString::fromStdString(r.json().value("paymentId", std::string())))};
        });
        auto form = startPending(w->nav()->pushNamed(CustomerRoutes::form, {{"customerId", "C1"}}));
        QVERIFY(w->tap("addEditCustomer.vouchers"));
        QVERIFY(visible("vouchers.card.0"));
        QVERIFY(w->tap("vouchers.add"));
        QVERIFY(visible("paymentFlow"));
        QVERIFY(w->tap("paymentFlow.quickCash.50"));
        QTRY_COMPARE(int(f.prints->vouchers.size()), 1);
        QCOMPARE(f.prints->vouchers[0].voucher_code, QString("77399999999"));
        QTRY_COMPARE(testBoxes(f.db).paymentRecord->count(), 1);
        QCOMPARE(f.backend->requestsTo(createPath()).size(), 1);
        QCOMPARE(f.backend->requestsTo(createPath())[0].json()["cusId"], "C1");
        QCOMPARE(f.backend->requestsTo(createPath())[0].json()["value"], 50.0);
    }
};

QTEST_MAIN(TestVoucherSaleScreens)
#include "tst_voucher_sale_screens.moc"
