// The EFTPOS settings page and the payment terminal page through their
// controllers, on the settings store of the test: what opening shows, what
// choosing, switching and leaving store (and what they must keep), and the
// exchanges they start with the fake card terminal and the driver service.
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/FakeCardTerminal.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "terminals/EFTPOSPaymentSettingsController.h"
#include "terminals/PaymentSettingsScreenController.h"

#include <QTest>

using Eftpos = EFTPOSPaymentSettingsController;
using F = Eftpos::Field;

namespace {
void set(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
bool stored(const QString &key) { return Pref::getPrefJson(key).has_value(); }
QString text(const QString &key) { return Pref::getPref(key, "<unset>"); }

const QStringList kWindcave{"STATION", "DEVICE_ID", "KEY", "USER"};
void storeWindcave()
{
    set("STATION", "2140");
    set("DEVICE_ID", "dev-7");
    set("KEY", "windcave-key-9f2");
    set("USER", "kovra-user");
}
}  // namespace

class TestPaymentSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    ScriptedDialogHost *dialogs = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        dialogs = new ScriptedDialogHost();
        Get::put<DialogHost>(dialogs);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    }
    void cleanup() { env.reset(); }

    // --- the EFTPOS page --------------------------------------------------------------------

    void openingShowsTheStoredType_data()
    {
        QTest::addColumn<QString>("stored");  // "<unset>" for none
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("shown");
        QTest::newRow("none stored") << "<unset>" << "Verifone" << "" << int(Eftpos::Panel::None);
        QTest::newRow("empty") << "" << "OFFLINE" << "" << int(Eftpos::Panel::None);
        QTest::newRow("Verifone") << "EFTPOS" << "Verifone" << "EFTPOS" << int(Eftpos::Panel::Verifone);
        QTest::newRow("Windcave") << "WINCAVE" << "WINCAVE" << "WINCAVE" << int(Eftpos::Panel::Windcave);
        QTest::newRow("SmartPay") << "smartConnect" << "smartConnect" << "smartConnect" << int(Eftpos::Panel::None);
    }
    void openingShowsTheStoredType()
    {
        QFETCH(QString, stored);
        if (stored != "<unset>") set("PAYMENT_TYPE", stored);
        storeWindcave();
        set("IP", "10.1.1.9");
        Eftpos page;
        QTEST(page.chosenLabel(), "label");
        QTEST(page.panelType(), "panel");
        QTEST(int(page.panel()), "shown");
        // The Verifone fields for Verifone and no panel, the Windcave ones otherwise.
        const bool verifone = stored == "<unset>" || stored.isEmpty() || stored == "EFTPOS";
        QCOMPARE(page.field(F::Address), verifone ? QString("10.1.1.9") : QString("192.168.1.200"));
        QCOMPARE(page.field(F::Port), QString("20001"));
        QCOMPARE(page.field(F::Key), verifone ? QString() : QString("windcave-key-9f2"));
    }

    // Leaving a page where nothing was chosen loses nothing: the provider
    // stays unset and the Windcave credentials stay as stored.
    void leavingWithoutAChoiceWritesNothing()
    {
        storeWindcave();
        {
            Eftpos page;
            page.leave();
        }
        QVERIFY(!stored("PAYMENT_TYPE"));
        QCOMPARE(text("STATION"), QString("2140"));
        QCOMPARE(text("KEY"), QString("windcave-key-9f2"));
        QCOMPARE(text("USER"), QString("kovra-user"));
        QVERIFY(!stored("IP"));
        QCOMPARE(Eftpos().chosenLabel(), QString("Verifone"));
    }

    void choosingATypeStoresItAndFollowsThePanel_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("panel");
        QTest::newRow("Verifone where none was stored") << "<unset>" << "EFTPOS" << int(Eftpos::Panel::Verifone);
        QTest::newRow("Verifone again") << "EFTPOS" << "EFTPOS" << int(Eftpos::Panel::Verifone);
        QTest::newRow("Windcave") << "EFTPOS" << "WINCAVE" << int(Eftpos::Panel::Windcave);
        QTest::newRow("offline") << "WINCAVE" << "OFFLINE" << int(Eftpos::Panel::None);
    }
    void choosingATypeStoresItAndFollowsThePanel()
    {
        QFETCH(QString, before);
        QFETCH(QString, choice);
        if (before != "<unset>") set("PAYMENT_TYPE", before);
        storeWindcave();
        set("IP", "10.1.1.9");
        Eftpos page;
        page.setField(F::Address, "10.9.9.9");  // typed, not saved
        runTask(page.choose(choice));
        QCOMPARE(text("PAYMENT_TYPE"), choice);
        QCOMPARE(page.chosenType(), choice);
        QTEST(int(page.panel()), "panel");
        // The values are loaded again: a stored address replaces the typed one.
        if (page.panel() == Eftpos::Panel::Verifone) QCOMPARE(page.field(F::Address), QString("10.1.1.9"));
        if (page.panel() != Eftpos::Panel::Verifone) QCOMPARE(page.field(F::Station), QString("2140"));
    }

    void leavingSavesThePanelsFieldsTrimmed_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("typed");  // field=value
        QTest::addColumn<QStringList>("after");  // key=value; "key=<unset>" for none
        QTest::newRow("Verifone: the typed address")
            << "EFTPOS" << QStringList{"Address= 10.0.0.5 "} << QStringList{"IP=10.0.0.5", "PORT=<unset>", "STATION=2140"};
        QTest::newRow("Windcave: typed and loaded")
            << "WINCAVE" << QStringList{"Station= 99 "}
            << QStringList{"STATION=99", "KEY=windcave-key-9f2", "USER=kovra-user", "DEVICE_ID=dev-7", "IP=<unset>"};
        QTest::newRow("Windcave: nothing typed keeps the key") << "WINCAVE" << QStringList{} << QStringList{"KEY=windcave-key-9f2"};
    }
    void leavingSavesThePanelsFieldsTrimmed()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, after);
        set("PAYMENT_TYPE", type);
        storeWindcave();
        Eftpos page;
        for (const QString &t : typed) {
            const QString name = t.section('=', 0, 0);
            const QString value = t.section('=', 1);
            page.setField(name == "Address" ? F::Address : F::Station, value);
        }
        page.leave();
        QCOMPARE(text("PAYMENT_TYPE"), type);
        for (const QString &a : after) QCOMPARE(text(a.section('=', 0, 0)), a.section('=', 1));
    }

    void aSwitchAsksFirst_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("question");
        QTest::newRow("row 4, confirmed") << "checkDrawerOnEftPosPayment" << true << "Are you sure to change Open Cash Drawer On Eftpos ?";
        QTest::newRow("row 4, declined") << "checkDrawerOnEftPosPayment" << false << "Are you sure to change Open Cash Drawer On Eftpos ?";
        QTest::newRow("row 9 names itself twice") << "CASH_OUT_ENABLED" << true << "Are you sure to change Enable Enable Cash Out Button ?";
        QTest::newRow("the panel's drawer switch") << "OpenDrawerOnlyOnFullyPaid" << true
                                                   << "Are you sure to change Cash Drawer Not open on partial payment ?";
    }
    void aSwitchAsksFirst()
    {
        QFETCH(QString, key);
        QFETCH(bool, yes);
        QFETCH(QString, question);
        dialogs->answer<ValidateClickAsk>(yes);
        Eftpos page;
        QCOMPARE(runTask(page.toggle(key, true)), yes);
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(dialogs->asked[0].is<ValidateClickAsk>());
        QCOMPARE(dialogs->asked[0].message, question);
        QCOMPARE(Pref::getPrefBool(key, false), yes);
        QCOMPARE(stored(key), yes);
    }

    void theTerminalExchangesUseTheStoredAddress()
    {
        // The terminal's 30 s connect time-out in 600 ms: room for the loopback
        // connection on a loaded machine before the log-on's frame is sent.
        Timing::setScale(2e-2);
        FakeCardTerminal terminal;
        terminal.script("CP?", {FakeCardTerminal::Reply::raw("CP,OK")});
        set("IP", "127.0.0.1");
        set("PORT", QString::number(terminal.port()));
        dialogs->answer<ValidateClickAsk>(true);
        Eftpos page;
        page.setField(F::Address, "10.9.9.9");  // typed only: not where the terminal is
        QVERIFY(runTask(page.toggle("ReceiptViaPinPad", true)));
        QVERIFY(Pref::getPrefBool("ReceiptViaPinPad", false));
        QVERIFY(terminal.waitForFrames(1));
        const QByteArray on("\x56\x32\x00\x06\x43\x50\x3F\x2C\x4F\x4E\x01", 11);
        QCOMPARE(terminal.received().at(0).bytes, on);

        page.logOn();
        QTRY_VERIFY(terminal.commands().contains("LO?"));
    }

    void declinedReceiptSwitchTellsTheTerminalNothing()
    {
        FakeCardTerminal terminal;
        set("IP", "127.0.0.1");
        set("PORT", QString::number(terminal.port()));
        dialogs->answer<ValidateClickAsk>(false);
        Eftpos page;
        QVERIFY(!runTask(page.toggle("ReceiptViaPinPad", true)));
        QTest::qWait(50);
        QCOMPARE(terminal.connectionCount(), 0);
        QVERIFY(!stored("ReceiptViaPinPad"));
    }

    void theSettingsButtonsPage_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("route");
        QTest::newRow("SmartPay") << "smartConnect" << "/SmartPaySettings";
        QTest::newRow("Windcave") << "WINCAVE" << "/PaymentSettingsScreen";
        QTest::newRow("Verifone") << "EFTPOS" << "/PaymentSettingsScreen";
        QTest::newRow("offline") << "OFFLINE" << "/PaymentSettingsScreen";
    }
    void theSettingsButtonsPage()
    {
        QFETCH(QString, type);
        set("PAYMENT_TYPE", type);
        QTEST(Eftpos().settingsRoute(), "route");
    }

    void thePendingSearchIsTakenOnce()
    {
        Get::find<GlobalStateController>()->setSettingsSearchText("cash");
        Eftpos page;
        QCOMPARE(page.searchText(), QString());
        page.takePendingSearch();
        QCOMPARE(page.searchText(), QString("cash"));
        QCOMPARE(Get::find<GlobalStateController>()->settingsSearchText(), QString());
        PaymentSettingsScreenController next;
        next.takePendingSearch();
        QCOMPARE(next.searchText(), QString());
    }

    // --- the payment terminal page ----------------------------------------------------------

    void terminalPageSaves_data()
    {
        QTest::addColumn<QString>("type");  // "<unset>" for none
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Verifone: the address trimmed")
            << "EFTPOS" << QStringList{"IP= 10.0.0.5 ", "MERCHAT_ID= M1 "} << QStringList{"PAYMENT_TYPE=EFTPOS", "IP=10.0.0.5", "PORT=<unset>",
                                                                                        "MERCHAT_ID= M1 ", "STATION=<unset>"};
        QTest::newRow("Windcave: each trimmed") << "WINCAVE" << QStringList{"STATION= 2140", "KEY=k1 "}
                                                << QStringList{"STATION=2140", "KEY=k1", "USER=<unset>", "IP=<unset>"};
        // Nothing stored: nothing written, the credentials kept.
        QTest::newRow("no type") << "<unset>" << QStringList{"KEY=k1"} << QStringList{"PAYMENT_TYPE=<unset>", "KEY=k1", "STATION=<unset>"};
    }
    void terminalPageSaves()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        if (type != "<unset>") set("PAYMENT_TYPE", type);
        for (const QString &b : before) set(b.section('=', 0, 0), b.section('=', 1));
        PaymentSettingsScreenController page;
        QCOMPARE(page.provider(), type == "<unset>" ? QString() : type);
        page.save();
        for (const QString &a : after) QCOMPARE(text(a.section('=', 0, 0)), a.section('=', 1));
    }

    void terminalPageLoadsItsProvidersValues()
    {
        set("PAYMENT_TYPE", "WINCAVE");
        storeWindcave();
        set("IP", "10.0.0.5");
        PaymentSettingsScreenController page;
        QCOMPARE(page.value("STATION"), QString("2140"));
        QCOMPARE(page.value("IP"), QString());
        set("PAYMENT_TYPE", "EFTPOS");
        page.loadValues();
        QCOMPARE(page.value("IP"), QString("10.0.0.5"));
        QCOMPARE(page.value("PORT"), QString("20001"));
        QCOMPARE(page.value("STATION"), QString());
    }

    void settlementReachesTheDriver()
    {
        FakeBackend driver;
        driver.serve("/paycheck", Json::object());
        set("PAYMENT_DRIVER_URL", driver.baseUrl() + "/paycheck");
        set("IP", "127.0.0.1");
        PaymentSettingsScreenController page;
        page.settlement();
        QTRY_COMPARE(driver.requests().size(), 1);
        QCOMPARE(driver.requests().first().json()["ip"], Json("127.0.0.1"));
    }
};

QTEST_MAIN(TestPaymentSettings)
#include "tst_payment_settings.moc"
