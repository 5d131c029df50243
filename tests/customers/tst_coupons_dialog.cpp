// The coupon dialog on the window, asked for through the dialog host as the
// kiosk cart will ask: a tap on a line answers its coupon and puts its code
// in the field, "Apply" and "Skip", a tap beside it that does nothing, and
// its pictures full and empty.
#include "customers/CustomersAsks.h"
#include "platform/ui/Navigator.h"
#include "shell/DialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
CouponData coupon(qint64 id, const QString &code, qint64 exposed, const QString &name)
{
    CouponData c;
    c.id = id;
    c.code = code;
    c.isExposed = exposed;
    c.name = name;
    c.description = QString("%1% off your order").arg(id * 5);
    c.isKiosk = 1;
    return c;
}
std::vector<CouponData> offered()
{
    return {coupon(1, "SAVE5", 1, "Five off"), coupon(2, "SECRET", 0, "Staff treat"), coupon(3, "WELCOME", 1, "Welcome back")};
}
}  // namespace

class TestCouponsDialog : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> w;

    std::shared_ptr<Pending<std::optional<CouponData>>> ask(std::vector<CouponData> coupons)
    {
        CouponAsk request;
        request.coupons = std::move(coupons);
        auto pending = startPending(DialogHost::current().ask(std::move(request)));
        [&] { QTRY_VERIFY(w->find<QWidget>("dlg.coupon")); }();
        return pending;
    }
    void type(const QString &text) const
    {
        auto *field = w->find<QLineEdit>("dlg.coupon.code");
        QVERIFY(field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QCoreApplication::processEvents();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        env.reset();
    }

    // The listed coupons, a tap beside that leaves it open, a line tapped.
    void tapLine_data() { addThemeRows(); }
    void tapLine()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        auto answer = ask(offered());
        QTRY_VERIFY(w->find<QWidget>("dlg.coupon.line.1"));
        QVERIFY(!w->find<QWidget>("dlg.coupon.line.2"));  // the hidden one
        QCOMPARE(w->find<QLabel>("dlg.coupon.line.1.name")->text(), QString("Welcome back"));
        w->shoot(QString("coupon-dialog-full-%1").arg(dark ? "dark" : "light"));
        w->tapOutside();
        QTest::qWait(50);
        QVERIFY(!answer->done);
        QVERIFY(w->tap("dlg.coupon.line.1"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->code, QString("WELCOME"));
        QTRY_VERIFY(!w->find<QWidget>("dlg.coupon"));
    }

    // Typed codes: a hidden coupon's whole code finds it, part of it shows the
    // empty text; "Apply" then answers the last coupon chosen.
    void typing_data() { addThemeRows(); }
    void typing()
    {
        QFETCH(bool, dark);
        w->setDark(dark);
        auto answer = ask(offered());
        QTRY_VERIFY(w->find<QWidget>("dlg.coupon.line.0"));
        type("secret ");
        QTRY_COMPARE(w->find<QLabel>("dlg.coupon.line.0.name") ? w->find<QLabel>("dlg.coupon.line.0.name")->text() : QString(), QString("Staff treat"));
        type("SECRE");
        QTRY_VERIFY(w->find<QLabel>("dlg.coupon.none"));
        QCOMPARE(w->find<QLabel>("dlg.coupon.none")->text(), QString(" Do you have a coupon code? "));
        w->shoot(QString("coupon-dialog-empty-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w->tap("dlg.coupon.apply"));
        QTRY_VERIFY(answer->done);
        QVERIFY(answer->value);
        QCOMPARE(answer->value->code, QString("SECRET"));
    }

    // "Skip", and "Apply" with nothing chosen, answer none.
    void noCoupon_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("skip") << "dlg.coupon.skip";
        QTest::newRow("apply, none chosen") << "dlg.coupon.apply";
    }
    void noCoupon()
    {
        QFETCH(QString, button);
        auto answer = ask(offered());
        QTRY_VERIFY(w->find<QWidget>("dlg.coupon.line.1"));
        QVERIFY(w->tap(button));
        QTRY_VERIFY(answer->done);
        QVERIFY(!answer->value);
    }
};

QTEST_MAIN(TestCouponsDialog)
#include "tst_coupons_dialog.moc"
