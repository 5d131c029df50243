#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "app/WidgetDialogHost.h"
#include "data/DatabaseController.h"
#include "payment/PaymentAsks.h"
#include "payment/PaymentProviders.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/PaymentRecordObject.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "sync/SyncServiceAdapter.h"
#include "tables/TableController.h"
#include "tables/TableScreenController.h"
#include "tables/ui/TableScreen.h"

#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

// The real dialogs, but the fast-cash pad, which is not on this terminal yet, answers "20".
class PadScriptedHost : public DialogHost {
public:
    WidgetDialogHost real;
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        if (asking.is<FastCashAsk>()) co_return std::any(QStringLiteral("20"));
        co_return co_await real.open(std::move(asking));
    }
};

class ApprovingTerminal : public PaymentUtil {
public:
    QCoro::Task<PaymentStatus> triggerPayment(QString, QString, QString, QString, std::optional<double>, bool, bool, bool) override
    {
        co_return PaymentStatus::PAYMENT_SUCCESS;
    }
};

class CountingSyncScreen : public SyncProgressScreen {
public:
    int opened = 0;
    bool open(Sync *) override
    {
        ++opened;
        return true;
    }
};
}  // namespace

// The side menu and the app bar's indicator on screen, under the root window.
class TestTableMenuUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    DatabaseController *db = nullptr;
    CountingSyncScreen *syncScreen = nullptr;

    TableScreen *openPlan(QSize size)
    {
        root->resize(size);
        root->show();
        if (!QTest::qWaitForWindowExposed(root.get())) return nullptr;
        Get::find<RootNavigation>()->replace("/table");
        QCoreApplication::processEvents();
        return qobject_cast<TableScreen *>(root->navigator()->topRoute());
    }
    template <class W>
    W *find(const QString &name) const { return root->findChild<W *>(name); }
    void tap(const QString &name)
    {
        auto *w = find<QWidget>(name);
        QVERIFY2(w, qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        setBool("FIRST_LOGIN", false);
        setBool("AUTO_LOGOUT", false);
        runTask(Pref::setPref("USER_NAME", "Harbour Bistro"));
        runTask(Pref::setPref("IP", "127.0.0.1"));
        Get::put<DialogHost>(new PadScriptedHost);
        Get::put(new GlobalStateController());
        syncScreen = new CountingSyncScreen;
        Get::put<SyncProgressScreen>(syncScreen);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        TableGroupObject g;
        g.floorname = "Ground";
        const qint64 floor = testBoxes(db).tableGroup->put(g);
        for (const char *name : {"T1", "T2", "T3"}) {
            TableModelObject t;
            t.name = name;
            t.tablesgroupId = floor;
            testBoxes(db).table->put(t);
        }
        root = std::make_unique<Kovra>();
        root->setRouteTable(Route::route());
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        Get::reset();
        env.reset();
    }

    void theSideMenuOpensFromMoreAndCloses()
    {
        setBool("SCALE", true);
        setBool("CASH_OUT_ENABLED", true);
        Get::put<PaymentUtil>(new ApprovingTerminal);
        TableScreen *plan = openPlan(QSize(1280, 800));
        QVERIFY(plan);
        QTRY_VERIFY(find<QWidget>("table.bottom.6"));
        QVERIFY(!find<QWidget>("table.menu")->isVisible());
        tap("table.bottom.6");
        QTRY_VERIFY(find<QWidget>("table.menu")->isVisible());
        QTRY_VERIFY(find<QWidget>("table.menu.RestartScale"));
        QCOMPARE(find<QAbstractButton>("table.menu.CashOut")->text(), QString("Cash out"));
        QTest::qWait(30);
        shoot(root.get(), "table-side-menu");

        tap("table.menu.scrim");
        QTRY_VERIFY(!find<QWidget>("table.menu")->isVisible());
        tap("table.bottom.6");
        QTRY_VERIFY(find<QWidget>("table.menu.Sync") && find<QWidget>("table.menu.Sync")->isVisible());
        tap("table.menu.Sync");
        QTRY_COMPARE(syncScreen->opened, 1);
        QTRY_VERIFY(!find<QWidget>("table.menu")->isVisible());
    }

    // With every entry switched on the column is taller than the screen: the
    // last entry must still be reachable.
    void everyEntryIsReachableOnAShortScreen()
    {
        for (const char *key : {"SHIFT_OPTION", "CASH_OUT_ENABLED", "TABLE_VISIBILITY", "CASH_IN_VISIBILITY",
                 "TIME_SHEET_VISIBILITY", "SCALE"})
            setBool(key, true);
        Get::put<PaymentUtil>(new ApprovingTerminal);
        TableScreen *plan = openPlan(QSize(1280, 800));
        QVERIFY(plan);
        QTRY_VERIFY(find<QWidget>("table.bottom.6"));
        tap("table.bottom.6");
        QTRY_VERIFY(find<QWidget>("table.menu")->isVisible());
        QTRY_VERIFY(find<QWidget>("table.menu.RestartScale"));
        auto *menu = find<QWidget>("table.menu");
        auto *scroll = find<QScrollArea>("table.menu.scroll");
        QVERIFY(scroll);
        QWidget *last = find<QWidget>("table.menu.RestartScale");
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->ensureWidgetVisible(last);
        QVERIFY(last->mapTo(menu, QPoint(0, last->height())).y() <= menu->height());
        tap("table.menu.RestartScale");
        QTRY_VERIFY(!find<QWidget>("table.menu")->isVisible());
    }

    void theNoTableViewOpensTheMenuFromOptions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("landscape") << QSize(1280, 800);
        QTest::newRow("portrait") << QSize(800, 1280);
    }
    void theNoTableViewOpensTheMenuFromOptions()
    {
        QFETCH(QSize, size);
        setBool("ENABLE_TABLE", false);
        QVERIFY(openPlan(size));
        QTRY_VERIFY(find<QWidget>("table.options"));
        tap("table.options");
        QTRY_VERIFY(find<QWidget>("table.menu")->isVisible());
    }

    void thePendingOrdersIndicatorFollowsTheCount()
    {
        QVERIFY(openPlan(QSize(1280, 800)));
        auto *state = Get::find<GlobalStateController>();
        QTRY_VERIFY(find<QWidget>("table.pendingOrders"));
        QVERIFY(!find<QWidget>("table.pendingOrders")->isVisible());
        state->setPendingOrderCount(3);
        QTRY_VERIFY(find<QWidget>("table.pendingOrders")->isVisible());
        QCOMPARE(find<QLabel>("table.pendingOrders.badge")->text(), QString("3"));
        QTest::qWait(30);
        shoot(root.get(), "table-pending-orders");
        state->setPendingOrderCount(0);
        QTRY_VERIFY(!find<QWidget>("table.pendingOrders")->isVisible());
    }

    void aCashOutShowsItsOutcomeAndRecordsAfterIt()
    {
        setBool("CASH_OUT_ENABLED", true);
        Get::put<PaymentUtil>(new ApprovingTerminal);
        QVERIFY(openPlan(QSize(1280, 800)));
        QTRY_VERIFY(find<QWidget>("table.bottom.6"));
        tap("table.bottom.6");
        QTRY_VERIFY(find<QWidget>("table.menu.CashOut") && find<QWidget>("table.menu.CashOut")->isVisible());
        tap("table.menu.CashOut");
        QTRY_VERIFY(find<QWidget>("dlg.paymentStatus"));
        QCOMPARE(find<QLabel>("dlg.paymentStatus.message")->text(), QString("Payment Successful"));
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(0));
        QTest::qWait(30);
        shoot(root.get(), "table-cash-out-approved");
        tap("dlg.paymentStatus.ok");
        QTRY_COMPARE(testBoxes(db).paymentRecord->count(), qint64(1));
        QCOMPARE(testBoxes(db).paymentRecord->getAll().front().cashOut, std::optional<double>(20));
    }
};

QTEST_MAIN(TestTableMenuUi)
#include "tst_table_menu_ui.moc"
