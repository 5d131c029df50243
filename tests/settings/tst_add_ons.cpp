// The add-on features page: each switch under its key after a confirmation
// ("Customer Display" without one), the KDS type, the display code kept to
// digits, the A0 scale started only when switched on, and the picture
// button's refusal of an empty code. PNGs of the page in both themes.
#include "settings/AddOnnFeaturesController.h"
#include "settings/SettingsFixture.h"
#include "shell/Pref.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "support/AskedTexts.h"
#include "support/RecordingPlatform.h"
#include "support/ui/DialogWindow.h"

#include <QComboBox>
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

class TestAddOns : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    RecordingScaleBridge *scale = nullptr;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<SettingsFixture>();
        scale = new RecordingScaleBridge();
        Get::put<ScaleBridge>(scale);
    }
    void cleanup() { f.reset(); }

    void switches_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("position");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("bridgeCalls");
        QTest::newRow("kitchen display") << 1 << "KOT_DISPLAY" << true << true << 0;
        QTest::newRow("scale") << 3 << "SCALE" << true << true << 0;
        QTest::newRow("table booking cancelled") << 4 << "TABLE_VISIBILITY" << true << false << 0;
        QTest::newRow("time sheet") << 5 << "TIME_SHEET_VISIBILITY" << true << true << 0;
        QTest::newRow("CAS barcode") << 9 << "CAS_BARCODE" << true << true << 0;
        QTest::newRow("A0 scale on starts it") << 10 << "A1Scale" << true << true << 1;
        QTest::newRow("A0 scale off sends nothing") << 10 << "A1Scale" << false << true << 0;
        QTest::newRow("A0 scale cancelled sends nothing") << 10 << "A1Scale" << true << false << 0;
    }
    void switches()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(bool, position);
        QFETCH(bool, confirm);
        QFETCH(int, bridgeCalls);
        runTask(Pref::setPrefBool(key, !position));
        AddOnnFeaturesController c;
        const QStringList before = Pref::getPreferenceValues();
        f->dialogs->answer<ValidateClickAsk>(confirm);
        QCOMPARE(runTask(c.toggle(row, position)), confirm);
        QCOMPARE(Pref::getPrefBool(key, !position), confirm ? position : !position);
        if (!confirm) QCOMPARE(Pref::getPreferenceValues(), before);
        QCOMPARE(messageOf(f->dialogs->askedOf<ValidateClickAsk>().front()), "Are you sure to change " + c.row(row)->label + " ?");
        QCOMPARE(scale->calls.size(), bridgeCalls);
        if (bridgeCalls) QCOMPARE(scale->calls.front().first, QString("startA0Scale"));
    }

    void freshValuesAndKdsType()
    {
        AddOnnFeaturesController c;
        for (const SettingsRow &r : c.rows())
            if (r.kind == SettingsRow::Kind::Switch) QVERIFY2(!c.isOn(r), qPrintable(r.key));
        QVERIFY(!c.customerDisplay());
        QCOMPARE(c.choice(*c.row(8)), QString("V0"));
        runTask(c.choose(8, "V3"));
        QCOMPARE(Pref::getPref("KDS_TYPE"), QString("V3"));
        runTask(c.choose(8, "V9"));
        QCOMPARE(Pref::getPref("KDS_TYPE"), QString("V3"));
        // The customer display switches without a question.
        runTask(c.setCustomerDisplay(true));
        QVERIFY(c.customerDisplay());
        QCOMPARE(f->dialogs->countOf<ValidateClickAsk>(), 0);
    }

    void displayCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");  // "<kept>": the earlier code stays
        QTest::newRow("digits") << "4021" << "4021";
        QTest::newRow("emptied") << "" << "";
        QTest::newRow("a reserved event name") << "connect" << "<kept>";
        QTest::newRow("a blank") << "40 21" << "<kept>";
        QTest::newRow("a sign") << "-4" << "<kept>";
    }
    void displayCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        runTask(Pref::setPref("CUS_DIS_ID", "77"));
        AddOnnFeaturesController c;
        const bool refused = stored == "<kept>";
        QCOMPARE(runTask(c.setDisplayCode(typed)), !refused);
        QCOMPARE(Pref::getPref("CUS_DIS_ID"), refused ? QString("77") : stored);
        QCOMPARE(c.displayCodeMessage(), refused ? QString("A display code is a number") : QString());
    }

    void picturesNeedACode()
    {
        AddOnnFeaturesController c;
        QCOMPARE(c.picturesFor(), std::nullopt);
        const auto toasts = f->dialogs->askedOf<ToastAsk>();
        QCOMPARE(toasts.size(), size_t(1));
        QCOMPARE(messageOf(toasts.front()), QString("Invalid customer id"));
        QCOMPARE(toasts.front().durationSeconds, 2);
        runTask(c.setDisplayCode("12"));
        QCOMPARE(c.picturesFor(), std::optional<QString>("12"));
    }

    void page_data() { addThemeRows(); }
    void page()
    {
        QFETCH(bool, dark);
        runTask(Pref::setPref("CUS_DIS_ID", "12"));
        DialogWindow w;
        w.setDark(dark);
        // From the hub's tile.
        spawn(w.nav()->pushNamed("/settings"), QStringLiteral("test"));
        QTRY_VERIFY(visible(w, "settings.tile.11"));
        QVERIFY(w.tap("settings.tile.11"));
        QTRY_COMPARE(w.nav()->currentRouteName(), QString("/AddOnnFeatures"));
        QTRY_VERIFY(visible(w, "addOns.row.10"));
        QCOMPARE(w.find<QLabel>("addOns.title.text")->text(), QString("Add Onn Features"));
        QStringList numbers;
        for (SearchWrapper *row : w.nav()->findChildren<SearchWrapper *>())
            if (row->isVisible()) numbers << row->objectName().section('.', -1);
        QCOMPARE(numbers, QStringList({"1", "3", "4", "5", "7", "8", "9", "10"}));
        QCOMPARE(w.find<QLineEdit>("addOns.row.7.field")->text(), QString("12"));
        QCOMPARE(w.find<QComboBox>("addOns.row.8.control")->currentText(), QString("V0"));
        // Without confirmation.
        QVERIFY(w.tap("addOns.row.7.control"));
        QTRY_COMPARE(Pref::getPrefBool("CUSTOMER_DISPLAY", false), true);
        auto *field = w.find<QLineEdit>("addOns.row.7.field");
        field->setFocus();
        QTest::keyClicks(field, "x");
        QTRY_VERIFY(visible(w, "addOns.row.7.message"));
        QCOMPARE(Pref::getPref("CUS_DIS_ID"), QString("12"));
        w.shoot(QString("add-ons-%1").arg(dark ? "dark" : "light"));
    }
};

QTEST_MAIN(TestAddOns)
#include "tst_add_ons.moc"
