#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "settings/ui/DineInTableTakeAway.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "state/GlobalStateController.h"
#include "tables/DineInTableTakeAwayController.h"

#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The table-plan settings page on screen, over a fresh settings file.
class TestTableSettingsPage : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Navigator> nav;
    ScriptedDialogHost *dialogs = nullptr;
    GlobalStateController *state = nullptr;

    DineInTableTakeAway *openPage()
    {
        auto *page = new DineInTableTakeAway;
        ::spawn(nav->push(page), "test.page");
        QCoreApplication::processEvents();
        return page;
    }
    template <class W>
    W *find(const QString &name) const { return nav->findChild<W *>(name); }
    SettingsSwitch *toggle(int row) const { return find<SettingsSwitch>(QString("dineInTable.row.%1.control").arg(row)); }
    QList<int> visibleRows() const
    {
        QList<int> out;
        for (int row = 1; row <= 11; ++row)
            if (!find<QWidget>(QString("dineInTable.row.%1").arg(row))->isHidden()) out << row;
        return out;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        dialogs = new ScriptedDialogHost;
        Get::put<DialogHost>(dialogs);
        state = Get::put(new GlobalStateController());
        nav = std::make_unique<Navigator>();
        nav->resize(1280, 800);
        nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(nav.get()));
    }
    void cleanup()
    {
        QTest::qWait(20);
        nav.reset();
        Get::reset();
        env.reset();
    }

    void aFreshTerminalAsStaffSeeIt_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void aFreshTerminalAsStaffSeeIt()
    {
        QFETCH(bool, dark);
        runTask(state->setTheme(dark));
        openPage();
        QTRY_VERIFY(toggle(2));
        QList<bool> on;
        for (int row = 2; row <= 11; ++row) on << toggle(row)->isOn();
        QCOMPARE(on, (QList<bool>{false, false, false, false, true, true, false, false, false, false}));
        QCOMPARE(find<QComboBox>("dineInTable.row.1.control")->currentText(), QString("auto"));
        QCOMPARE(visibleRows().size(), qsizetype(11));
        QVERIFY(find<SearchWrapper>("dineInTable.row.3")->infoShown());
        QTest::qWait(30);
        shoot(nav.get(), QString("table-settings-page-%1").arg(dark ? "dark" : "light"));
    }

    void aSwitchIsStoredOnlyWhenConfirmed_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("table layout disabled") << 2 << std::optional<bool>(true) << "ENABLE_TABLE" << QVariant(false);
        // Row 6 starts on (pickup off): switched off, pickup is enabled.
        QTest::newRow("pickup switched off") << 6 << std::optional<bool>(true) << "ENABLE_PICKUP" << QVariant(true);
        QTest::newRow("tables from the order screen off") << 7 << std::optional<bool>(true) << "alt_table_option" << QVariant(false);
        QTest::newRow("floor names on") << 11 << std::optional<bool>(true) << "ShowFloorButtons" << QVariant(true);
        QTest::newRow("cancelled") << 2 << std::optional<bool>(false) << "ENABLE_TABLE" << QVariant();
        QTest::newRow("dismissed") << 10 << std::optional<bool>() << "DynamicTableView" << QVariant();
    }
    void aSwitchIsStoredOnlyWhenConfirmed()
    {
        QFETCH(int, row);
        QFETCH(std::optional<bool>, answer);
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        openPage();
        QTRY_VERIFY(toggle(row));
        const bool before = toggle(row)->isOn();
        if (answer) dialogs->answer<ValidateClickAsk>(*answer);
        QTest::mouseClick(toggle(row), Qt::LeftButton);
        QTRY_COMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(dialogs->asked[0].is<ValidateClickAsk>());
        QCOMPARE(dialogs->asked[0].message,
            "Are you sure to change " + DineInTableTakeAwayController::rows().at(row - 1).title + " ?");
        QTest::qWait(20);
        if (stored.isValid()) {
            QCOMPARE(Pref::getPrefBool(key, !stored.toBool()), stored.toBool());
            QTRY_COMPARE(toggle(row)->isOn(), !before);
        } else {
            QVERIFY(!Pref::getPrefJson(key).has_value());
            QCOMPARE(toggle(row)->isOn(), before);
        }
    }

    void theColumnsAreStoredWithoutAQuestion()
    {
        openPage();
        auto *columns = find<QComboBox>("dineInTable.row.1.control");
        QTRY_VERIFY(columns);
        columns->setCurrentIndex(4);
        emit columns->textActivated(columns->currentText());
        QTRY_COMPARE(Pref::getPref("TABLE_COLUMNS"), QString("4"));
        QVERIFY(dialogs->asked.empty());
    }

    void thePendingSearchFiltersOnceAndIsCleared()
    {
        state->setSettingsSearchText("Floor");
        openPage();
        QTRY_COMPARE(visibleRows(), QList<int>{11});
        QCOMPARE(find<QLineEdit>("dineInTable.search")->text(), QString("Floor"));
        QCOMPARE(state->settingsSearchText(), QString());
        // Typing filters as well, ignoring case.
        find<QLineEdit>("dineInTable.search")->setText("disable");
        QTRY_COMPARE(visibleRows(), (QList<int>{2, 3, 4, 5, 6}));
        // The next page opens unfiltered.
        nav->pop();
        openPage();
        QTest::qWait(20);
        QCOMPARE(nav->findChildren<DineInTableTakeAway *>().last()->controller()->searchText(), QString());
    }

    void theRowWrapper_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("no text") << "Dynamic Table View" << "" << true;
        QTest::newRow("other case") << "Dynamic Table View" << "TABLE v" << true;
        QTest::newRow("not trimmed") << "Dynamic Table View" << " view " << false;
        QTest::newRow("absent") << "Dynamic Table View" << "floor" << false;
    }
    void theRowWrapper()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, shown);
        SearchWrapper row(new QWidget, text, title, false, 3);
        QCOMPARE(!row.isHidden(), shown);
        QVERIFY(row.infoShown());
        SearchWrapper customerDisplay(new QWidget, QString(), "Enable Customer Side Display", false, 4);
        QVERIFY(!customerDisplay.infoShown());
    }
};

QTEST_MAIN(TestTableSettingsPage)
#include "tst_table_settings_page.moc"
