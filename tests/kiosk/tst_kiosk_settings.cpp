// The two kiosk settings pages: every row against its key, default and
// question, the steppers' bounds, the duration field, the pager label row,
// the kiosk lock, the suggested products through a stand-in picker, the
// search, and the tap paths from the hub and the settings search. PNGs of
// both pages in both themes and of a filtered page.
#include "app/Route.h"
#include "support/TestBoxes.h"
#include "catalogue/ProductObject.h"
#include "kiosk/BackNavController.h"
#include "kiosk/KioskAsks.h"
#include "kiosk/KioskSettingsController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/SelfKoskSettingsController.h"
#include "kiosk/SelfkioskController.h"
#include "kiosk/LandingController.h"
#include "kiosk/ui/BackNav.h"
#include "kiosk/ui/KioskPage.h"
#include "kiosk/ui/LandingScreen.h"
#include "platform/Timing.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Navigator.h"
#include "settings/SettingsFixture.h"
#include "settings/ui/SettingsScreen.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "state/GlobalStateController.h"
#include "sync/NetworkUtil.h"
#include "support/FakeBackend.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedPin.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
QString theme(bool dark) { return dark ? QStringLiteral("dark") : QStringLiteral("light"); }

void addProduct(DatabaseController *db, qint64 id, const QString &name)
{
    ProductObject p;
    p.id = id;
    p.name = name;
    testBoxes(db).products->put(p);
}
}  // namespace

class TestKioskSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    std::unique_ptr<DialogWindow> w;
    SelfkioskController *kiosk = nullptr;
    QStringList pickerArguments;

    void openWindow()
    {
        w = std::make_unique<DialogWindow>();
        w->window()->resize(1280, 800);
    }
    // The window's routes, the product picker and the landing replaced or left out.
    void routes(bool picker, bool landing)
    {
        RouteTable table = Route::route();
        table.erase(QStringLiteral("/LabelPrintScreen"));
        table.erase(KioskTexts::landingRoute);
        if (picker)
            table[QStringLiteral("/LabelPrintScreen")] = [this](const QJsonObject &a) -> QWidget * {
                pickerArguments << QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
                auto *page = new QWidget();
                page->setObjectName("standInPicker");
                return page;
            };
        if (landing)
            table[KioskTexts::landingRoute] = [](const QJsonObject &) -> QWidget * {
                auto *page = new QWidget();
                page->setObjectName("standInLanding");
                return page;
            };
        w->nav()->setRouteTable(table);
    }
    void openPage(const QString &route)
    {
        spawn(w->nav()->pushNamed(route), QStringLiteral("test"));
        QTRY_COMPARE(w->nav()->currentRouteName(), route);
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>(Flavor::KIOSK);
        kiosk = Get::put(new SelfkioskController(f->db));
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        pickerArguments.clear();
    }
    void cleanup()
    {
        w.reset();
        f.reset();
    }

    // Every row of both pages: what a fresh terminal shows, the key a change
    // lands under, and the question asked first where the row asks one.
    void rowsFollowTheirTables_data()
    {
        QTest::addColumn<bool>("selfPage");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("shown");     // a switch: "true" or "false"
        QTest::addColumn<QString>("question");  // empty: stored at once
        const auto k = [](int n, const char *title, const char *key, const char *shown, const char *question = "") {
            QTest::addRow("kiosk %d", n) << false << n << title << key << shown << question;
        };
        const auto s = [](int n, const char *title, const char *key, const char *shown) {
            QTest::addRow("self %d", n) << true << n << title << key << shown << "";
        };
        k(1, "Allow Payment at Counter on Kisok Orders", "PAY_AT_COUNTER", "false", "Allow Payment at Counter on Kisok Orders");
        k(2, "Self Kiosk", "IS_SELF_KIOS", "false");
        k(3, "Hide Product Size Pos/Kiosk", "SIZES_TO_HIDE", "");
        k(4, "Kiosk Category Height", "KIOSK_CATEGORY_HEIGHT", "60");
        k(5, "Hide modifiers in kiosk under customise button", "CUSTOMISE_BUTTON_IN_KIOSK_PRODUCTS", "false",
            "Hide modifiers in kiosk under customise button");
        k(6, "Kiosk Buffer Time ", "KIOSK_BUFFER_TIME_USAGE", "false", "Kiosk Buffer Time");
        k(7, "Kiosk Buffer Label", "KIOSK_BUFFER_LABEL", "Aprox Ready Time@");
        k(8, "Disclaimer Heading", "DISCAILMER_HEADING", "");
        k(9, "Disclaimer Body", "DISCAILMER_BODY", "");
        k(10, "Kiosk Landing Page Image Rotation Duratrion", "KiskImageRotationDuration", "5");
        s(2, "Line One", "SELF_KIOSK_LINE_ONE", "We must say");
        s(3, "Line Two", "SELF_KIOSK_LINE_TWO_TEXT", "you have great");
        s(4, "Line Three", "SELF_KIOSK_LINE_THREE_TEXT", "choise of taste");
        s(6, "Auto Back Nav in Selfkiosk", "AUTO_BACK_NAV_SELFKIOSK", "true");
        s(7, "Display Product Name in Three Lines", "KIOSK_PRODUCT_TITLE_IN_THREE_LINE", "false");
        s(8, "Kiosk Price Visibility", "SHOW_PRODUCT_PRICING_KIOSK", "true");
        s(9, "EFTPOS on Kiosk Enable", "EFTPOS_ON_KIOSK", "true");
        s(10, "Enable Pager", "PAGER_ON_KIOSK", "false");
        s(11, "Customer Scan Prompt in Kiosk", "customerSearchWithScannerKiosk", "false");
        s(12, "Pager Label", "PAGER_ON_KIOSK_LABEL", "");
        s(13, "Enable New Order Notification", "NEW_ORDER_ON_KIOSK_NOTIFICATION", "false");
        s(14, "Kiosk Mode", "KIOSK_MODE", "false");
    }
    void rowsFollowTheirTables()
    {
        QFETCH(bool, selfPage);
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(QString, shown);
        QFETCH(QString, question);
        std::unique_ptr<KioskRowsController> c;
        if (selfPage) c = std::make_unique<SelfKoskSettingsController>(kiosk);
        else c = std::make_unique<KioskSettingsController>();
        const KioskSettingRow *row = c->row(number);
        QVERIFY(row);
        QCOMPARE(row->title, title);
        using C = KioskSettingRow::Control;
        const bool isSwitch = row->control != C::Text && row->control != C::Stepper;
        const QStringList before = Pref::getPreferenceValues();
        if (isSwitch) {
            QCOMPARE(c->isOn(number), shown == "true");
            if (!question.isEmpty()) {
                // Cancelled: nothing stored, the switch where it was.
                f->dialogs->answer<ValidateClickAsk>(false);
                QCOMPARE(runTask(c->toggle(number, shown != "true")), false);
                QCOMPARE(Pref::getPreferenceValues(), before);
                QCOMPARE(c->isOn(number), shown == "true");
                f->dialogs->answer<ValidateClickAsk>(true);
            }
            QCOMPARE(runTask(c->toggle(number, shown != "true")), true);
            QCOMPARE(Pref::getPrefBool(key, shown == "true"), shown != "true");
            QCOMPARE(c->isOn(number), shown != "true");
        } else if (row->control == C::Text) {
            QCOMPARE(c->text(number), shown);
            runTask(c->setText(number, "typed here"));
            QCOMPARE(Pref::getPref(key, "<none>"), QString("typed here"));
            runTask(c->setText(number, ""));
            QCOMPARE(Pref::getPref(key, "<none>"), QString(""));
        } else {
            QCOMPARE(c->text(number), shown);
            runTask(c->step(number, 1));
            QCOMPARE(Pref::getPref(key, "<none>"), QString::number(shown.toInt() + 1));
        }
        const std::vector<ValidateClickAsk> asked = f->dialogs->askedOf<ValidateClickAsk>();
        if (question.isEmpty()) {
            QVERIFY(asked.empty());
        } else {
            QCOMPARE(int(asked.size()), 2);
            for (const ValidateClickAsk &a : asked) QCOMPARE(a.message.text, "Are you sure to change " + question + " ?");
        }
    }

    void steppers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("stored");  // "-": unset
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");
        QTest::newRow("height at 150, plus") << 4 << "150" << 1 << "150";
        QTest::newRow("height at 50, minus") << 4 << "50" << -1 << "50";
        QTest::newRow("height at 149, plus") << 4 << "149" << 1 << "150";
        QTest::newRow("height not a number, plus") << 4 << "tall" << 1 << "1";
        QTest::newRow("height not a number, minus") << 4 << "tall" << -1 << "0";
        QTest::newRow("height unset, minus") << 4 << "-" << -1 << "59";
        QTest::newRow("rotation unset, plus") << 10 << "-" << 1 << "6";
        QTest::newRow("rotation unset, minus") << 10 << "-" << -1 << "4";
        QTest::newRow("rotation at 2, minus") << 10 << "2" << -1 << "1";
        QTest::newRow("rotation at 1, minus stops") << 10 << "1" << -1 << "1";
        QTest::newRow("rotation far up, plus") << 10 << "900" << 1 << "901";
        QTest::newRow("rotation not a number, plus") << 10 << "5s" << 1 << "1";
    }
    void steppers()
    {
        QFETCH(int, number);
        QFETCH(QString, stored);
        QFETCH(int, delta);
        QFETCH(QString, after);
        KioskSettingsController c;
        const QString key = c.row(number)->key;
        if (stored != "-") runTask(Pref::setPref(key, stored));
        runTask(c.step(number, delta));
        QCOMPARE(Pref::getPref(key, "<none>"), after);
        QCOMPARE(c.text(number), after);
    }

    void durationField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "-": nothing
        QTest::newRow("whole") << "45" << "45";
        QTest::newRow("letters after") << "12a" << "-";
        QTest::newRow("empty") << "" << "-";
        QTest::newRow("decimal") << "4.5" << "-";
        QTest::newRow("blank inside") << "4 5" << "-";
    }
    void durationField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        SelfKoskSettingsController c(kiosk);
        QCOMPARE(c.secondText(6), QString("60"));
        QCOMPARE(runTask(c.setDuration(6, typed)), stored != "-");
        QCOMPARE(Pref::getPref("AUTO_BACK_NAV_SELFKIOSK_DURATION", "-"), stored);
    }

    void pagerLabelFollowsEnablePager()
    {
        SelfKoskSettingsController c(kiosk);
        QVERIFY(!c.exists(12));
        runTask(c.toggle(10, true));
        QVERIFY(c.exists(12));
        runTask(c.setText(12, "Buzzer"));
        runTask(c.toggle(10, false));
        QVERIFY(!c.exists(12));
        QCOMPARE(Pref::getPref("PAGER_ON_KIOSK_LABEL"), QString("Buzzer"));
    }

    void kioskModeLocksTheScreen()
    {
        auto *lock = new RecordingKioskLock();
        Get::put<KioskLock>(lock);
        SelfKoskSettingsController c(kiosk);
        runTask(c.toggle(14, true));
        runTask(c.toggle(13, true));  // another switch leaves the lock alone
        runTask(c.toggle(14, false));
        QCOMPARE(lock->states, (QList<bool>{true, false}));
        QCOMPARE(Pref::getPrefBool("KIOSK_MODE", true), false);
    }

    // The plus opens the picker in picking mode; what it returns is added.
    void suggestedProducts_data()
    {
        QTest::addColumn<bool>("pickerOnTerminal");
        QTest::addColumn<bool>("answers");  // the picker comes back with product 15
        QTest::addColumn<QString>("after");
        QTest::newRow("picked") << true << true << ",12,99,15";
        QTest::newRow("no answer") << true << false << ",12,99";
        QTest::newRow("no picker, no plus") << false << false << ",12,99";
    }
    void suggestedProducts()
    {
        QFETCH(bool, pickerOnTerminal);
        QFETCH(bool, answers);
        QFETCH(QString, after);
        addProduct(f->db, 12, "Fries");
        addProduct(f->db, 15, "Cola <b>large</b>");
        // 99 names no stored product: it has no cell and stays stored.
        runTask(Pref::setPref("KIOSK_SELECTED_PRODUCTS", ",12,99"));
        openWindow();
        routes(pickerOnTerminal, false);
        openPage(KioskTexts::selfKioskSettingsRoute);
        QTRY_VERIFY(visible(*w, "selfKioskSettings.suggested.12"));
        QVERIFY(!w->find<QWidget>("selfKioskSettings.suggested.99"));
        QCOMPARE(visible(*w, "selfKioskSettings.suggested.add"), pickerOnTerminal);
        if (pickerOnTerminal) {
            QVERIFY(w->tap("selfKioskSettings.suggested.add"));
            QTRY_COMPARE(w->nav()->currentRouteName(), QString("/LabelPrintScreen"));
            QCOMPARE(pickerArguments, QStringList{"{\"pickerMode\":true}"});
            ProductObject cola = *testBoxes(f->db).products->get(15);
            w->nav()->pop(answers ? QVariant::fromValue(cola) : QVariant());
            QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::selfKioskSettingsRoute);
        }
        QTRY_COMPARE(Pref::getPref("KIOSK_SELECTED_PRODUCTS"), after);
        QTRY_COMPARE(visible(*w, "selfKioskSettings.suggested.15"), answers);
        if (answers) {
            // Names are plain text.
            auto *card = w->find<QWidget>("selfKioskSettings.suggested.15");
            QCOMPARE(card->findChild<QLabel *>()->textFormat(), Qt::PlainText);
            QVERIFY(w->tap("selfKioskSettings.suggested.12.delete"));
            QTRY_COMPARE(Pref::getPref("KIOSK_SELECTED_PRODUCTS"), QString(",99,15"));
            QTRY_VERIFY(!w->find<QWidget>("selfKioskSettings.suggested.12"));
            QVERIFY(visible(*w, "selfKioskSettings.suggested.15"));
        }
    }

    // Both pages as staff find them, in both themes.
    void pages_data() { addThemeRows(); }
    void pages()
    {
        QFETCH(bool, dark);
        addProduct(f->db, 12, "Fries");
        addProduct(f->db, 15, "Cola");
        runTask(Pref::setPref("KIOSK_SELECTED_PRODUCTS", ",12,15"));
        runTask(Pref::setPrefBool("PAGER_ON_KIOSK", true));
        openWindow();
        w->setDark(dark);
        openPage(KioskTexts::kioskSettingsRoute);
        QTRY_VERIFY(visible(*w, "kioskSettings.row.10.plus"));
        w->shoot("kiosk-settings-" + theme(dark));
        openPage(KioskTexts::selfKioskSettingsRoute);
        QTRY_VERIFY(visible(*w, "selfKioskSettings.suggested.15"));
        QVERIFY(visible(*w, "selfKioskSettings.row.12"));
        w->shoot("kiosk-self-settings-" + theme(dark));
    }

    // Typed text and the settings search's pending text narrow the rows.
    void search_data()
    {
        QTest::addColumn<bool>("selfPage");
        QTest::addColumn<QString>("typed");    // empty: handed over by the settings search
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("kiosk, typed in any case") << false << "kIOSK" << "" << QList<int>{2, 3, 4, 5, 6, 7, 10};
        QTest::newRow("kiosk, from the search") << false << "" << "Disclaimer Body" << QList<int>{9};
        QTest::newRow("self, typed") << true << "line" << "" << QList<int>{2, 3, 4, 7};
        QTest::newRow("self, from the search") << true << "" << "Kiosk Mode" << QList<int>{14};
    }
    void search()
    {
        QFETCH(bool, selfPage);
        QFETCH(QString, typed);
        QFETCH(QString, pending);
        QFETCH(QList<int>, shown);
        openWindow();
        Get::find<GlobalStateController>()->setSettingsSearchText(pending);
        const QString screen = selfPage ? "selfKioskSettings" : "kioskSettings";
        openPage(selfPage ? KioskTexts::selfKioskSettingsRoute : KioskTexts::kioskSettingsRoute);
        auto *field = w->find<QLineEdit>(screen + ".search");
        QTRY_VERIFY(field && field->isVisible());
        if (!typed.isEmpty()) QTest::keyClicks(field, typed);
        QTRY_COMPARE(field->text(), typed.isEmpty() ? pending : typed);
        QCOMPARE(Get::find<GlobalStateController>()->settingsSearchText(), QString());
        const int rows = selfPage ? 14 : 10;
        for (int n = 1; n <= rows; ++n)
            QTRY_COMPARE_WITH_TIMEOUT(visible(*w, QString("%1.row.%2").arg(screen).arg(n)), shown.contains(n), 2000);
        if (!selfPage && !typed.isEmpty()) w->shoot("kiosk-settings-filtered");
        // The trailing blank of row 6's title finds no entry of the search table.
        if (!selfPage) {
            QCOMPARE(w->find<QToolButton>("kioskSettings.row.6.info")->toolTip(), QString());
            QVERIFY(!w->find<QToolButton>("kioskSettings.row.7.info")->toolTip().isEmpty());
        }
    }

    // The page's own fields: typed text stored at every edit.
    void fieldsStoreAsTyped()
    {
        openWindow();
        openPage(KioskTexts::kioskSettingsRoute);
        auto *label = w->find<QLineEdit>("kioskSettings.row.7.field");
        QTRY_VERIFY(label && label->isVisible());
        QCOMPARE(label->text(), QString("Aprox Ready Time@"));
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Backspace);
        QTRY_COMPARE(Pref::getPref("KIOSK_BUFFER_LABEL"), QString("Aprox Ready Time"));
        auto *body = w->find<QPlainTextEdit>("kioskSettings.row.9.field");
        body->setFocus();
        QTest::keyClicks(body, "No refunds");
        QTRY_COMPARE(Pref::getPref("DISCAILMER_BODY"), QString("No refunds"));
        // A cancelled question leaves the switch off; a confirmed one turns it on.
        f->dialogs->answer<ValidateClickAsk>(false);
        QVERIFY(w->tap("kioskSettings.row.1.switch"));
        QTRY_COMPARE(f->dialogs->countOf<ValidateClickAsk>(), 1);
        QTest::qWait(20);
        QVERIFY(!w->find<SettingsSwitch>("kioskSettings.row.1.switch")->isOn());
        QCOMPARE(Pref::getPref("PAY_AT_COUNTER", "<none>"), QString("<none>"));
        f->dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(w->tap("kioskSettings.row.1.switch"));
        QTRY_VERIFY(w->find<SettingsSwitch>("kioskSettings.row.1.switch")->isOn());
        QVERIFY(Pref::getPrefBool("PAY_AT_COUNTER", false));
    }

    // Row 2: the switch stores at once; "Self Kiok" is there only with the landing.
    void selfKioskRow_data()
    {
        QTest::addColumn<bool>("landing");
        QTest::newRow("landing on this terminal") << true;
        QTest::newRow("no landing") << false;
    }
    void selfKioskRow()
    {
        QFETCH(bool, landing);
        openWindow();
        routes(true, landing);
        openPage(KioskTexts::kioskSettingsRoute);
        QVERIFY(w->tap("kioskSettings.row.2.switch"));
        QTRY_COMPARE(Pref::getPrefBool("IS_SELF_KIOS", false), true);
        QVERIFY(f->dialogs->asked.empty());
        QCOMPARE(visible(*w, "kioskSettings.row.2.selfKiosk"), landing);
        if (landing) {
            QVERIFY(w->tap("kioskSettings.row.2.selfKiosk"));
            QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::landingRoute);
            // Nothing of the settings is left beneath for a customer to go back to.
            QCOMPARE(w->nav()->routeNames(), QStringList{KioskTexts::landingRoute});
            QVERIFY(!w->nav()->pop());
            QCOMPARE(w->nav()->currentRouteName(), KioskTexts::landingRoute);
        }
    }

    // The hub behind the PIN, "Kiosk Settings", "Settings", "Self Kiosk Image".
    void tapPathFromTheHub()
    {
        openWindow();
        auto *pin = new ScriptedPin();
        Get::put<LockScreenOpener>(pin);
        auto *plan = new QWidget();
        spawn(w->nav()->push(plan), QStringLiteral("test"));
        spawn(SettingsScreen::openBehindPin(plan), QStringLiteral("test"));
        QTRY_COMPARE(w->nav()->currentRouteName(), QString("/settings"));
        QCOMPARE(pin->asked, QStringList{"Settings"});
        QVERIFY(w->tap("settings.tile.12"));
        QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::kioskSettingsRoute);
        QVERIFY(w->tap("kioskSettings.row.2.settings"));
        QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::selfKioskSettingsRoute);
        QVERIFY(w->tap("selfKioskSettings.row.1.open"));
        QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::imageUploadRoute);
    }

    void searchEntriesOpenThePages_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("row");
        QTest::newRow("Disclaimer Body") << "disclaimer body" << 111 << KioskTexts::kioskSettingsRoute << "kioskSettings.row.9";
        QTest::newRow("Self Kiosk Image") << "self kiosk image" << 168 << KioskTexts::selfKioskSettingsRoute << "selfKioskSettings.row.1";
    }
    void searchEntriesOpenThePages()
    {
        QFETCH(QString, typed);
        QFETCH(int, entry);
        QFETCH(QString, route);
        QFETCH(QString, row);
        openWindow();
        openPage("/SearchScreen");
        auto *field = w->find<QLineEdit>("settingsSearch.field");
        QTRY_VERIFY(field && field->isVisible());
        QTest::keyClicks(field, typed);
        QVERIFY(w->tap(QString("settingsSearch.result.%1").arg(entry)));
        QTRY_COMPARE(w->nav()->currentRouteName(), route);
        QTRY_VERIFY(visible(*w, row));
        QTRY_VERIFY(!visible(*w, row.left(row.lastIndexOf('.')) + ".2"));
    }

    // What the pages store is what the kiosk then reads: the landing turns
    // its pictures every 6 s, an idle page asks after 45 s.
    void storedValuesReachTheReaders()
    {
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.fail(FakeBackend::api(QStringLiteral("kiosk_images")), FakeBackend::Failure::Status500);
        openWindow();
        openPage(KioskTexts::selfKioskSettingsRoute);
        auto *duration = w->find<QLineEdit>("selfKioskSettings.row.6.field");
        QTRY_VERIFY(duration && duration->isVisible());
        duration->setFocus();
        duration->selectAll();
        QTest::keyClicks(duration, "45");
        QTRY_COMPARE(Pref::getPref("AUTO_BACK_NAV_SELFKIOSK_DURATION"), QString("45"));
        QCOMPARE(BackNavController::idleTime(), std::chrono::seconds(45));

        w->nav()->pop();
        openPage(KioskTexts::kioskSettingsRoute);
        QVERIFY(w->tap("kioskSettings.row.10.plus"));
        QTRY_COMPARE(Pref::getPref("KiskImageRotationDuration"), QString("6"));
        QVERIFY(w->tap("kioskSettings.row.2.selfKiosk"));
        QTRY_COMPARE(w->nav()->currentRouteName(), KioskTexts::landingRoute);
        auto *landing = qobject_cast<LandingScreen *>(w->nav()->topRoute());
        QVERIFY(landing);
        QCOMPARE(landing->controller()->rotationSeconds(), 6);
        QCOMPARE(landing->findChild<Carousel *>("landing.carousel")->period(), std::chrono::milliseconds(6000));

        // An ordering page over the landing: 45 s scaled to 450 ms, then the question.
        Timing::setScale(0.01);
        auto *page = new KioskPage(QStringLiteral("order"));
        auto *guard = new BackNav(new QWidget(), page);
        spawn(w->nav()->push(page), QStringLiteral("test"));
        QTRY_VERIFY(guard->controller()->isRunning());
        QVERIFY(guard->controller()->remainingMs() > 300);
        QVERIFY(guard->controller()->remainingMs() <= 450);
        QTRY_COMPARE_WITH_TIMEOUT(f->dialogs->countOf<CartWaitAsk>(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
    }
};

QTEST_MAIN(TestKioskSettings)
#include "tst_kiosk_settings.moc"
