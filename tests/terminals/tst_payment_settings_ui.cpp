// The EFTPOS settings page, the payment terminal page and the refund's tender
// dialog on screen, under the real route table and dialog host: what each
// shows, where its buttons lead, what a search hides, and what leaving saves.
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/Pref.h"
#include "shell/ui/SearchWrapper.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "terminals/RefundTender.h"
#include "terminals/ui/EFTPOSPaymentSettings.h"
#include "terminals/ui/PaymentSettingsScreen.h"
#include "terminals/ui/RefundTenderDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
void set(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
QString text(const QString &key) { return Pref::getPref(key, "<unset>"); }
}  // namespace

class TestPaymentSettingsUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<DialogWindow> window;

    template <class T>
    T *open(const QString &route)
    {
        spawn(window->nav()->pushNamed(route), "test");
        if (!QTest::qWaitFor([&] { return window->nav()->currentRouteName() == route; })) return nullptr;
        return qobject_cast<T *>(window->nav()->topRoute());
    }
    bool shown(const QString &name) const
    {
        auto *w = window->find<QWidget>(name);
        return w && w->isVisible();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        window = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        window.reset();
        env.reset();
    }

    void eachPanel_data()
    {
        QTest::addColumn<QString>("type");  // "" for none stored
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("panel");  // the panel shown, "" for none
        for (bool dark : {false, true}) {
            const char *theme = dark ? "dark" : "light";
            QTest::addRow("none stored, %s", theme) << "" << dark << "Verifone" << "";
            QTest::addRow("Verifone, %s", theme) << "EFTPOS" << dark << "Verifone" << "verifonePanel";
            QTest::addRow("Windcave, %s", theme) << "WINCAVE" << dark << "WINCAVE" << "windcavePanel";
        }
    }
    void eachPanel()
    {
        QFETCH(QString, type);
        QFETCH(bool, dark);
        QFETCH(QString, panel);
        window->setDark(dark);
        if (!type.isEmpty()) set("PAYMENT_TYPE", type);
        set("KEY", "windcave-key-9f2");
        auto *page = open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings");
        QVERIFY(page);
        QTEST(window->find<QComboBox>("eftposSettings.row.1.control")->currentText(), "label");
        QCOMPARE(shown("eftposSettings.verifonePanel"), panel == "verifonePanel");
        QCOMPARE(shown("eftposSettings.windcavePanel"), panel == "windcavePanel");
        QVERIFY(shown("eftposSettings.row.1.settings"));
        auto *key = window->find<QLineEdit>("eftposSettings.key");
        QCOMPARE(key->echoMode(), QLineEdit::Password);
        if (panel == "windcavePanel") QCOMPARE(key->text(), QString("windcave-key-9f2"));
        window->shoot(QString("eftposSettings-%1-%2").arg(type.isEmpty() ? "none" : type, dark ? "dark" : "light"));
    }

    void choosingVerifoneShowsItsPanel()
    {
        auto *page = open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings");
        QVERIFY(page);
        auto *type = window->find<QComboBox>("eftposSettings.row.1.control");
        QVERIFY(!shown("eftposSettings.verifonePanel"));
        // Already shown, chosen all the same.
        emit type->activated(type->findText("Verifone"));
        QTRY_COMPARE(text("PAYMENT_TYPE"), QString("EFTPOS"));
        QTRY_VERIFY(shown("eftposSettings.verifonePanel"));
        QVERIFY(shown("eftposSettings.logOn"));
        QVERIFY(shown("eftposSettings.verifone.13.control"));
    }

    void aSwitchChangesOnlyWhenConfirmed()
    {
        QVERIFY(open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings"));
        auto *toggle = window->find<SettingsSwitch>("eftposSettings.row.4.control");
        QVERIFY(window->tap("eftposSettings.row.4.control"));
        QTRY_VERIFY(shown("dlg.validate"));
        window->shoot("eftposSettings-confirm");
        QVERIFY(window->tap("dlg.validate.cancel"));
        QTRY_VERIFY(!shown("dlg.validate"));
        QVERIFY(!toggle->isOn());
        QVERIFY(!Pref::getPrefJson("checkDrawerOnEftPosPayment"));
        QVERIFY(window->tap("eftposSettings.row.4.control"));
        QTRY_VERIFY(shown("dlg.validate"));
        QVERIFY(window->tap("dlg.validate.ok"));
        QTRY_VERIFY(toggle->isOn());
        QVERIFY(Pref::getPrefBool("checkDrawerOnEftPosPayment", false));
    }

    void aSearchForCash()
    {
        set("PAYMENT_TYPE", "EFTPOS");
        QVERIFY(open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings"));
        QTest::keyClicks(window->find<QLineEdit>("eftposSettings.search"), "CASH");
        QList<int> rows;
        QTRY_VERIFY(!shown("eftposSettings.row.1"));
        for (int n = 1; n <= 13; ++n)
            if (shown(QString("eftposSettings.row.%1").arg(n))) rows << n;
        QCOMPARE(rows, (QList<int>{4, 7, 8, 9, 12}));
        // The panel's drawer switch goes with its row.
        QVERIFY(!shown("eftposSettings.verifone.14"));
        window->shoot("eftposSettings-search-cash");
    }

    void theSettingsButtonOpensTheProvidersPage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("route");
        QTest::newRow("SmartPay") << "smartConnect" << "/SmartPaySettings";
        QTest::newRow("Windcave") << "WINCAVE" << "/PaymentSettingsScreen";
    }
    void theSettingsButtonOpensTheProvidersPage()
    {
        QFETCH(QString, type);
        QFETCH(QString, route);
        set("PAYMENT_TYPE", type);
        QVERIFY(open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings"));
        QVERIFY(window->tap("eftposSettings.row.1.settings"));
        QTRY_COMPARE(window->nav()->currentRouteName(), route);
    }

    void leavingSavesWhatWasTyped()
    {
        set("PAYMENT_TYPE", "WINCAVE");
        set("KEY", "windcave-key-9f2");
        QVERIFY(open<EFTPOSPaymentSettings>("/EFTPOSPaymentSettings"));
        QTest::keyClicks(window->find<QLineEdit>("eftposSettings.station"), " 2140 ");
        QVERIFY(window->tap("eftposSettings.back"));
        QTRY_COMPARE(text("STATION"), QString("2140"));
        QCOMPARE(text("KEY"), QString("windcave-key-9f2"));
        QCOMPARE(text("USER"), QString("<unset>"));
    }

    void theTerminalPage_data() { addThemeRows(); }
    void theTerminalPage()
    {
        QFETCH(bool, dark);
        window->setDark(dark);
        FakeBackend driver;
        driver.serve("/paycheck", Json::object());
        set("PAYMENT_DRIVER_URL", driver.baseUrl() + "/paycheck");
        set("PAYMENT_TYPE", "EFTPOS");
        set("IP", " 127.0.0.1 ");
        Get::find<GlobalStateController>()->setSettingsSearchText("drawer");
        QVERIFY(open<PaymentSettingsScreen>("/PaymentSettingsScreen"));
        QTRY_COMPARE(window->find<QLineEdit>("paymentTerminal.search")->text(), QString("drawer"));
        QCOMPARE(Get::find<GlobalStateController>()->settingsSearchText(), QString());
        QCOMPARE(window->find<QLabel>("paymentTerminal.title.text")->text(), QString("Payment Terminal"));
        window->shoot(QString("paymentTerminal-%1").arg(dark ? "dark" : "light"));

        QVERIFY(window->tap("paymentTerminal.settlement"));
        QTRY_COMPARE(driver.requests().size(), 1);
        QVERIFY(window->tap("paymentTerminal.save"));
        QTRY_VERIFY(window->nav()->currentRouteName() != "/PaymentSettingsScreen");
        QCOMPARE(text("IP"), QString("127.0.0.1"));
    }

    void theRefundTenderDialog_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("way");  // "cash", "eftpos", "other", "outside"
        QTest::addColumn<QString>("tender");
        QTest::addColumn<bool>("other");
        QTest::newRow("Cash, light") << false << "cash" << "Cash" << false;
        QTest::newRow("EFTPOS, dark") << true << "eftpos" << "EFTPOS" << false;
        QTest::newRow("Others, light") << false << "other" << "Voucher" << true;
        QTest::newRow("a tap outside, dark") << true << "outside" << "" << false;
    }
    void theRefundTenderDialog()
    {
        QFETCH(bool, dark);
        QFETCH(QString, way);
        QFETCH(QString, tender);
        window->setDark(dark);
        RefundTender model(12.5, {"CASH", "Voucher"});
        RefundTenderDialogs dialogs;
        auto answer = startPending(dialogs.pick(&model));
        QTRY_VERIFY(shown("dlg.refundTender"));
        QCOMPARE(window->find<QLabel>("dlg.refundTender.total")->text(), QString("Total Refund Amount : $12.50"));
        auto *others = window->find<QComboBox>("dlg.refundTender.others");
        QCOMPARE(others->placeholderText(), QString("Others"));
        QCOMPARE(others->count(), 2);
        window->shoot(QString("refundTender-%1").arg(dark ? "dark" : "light"));
        if (way == "outside") window->tapOutside();
        else if (way == "other") emit others->textActivated("Voucher");
        else QVERIFY(window->tap("dlg.refundTender." + way));
        QTRY_VERIFY(answer->done);
        QCOMPARE(answer->value.has_value(), !tender.isEmpty());
        if (answer->value) {
            QCOMPARE(answer->value->tender, tender);
            QTEST(answer->value->other, "other");
        }
    }
};

QTEST_MAIN(TestPaymentSettingsUi)
#include "tst_payment_settings_ui.moc"
