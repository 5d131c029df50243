// The shift options page: its rows, the confirmation before a change, the
// search, and the terminal picker against the fake back-end's terminals. The
// questions are answered from a script; the picker is tapped on screen.
// PNGs of the page and the picker when KOVRA_SCREENSHOTS is set.
#include "platform/ui/Navigator.h"
#include "print/PrintFixture.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/SearchWrapper.h"
#include "shifts/ShiftOptionsState.h"
#include "settings/ui/MultiSelectDialog.h"
#include "shifts/ui/ShiftOptions.h"
#include "support/FakeBackend.h"
#include "support/ui/DialogWindow.h"

#include <QLineEdit>
#include <QTest>

namespace {
QString skip() { return Pref::getPref(QStringLiteral("CASHUP_SKIP_TERMINALS"), QStringLiteral("<none>")); }

bool shown(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestShiftOptions : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DialogWindow> w;

    ShiftOptions *openPage()
    {
        auto *page = new ShiftOptions();
        spawn(w->nav()->push(page), QStringLiteral("test"));
        return page;
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serveTerminals(12, {{1, "Front Bar", std::nullopt}, {3, "Patio", std::nullopt}, {5, "Kiosk", std::nullopt}});
        Get::put<MultiSelectPrompt>(new MultiSelectDialogs());
        w = std::make_unique<DialogWindow>();
    }
    void cleanup()
    {
        w.reset();
        backend.reset();
        f.reset();
    }

    void changeNeedsConfirmation_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("shift option cancelled") << 2 << "SHIFT_OPTION" << false;
        QTest::newRow("shift option confirmed") << 2 << "SHIFT_OPTION" << true;
        QTest::newRow("print on start confirmed") << 3 << "PRINT_CASHUP_ON_START_SHIFT" << true;
    }
    void changeNeedsConfirmation()
    {
        QFETCH(int, row);
        QFETCH(QString, key);
        QFETCH(bool, confirm);
        ShiftOptionsState state;
        f->dialogs->answer<ValidateClickAsk>(confirm);
        QCOMPARE(runTask(state.toggle(row, true)), confirm);
        QCOMPARE(Pref::getPrefBool(key, false), confirm);
        QCOMPARE(f->dialogs->asked.back().message,
            QString("Are you sure to change %1 ?").arg(ShiftOptionsState::rows()[row - 1].title));
    }

    void pageAndPicker_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("after");
        QTest::newRow("empty setting, 3 and 5") << "" << QStringList{"3", "5"} << "ok" << "0,3,5";
        QTest::newRow("cancel keeps the list") << "3,5" << QStringList{"1"} << "cancel" << "3,5";
        QTest::newRow("switching one off") << "3,5" << QStringList{"3"} << "ok" << "5";
        QTest::newRow("an unknown id stays") << "9" << QStringList{"1"} << "ok" << "9,1";
    }
    void pageAndPicker()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, taps);
        QFETCH(QString, button);
        runTask(Pref::setPref("CASHUP_SKIP_TERMINALS", stored));
        ShiftOptions *page = openPage();
        QTRY_COMPARE(page->state()->terminals().size(), size_t(3));
        if (QTest::currentDataTag() == QByteArray("empty setting, 3 and 5")) w->shoot("shift-options");
        QVERIFY(w->tap("shiftOptions.row.4.control"));
        QTRY_VERIFY(shown(*w, "dlg.multiSelect.ok"));
        for (const QString &id : taps) QVERIFY(w->tap("dlg.multiSelect.row." + id));
        if (QTest::currentDataTag() == QByteArray("empty setting, 3 and 5")) w->shoot("shift-options-picker");
        QVERIFY(w->tap("dlg.multiSelect." + button));
        QTRY_VERIFY(!shown(*w, "dlg.multiSelect.ok"));
        QFETCH(QString, after);
        QTRY_COMPARE(skip(), after);
    }

    void tapBesideThePickerKeepsTheList()
    {
        runTask(Pref::setPref("CASHUP_SKIP_TERMINALS", "3,5"));
        ShiftOptions *page = openPage();
        QTRY_COMPARE(page->state()->terminals().size(), size_t(3));
        QVERIFY(w->tap("shiftOptions.row.4.control"));
        QTRY_VERIFY(shown(*w, "dlg.multiSelect.ok"));
        w->tapOutside();
        QTRY_VERIFY(!shown(*w, "dlg.multiSelect.ok"));
        QCOMPARE(skip(), QString("3,5"));
    }

    void searchAndTips()
    {
        ShiftOptions *page = openPage();
        QTRY_VERIFY(page->isVisible());
        w->find<QLineEdit>("shiftOptions.search")->setText("print");
        QTRY_VERIFY(!shown(*w, "shiftOptions.row.1"));
        for (int row = 1; row <= 6; ++row) QCOMPARE(shown(*w, QString("shiftOptions.row.%1").arg(row)), row == 3 || row == 6);
        w->shoot("shift-options-search");
        // Each row's tip, the fourth found whatever the case of its title.
        const QStringList tips{"Enable this to start and end shift from this terminal", "enable shift and cashup",
            "Auto print cashup on start shift data submission",
            "Enter the terminals which need not to be considered in shift starting",
            "Allows Sub Terminals To Enter Cashup On Start and End Shift", "Report Print on shift end"};
        for (int i = 0; i < 6; ++i) QCOMPARE(SearchWrapper::getToolTipData(ShiftOptionsState::rows()[i].title), tips[i]);
    }

    void noTerminalsLeavesThePickerEmpty()
    {
        backend->fail(FakeBackend::api("getallterminal"), FakeBackend::Failure::Status500);
        ShiftOptionsState state;
        runTask(state.loadTerminals());
        QVERIFY(state.terminals().empty());
    }
};

QTEST_MAIN(TestShiftOptions)
#include "tst_shift_options.moc"
