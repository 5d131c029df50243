// Screen Options: each row under its key with its default, the confirmation
// before a switch changes, the steppers' bounds, typed values refused, the
// dark theme, training mode on a real store, and the terminals left out of
// the terminal report. PNGs of the page and the exclusion dialog.
#include "settings/SettingsFixture.h"
#include "support/TestBoxes.h"
#include "settings/SettingsTexts.h"
#include "settings/TerminalScreenOptionsController.h"
#include "settings/TerminalSelectionPrompt.h"
#include "settings/ui/TerminalScreenOptions.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "state/GlobalStateController.h"
#include "sales/TicketsObject.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"
#include "shell/ui/SearchWrapper.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}

struct ScriptedSelection : TerminalSelectionPrompt {
    std::optional<QList<qint64>> answer;
    QList<qint64> excluded;
    QStringList names;
    int asked = 0;
    QCoro::Task<std::optional<QList<qint64>>> choose(QList<qint64> ex, std::vector<TerminalObject> terminals) override
    {
        ++asked;
        excluded = ex;
        for (const TerminalObject &t : terminals) names << t.name;
        co_return answer;
    }
};
}  // namespace

class TestScreenOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>();
        Get::put(new GlobalStateController());
    }
    void cleanup() { f.reset(); }

    void switches_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fresh");
        QTest::addColumn<QString>("asked");  // the confirmation's name
        QTest::newRow("fast cash") << 1 << "FAST_CASH" << false << "Enable Fast Cash";
        QTest::newRow("grid categories") << 2 << "GRIDSTYLECATEGORY" << true << "Grid Style Category Buttons";
        QTest::newRow("table cover") << 3 << "DISABLE_TABLE_COVER" << true << "Disable Table Cover Pop Up";
        QTest::newRow("tables by position") << 4 << "sortTableByPosition" << false << "Sort Table By Position";
        QTest::newRow("pay on account") << 5 << "PAY_LATER_VISIBILITY" << true << "Show Pay on Account in Payment Screen";
        QTest::newRow("submitted view") << 13 << "NewProductView" << false << "Hide Submitted Option from Cart";
        QTest::newRow("kitchen name") << 16 << "SHOW_PRODUCT_SHORT_NAME" << false << "Show Kitchen Name in Product Buttons";
        QTest::newRow("user restrictions") << 22 << "AUTO_LOGOUT" << true << "Enable User Restrictions";
        QTest::newRow("auto lock") << 23 << "AUTO_LOCK_SCREEN" << false << "Auto Logout User";
        QTest::newRow("bar mode") << 27 << "bar_mode" << false << "Enable Bar Mode (Show DOB Check)";
        QTest::newRow("pager") << 29 << "PAGER_ON_POS" << false << "Enable Pager Number Before Create Order";
        QTest::newRow("pager on retail") << 301 << "retailPAGER_ON_POS" << false << "Retail";
        QTest::newRow("pager on pickup") << 306 << "PICKUPPAGER_ON_POS" << false << "Pickup";
        QTest::newRow("customer search") << 31 << "DISABLE_CUSTOMER_SEARCH_ON_ADD_CUSTOMER" << false << "Disable Customer Search while Add Customer";
        QTest::newRow("editable submitted") << 37 << "SUBMITTED_ORDER_EDITABLE" << false << "Make Submitted order editable";
        QTest::newRow("scanner") << 40 << "customerSearchWithScanner" << false << "Customer Search With Scanner";
        QTest::newRow("quick note") << 41 << "ShowQuickNote" << false << "Show Quick Note In Kitchen";
        QTest::newRow("dark theme") << 25 << "DARK_THEME" << true << "Dark Theme";
    }
    void switches()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(bool, fresh);
        QFETCH(QString, asked);
        TerminalScreenOptionsController c;
        QCOMPARE(c.row(row)->key, key);
        QCOMPARE(c.isOn(*c.row(row)), fresh);
        const QStringList before = Pref::getPreferenceValues();
        f->dialogs->answer<ValidateClickAsk>(false);
        QCOMPARE(runTask(c.toggle(row, !fresh)), false);
        QCOMPARE(Pref::getPreferenceValues(), before);
        QCOMPARE(messageOf(f->dialogs->askedOf<ValidateClickAsk>().front()), "Are you sure to change " + asked + " ?");
        f->dialogs->answer<ValidateClickAsk>(true);
        QCOMPARE(runTask(c.toggle(row, !fresh)), true);
        QCOMPARE(c.isOn(*c.row(row)), !fresh);
        QCOMPARE(Pref::getPrefBool(key, fresh), !fresh);
        // Under its key only.
        QStringList after = Pref::getPreferenceValues();
        QCOMPARE(after.size(), before.size() + 1);
    }

    void steppers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");  // null: absent
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("after");   // what the key holds then
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("minus");      // shown afterwards
        QTest::addColumn<bool>("plus");
        QTest::newRow("columns fresh up") << 7 << QString() << 1 << "6" << "6" << true << true;
        QTest::newRow("columns 3 down to the bound") << 7 << "3" << -1 << "2" << "2" << false << true;
        QTest::newRow("columns 9 up to the bound") << 8 << "9" << 1 << "10" << "10" << true << false;
        QTest::newRow("columns at 2: minus does nothing") << 7 << "2" << -1 << "2" << "2" << false << true;
        QTest::newRow("columns pushed to 12 come down") << 7 << "12" << -1 << "11" << "11" << true << false;
        QTest::newRow("font size down to 1") << 9 << "2" << -1 << "1" << "1" << false << true;
        QTest::newRow("font size at 1 stays") << 10 << "1" << -1 << "1" << "1" << false << true;
        QTest::newRow("height by 5") << 19 << QString() << -1 << "95" << "95" << true << true;
        QTest::newRow("height stops at 0") << 20 << "3" << -1 << "0" << "0" << false << true;
        QTest::newRow("height shown as stored") << 36 << " 40" << 1 << "45" << "45" << true << true;
        QTest::newRow("not a number: shown, not stepped") << 11 << "big" << 1 << "big" << "big" << false << false;
        QTest::newRow("a fraction: shown, not stepped") << 19 << "12.5" << -1 << "12.5" << "12.5" << false << false;
    }
    void steppers()
    {
        QFETCH(int, row);
        QFETCH(QString, stored);
        QFETCH(int, delta);
        QFETCH(QString, after);
        QFETCH(QString, shown);
        QFETCH(bool, minus);
        QFETCH(bool, plus);
        TerminalScreenOptionsController c;
        const SettingsRow &r = *c.row(row);
        if (!stored.isNull()) runTask(Pref::setPref(r.key, stored));
        runTask(c.step(row, delta));
        QCOMPARE(Pref::getPref(r.key, r.defaultText), after);
        QCOMPARE(c.stepText(r), shown);
        QCOMPARE(c.canStep(r, -1), minus);
        QCOMPARE(c.canStep(r, 1), plus);
        // Rows 19 and 36 are one setting.
        if (row == 19 || row == 36) QCOMPARE(c.stepText(*c.row(19)), c.stepText(*c.row(36)));
    }

    void typed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "<kept>": the earlier value stays; "<none>": removed
        QTest::newRow("seconds") << 24 << "30" << "30";
        QTest::newRow("seconds emptied removes") << 24 << "" << "<none>";
        QTest::newRow("seconds 0") << 24 << "0" << "<kept>";
        QTest::newRow("seconds negative") << 24 << "-5" << "<kept>";
        QTest::newRow("seconds fraction") << 24 << "2.5" << "<kept>";
        QTest::newRow("seconds a word") << 24 << "ten" << "<kept>";
        QTest::newRow("single height") << 34 << "80" << "80";
        QTest::newRow("single height 0") << 34 << "0" << "0";
        QTest::newRow("single height emptied") << 34 << "" << "";
        QTest::newRow("double height negative") << 35 << "-1" << "<kept>";
        QTest::newRow("double height with a unit") << 35 << "90px" << "<kept>";
    }
    void typed()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        TerminalScreenOptionsController c;
        const QString key = c.row(row)->key;
        runTask(Pref::setPref(key, "7"));
        const bool refused = stored == "<kept>";
        QCOMPARE(runTask(c.setText(row, typed)), !refused);
        const QString expected = refused ? QString("7") : stored;
        QCOMPARE(Pref::getPref(key, "<none>"), expected);
        QCOMPARE(c.message(row), refused ? SettingsTexts::wholeNumber : QString());
    }

    void trainingMode()
    {
        // A training sale and a real one on the real store.
        TicketsObject train;
        train.ticketId = "train";
        train.trainingMode = true;
        testBoxes(f->db).tickets->put(train);
        TicketsObject real;
        real.ticketId = "real";
        testBoxes(f->db).tickets->put(real);
        TerminalScreenOptionsController c;
        auto *state = Get::find<GlobalStateController>();
        int refreshed = 0;
        connect(state, &GlobalStateController::changed, this, [&] { ++refreshed; });

        // On: the warning before the setting changes.
        f->dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(runTask(c.toggle(TerminalScreenOptionsController::kTraining, true)));
        QCOMPARE(messageOf(f->dialogs->askedOf<AlertAlertAsk>().front()), QString("Training data wont be saved ?"));
        QCOMPARE(Pref::getPrefBool("TRAINING_MODE", false), true);
        QCOMPARE(refreshed, 1);
        QCOMPARE(testBoxes(f->db).tickets->count(), qint64(2));

        // "Cancel" on the way off keeps it on and the sales.
        f->dialogs->answer<ValidateClickAsk>(false);
        QVERIFY(!runTask(c.toggle(TerminalScreenOptionsController::kTraining, false)));
        QCOMPARE(Pref::getPrefBool("TRAINING_MODE", false), true);

        // Off: no further question, the training sales go.
        f->dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(runTask(c.toggle(TerminalScreenOptionsController::kTraining, false)));
        QCOMPARE(f->dialogs->countOf<AlertAlertAsk>(), 1);
        QCOMPARE(Pref::getPrefBool("TRAINING_MODE", true), false);
        QTRY_COMPARE(testBoxes(f->db).tickets->count(), qint64(1));
        QCOMPARE(testBoxes(f->db).tickets->getAll().front().ticketId, QString("real"));
        QVERIFY(refreshed >= 3);
    }

    void exclusion_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("listed");  // the terminal list answers
        QTest::addColumn<QList<qint64>>("answer");  // empty: dismissed
        QTest::addColumn<QString>("after");
        QTest::newRow("chosen") << "" << true << QList<qint64>{5, 1} << "5,1";
        QTest::newRow("dismissed stores nothing") << "3" << true << QList<qint64>{} << "3";
        QTest::newRow("a gone id stays") << "9" << true << QList<qint64>{9, 3} << "9,3";
        QTest::newRow("no list: Ok stores the same") << "9" << false << QList<qint64>{9} << "9";
    }
    void exclusion()
    {
        QFETCH(QString, stored);
        QFETCH(bool, listed);
        QFETCH(QList<qint64>, answer);
        QFETCH(QString, after);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        if (listed)
            backend.serveTerminals(12, {{1, "patio", std::nullopt}, {3, "Front", std::nullopt}, {5, "Bar", std::nullopt}});
        else
            backend.serve(FakeBackend::api("getallterminal"), Json::array({1, 2}));
        runTask(Pref::setPref("SELECTED_EXCLUSION_TERMINALS", stored));
        auto *prompt = Get::put<TerminalSelectionPrompt>(new ScriptedSelection());
        auto *scripted = static_cast<ScriptedSelection *>(prompt);
        if (!answer.isEmpty()) scripted->answer = answer;
        TerminalScreenOptionsController c;
        runTask(c.act(TerminalScreenOptionsController::kExclusion));
        QCOMPARE(scripted->asked, 1);
        QCOMPARE(scripted->excluded.size(), stored.isEmpty() ? 0 : 1);
        // Sorted by character code: capitals first.
        QCOMPARE(scripted->names, listed ? QStringList({"Bar", "Front", "patio"}) : QStringList());
        QCOMPARE(Pref::getPref("SELECTED_EXCLUSION_TERMINALS", "<none>"), after);
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        DialogWindow w;
        w.setDark(dark);
        runTask(Pref::setPrefBool("PAGER_ON_POS", true));
        spawn(w.nav()->pushNamed("/TerminalScreenOptions"), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "screenOptions.row.1"));
        QCOMPARE(w.find<QLabel>("screenOptions.title.text")->text(), QString("Screen Options"));
        QCOMPARE(w.find<QLabel>("screenOptions.row.7.value")->text(), QString("5"));
        QCOMPARE(w.find<QLabel>("screenOptions.row.19.value")->text(), QString("100"));
        w.shoot(QString("screen-options-top-%1").arg(dark ? "dark" : "light"));
        // The pager block while its switch is on; the customer cards below.
        w.find<QLineEdit>("screenOptions.search")->setText("Create order");
        QTRY_VERIFY(!visible(w, "screenOptions.row.1"));
        QVERIFY(visible(w, "screenOptions.row.30.1.control"));
        QVERIFY(visible(w, "mandatory.dining.control"));
        QVERIFY(!visible(w, "mandatory.dining.Name"));
        QVERIFY(w.tap("mandatory.dining.control"));
        QTRY_VERIFY(visible(w, "mandatory.dining.Name"));
        w.shoot(QString("screen-options-pager-tiles-%1").arg(dark ? "dark" : "light"));
        // A stepper at its bound hides its minus.
        w.find<QLineEdit>("screenOptions.search")->setText("Font Size");
        runTask(Pref::setPref("PRODUCT_NAME", "2"));
        QTRY_VERIFY(visible(w, "screenOptions.row.9.minus"));
        QVERIFY(w.tap("screenOptions.row.9.minus"));
        QTRY_COMPARE(w.find<QLabel>("screenOptions.row.9.value")->text(), QString("1"));
        QVERIFY(!visible(w, "screenOptions.row.9.minus"));
        // A refused duration shows its message and stores nothing.
        w.find<QLineEdit>("screenOptions.search")->setText("Duration");
        auto *duration = w.find<QLineEdit>("screenOptions.row.24.field");
        QTRY_VERIFY(duration->isVisible());
        duration->setFocus();
        QTest::keyClicks(duration, "0");
        QTRY_VERIFY(visible(w, "screenOptions.row.24.message"));
        QCOMPARE(w.find<QLabel>("screenOptions.row.24.message")->text(), QString("Enter a whole number"));
        QCOMPARE(Pref::getPref("AUTO_LOCK_DURATION", "<none>"), QString("<none>"));
        // Pager off: the block goes, its settings stay.
        runTask(Pref::setPrefBool("retailPAGER_ON_POS", true));
        f->dialogs->answer<ValidateClickAsk>(true);
        w.find<QLineEdit>("screenOptions.search")->setText("");
        QVERIFY(w.tap("screenOptions.row.29.control"));
        QTRY_VERIFY(!visible(w, "screenOptions.row.30"));
        QCOMPARE(Pref::getPrefBool("retailPAGER_ON_POS", false), true);
    }

    void exclusionDialog_data() { addThemeRows(); }
    void exclusionDialog()
    {
        QFETCH(bool, dark);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        backend.serveTerminals(12, {{1, "Front Bar", std::nullopt}, {3, "<b>Patio</b>", std::nullopt}, {5, "Kiosk", std::nullopt}});
        runTask(Pref::setPref("SELECTED_EXCLUSION_TERMINALS", "3"));
        Get::put<TerminalSelectionPrompt>(new TerminalSelectionDialogs());
        DialogWindow w;
        w.setDark(dark);
        spawn(w.nav()->pushNamed("/TerminalScreenOptions"), QStringLiteral("test"));
        w.find<QLineEdit>("screenOptions.search")->setText("Terminal Report");
        QTRY_VERIFY(visible(w, "screenOptions.row.39.control"));
        QVERIFY(w.tap("screenOptions.row.39.control"));
        QTRY_VERIFY(visible(w, "dlg.terminalSelection.chip.5"));
        QVERIFY(w.tap("dlg.terminalSelection.chip.5"));
        QVERIFY(w.tap("dlg.terminalSelection.chip.1"));
        QVERIFY(w.tap("dlg.terminalSelection.chip.1"));
        w.shoot(QString("screen-options-exclusion-%1").arg(dark ? "dark" : "light"));
        QVERIFY(w.tap("dlg.terminalSelection.ok"));
        QTRY_COMPARE(Pref::getPref("SELECTED_EXCLUSION_TERMINALS"), QString("3,5"));
    }
};

QTEST_MAIN(TestScreenOptions)
#include "tst_screen_options.moc"
