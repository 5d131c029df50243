// Order Options on the row kit: the confirmation before a switch changes, the
// auto pop-up rule of the modifier rows, typed values and their checks, and
// the page's search. PNGs of the page in both themes.
#include "settings/OrderSettingsController.h"
#include "settings/SettingsFixture.h"
#include "platform/ui/Navigator.h"
#include "settings/SettingsTexts.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "support/AskedTexts.h"
#include "support/ui/DialogWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestSettingsOrderOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;

private Q_SLOTS:
    void init() { f = std::make_unique<SettingsFixture>(); }
    void cleanup() { f.reset(); }

    void switches_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("autoModifier");
        QTest::addColumn<bool>("position");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");  // what the key reads after
        QTest::addColumn<bool>("alert");
        QTest::newRow("cancel stores nothing") << 6 << false << true << false << "MERGE_ORDER" << false << false;
        QTest::newRow("ok stores under its key") << 6 << false << true << true << "MERGE_ORDER" << true << false;
        QTest::newRow("a default-on switch turned off") << 13 << false << false << true << "CAN_PROCESS_ZERO_ORDER" << false << false;
        QTest::newRow("forcing without auto pop-up") << 4 << false << true << true << "MODIFIER_FORCE_SELECTION" << false << true;
        QTest::newRow("validation without auto pop-up") << 5 << false << true << true << "MODIFIER_VALIDATION" << false << true;
        QTest::newRow("validation with auto pop-up") << 5 << true << true << true << "MODIFIER_VALIDATION" << true << false;
        QTest::newRow("the rule asks after the question") << 4 << false << true << false << "MODIFIER_FORCE_SELECTION" << false << false;
    }
    void switches()
    {
        QFETCH(int, row);
        QFETCH(bool, autoModifier);
        QFETCH(bool, position);
        QFETCH(bool, confirm);
        QFETCH(QString, key);
        QFETCH(bool, stored);
        QFETCH(bool, alert);
        runTask(Pref::setPrefBool("AUTO_MODIFIER", autoModifier));
        const QStringList before = Pref::getPreferenceValues();
        OrderSettingsController c;
        f->dialogs->answer<ValidateClickAsk>(confirm);
        QCOMPARE(runTask(c.toggle(row, position)), confirm && !alert);
        QCOMPARE(Pref::getPrefBool(key, c.row(row)->defaultOn), stored);
        QCOMPARE(c.isOn(*c.row(row)), stored);
        QCOMPARE(messageOf(f->dialogs->askedOf<ValidateClickAsk>().front()),
            "Are you sure to change " + c.row(row)->label + " ?");
        const auto alerts = f->dialogs->askedOf<AlertAlertAsk>();
        QCOMPARE(alerts.size(), size_t(alert ? 1 : 0));
        if (alert) QCOMPARE(messageOf(alerts.front()), SettingsTexts::needsAutoModifier);
        // Nothing else was written.
        if (!confirm || alert) QCOMPARE(Pref::getPreferenceValues(), before);
    }

    void turningOffIsAlwaysAllowed()
    {
        runTask(Pref::setPrefBool("MODIFIER_FORCE_SELECTION", true));
        OrderSettingsController c;
        f->dialogs->answer<ValidateClickAsk>(true);
        QVERIFY(runTask(c.toggle(4, false)));
        QCOMPARE(Pref::getPrefBool("MODIFIER_FORCE_SELECTION", true), false);
        QCOMPARE(f->dialogs->countOf<AlertAlertAsk>(), 0);
    }

    void typed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "<kept>": the earlier value stays
        QTest::addColumn<bool>("refused");
        QTest::newRow("prefix as typed") << 1 << "AB#" << "AB#" << false;
        QTest::newRow("prefix emptied") << 1 << "" << "" << false;
        QTest::newRow("exclusions lower-cased") << 11 << "ABC, Large" << "abc, large" << false;
        QTest::newRow("percent") << 14 << "12.5" << "12.5" << false;
        QTest::newRow("percent 100") << 14 << "100" << "100" << false;
        QTest::newRow("percent emptied") << 14 << "" << "" << false;
        QTest::newRow("percent over 100") << 14 << "100.5" << "<kept>" << true;
        QTest::newRow("percent with a comma") << 14 << "12,5" << "<kept>" << true;
        QTest::newRow("percent negative") << 14 << "-5" << "<kept>" << true;
        QTest::newRow("percent a word") << 14 << "ten" << "<kept>" << true;
    }
    void typed()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(bool, refused);
        OrderSettingsController c;
        const QString key = c.row(row)->key;
        runTask(Pref::setPref(key, "7"));
        QCOMPARE(runTask(c.setText(row, typed)), !refused);
        QCOMPARE(Pref::getPref(key, "<none>"), stored == "<kept>" ? QString("7") : stored);
        QCOMPARE(c.message(row), refused ? SettingsTexts::percentRange : QString());
        QCOMPARE(f->dialogs->asked.size(), size_t(0));
        // A good value afterwards clears the message.
        if (refused) {
            QVERIFY(runTask(c.setText(row, "5")));
            QCOMPARE(c.message(row), QString());
        }
    }

    void freshTerminalAndPushedValues()
    {
        OrderSettingsController c;
        QCOMPARE(c.text(*c.row(1)), QString("0"));
        QCOMPARE(c.text(*c.row(14)), QString("0"));
        QCOMPARE(c.text(*c.row(11)), QString());
        for (int row = 2; row <= 16; ++row)
            if (c.row(row)->kind == SettingsRow::Kind::Switch) QCOMPARE(c.isOn(*c.row(row)), row == 13 || row == 15);
        // Pushed as text, a switch reads "true" in any case as on and anything else as off.
        runTask(Pref::setPref("MERGE_ORDER", "TRUE"));
        runTask(Pref::setPref("CAN_PROCESS_ZERO_ORDER", "yes"));
        QCOMPARE(c.isOn(*c.row(6)), true);
        QCOMPARE(c.isOn(*c.row(13)), false);
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        DialogWindow w;
        w.setDark(dark);
        spawn(w.nav()->pushNamed("/OrderSettings"), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "orderOptions.row.16"));
        QCOMPARE(w.find<QLabel>("orderOptions.title.text")->text(), QString("Order Options"));
        QCOMPARE(w.find<QLineEdit>("orderOptions.row.1.field")->text(), QString("0"));
        QCOMPARE(w.find<QLineEdit>("orderOptions.row.14.field")->text(), QString("0"));
        w.shoot(QString("settings-order-options-%1").arg(dark ? "dark" : "light"));
        // Typed on screen: the field keeps what was typed, the setting its checked form.
        auto *exclusions = w.find<QLineEdit>("orderOptions.row.11.field");
        exclusions->setFocus();
        QTest::keyClicks(exclusions, "ABC");
        QTRY_COMPARE(Pref::getPref("PROMO_EXCLUSIONS"), QString("abc"));
        QCOMPARE(exclusions->text(), QString("ABC"));
        auto *discount = w.find<QLineEdit>("orderOptions.row.14.field");
        discount->setFocus();
        discount->selectAll();
        QTest::keyClicks(discount, "x");
        QTRY_VERIFY(visible(w, "orderOptions.row.14.message"));
        QCOMPARE(w.find<QLabel>("orderOptions.row.14.message")->text(), QString("Enter a percent from 0 to 100"));
        QCOMPARE(Pref::getPref("AUTOMATIC_DISCOUNT", "<none>"), QString("<none>"));
        w.shoot(QString("settings-order-options-refused-%1").arg(dark ? "dark" : "light"));
        // The page's own search keeps the numbers of the rows it shows.
        w.find<QLineEdit>("orderOptions.search")->setText("void");
        QTRY_VERIFY(!visible(w, "orderOptions.row.1"));
        for (int row = 1; row <= 16; ++row) QCOMPARE(visible(w, QString("orderOptions.row.%1").arg(row)), row == 9 || row == 10);
        // A switch on screen asks first; "Cancel" keeps it off.
        f->dialogs->answer<ValidateClickAsk>(false);
        QVERIFY(w.tap("orderOptions.row.10.control"));
        QTRY_COMPARE(f->dialogs->countOf<ValidateClickAsk>(), 1);
        QCOMPARE(Pref::getPrefBool("ALLOW_VOID_IN_PAID_TICKET", false), false);
        QCOMPARE(w.find<SettingsSwitch>("orderOptions.row.10.control")->isOn(), false);
    }
};

QTEST_MAIN(TestSettingsOrderOptions)
#include "tst_settings_order_options.moc"
