#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/TableScreenController.h"
#include "tables/ui/TableBottomBar.h"
#include "tables/ui/TableScreen.h"

#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include "till/ui/ProductScreen.h"

#include <QPainter>
#include <QTest>

namespace {
void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

// A floor plan drawn as a picture: pale boards with a darker border.
QByteArray floorPicture()
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor(0xD7, 0xC4, 0xA3));
    QPainter p(&image);
    p.setPen(QPen(QColor(0xA6, 0x8A, 0x64), 3));
    for (int x = 0; x < 640; x += 64) p.drawLine(x, 0, x, 400);
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 16));
    p.drawRect(image.rect().adjusted(8, 8, -8, -8));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

// The plan on screen, under the root window and its real route table.
class TestTableScreenUi : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    std::unique_ptr<FakeBackend> server;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    qint64 ground = 0;
    qint64 terrace = 0;
    qint64 freeTable = 0;
    qint64 busyTable = 0;

    qint64 addTable(qint64 floor, const QString &name, qint64 seats)
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        t.totalSeatCount = seats;
        return testBoxes(db).table->put(t);
    }
    void addTicket(qint64 table, const QString &id, qint64 guest, double subtotal)
    {
        TicketsObject t;
        t.ticketId = id;
        t.tableId = table;
        t.guest = guest;
        t.subtotal = subtotal;
        t.ticketStatus = "UNPAID";
        t.ticketType = "dining";
        t.createAt = QDateTime::currentMSecsSinceEpoch() - 754'000;
        testBoxes(db).tickets->put(t);
    }
    void fillStore(bool withBackground)
    {
        runTask(Pref::setPref("USER_NAME", "Harbour Bistro"));
        runTask(Pref::setPref("termoinal_name", "Front till"));
        TableGroupObject g;
        g.floorname = "Ground";
        if (withBackground) g.image_background = server->baseUrl() + "/floor.png";
        ground = testBoxes(db).tableGroup->put(g);
        TableGroupObject t;
        t.floorname = "Terrace";
        terrace = testBoxes(db).tableGroup->put(t);
        freeTable = addTable(ground, "T1", 4);
        busyTable = addTable(ground, "T2", 2);
        addTable(ground, "T3", 6);
        addTable(ground, "T4", 4);
        addTable(terrace, "Patio", 8);
        addTicket(busyTable, "A1", 2, 24.5);
    }
    TableScreen *openPlan(QSize size)
    {
        root->resize(size);
        root->show();
        if (!QTest::qWaitForWindowExposed(root.get())) return nullptr;
        Get::find<RootNavigation>()->replace("/table");
        QCoreApplication::processEvents();
        auto *plan = qobject_cast<TableScreen *>(root->navigator()->topRoute());
        if (plan) Get::putReplaceable<AppExit>(new RecordingExit([this](int code) { exits << code; }));
        return plan;
    }
    template <class W>
    W *find(const QString &name) const { return root->findChild<W *>(name); }
    QList<int> exits;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        setBool("FIRST_LOGIN", false);
        setBool("AUTO_LOGOUT", false);
        dialogs = new ScriptedDialogHost;
        Get::put<DialogHost>(dialogs);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        server = std::make_unique<FakeBackend>();
        server->serveRaw("/floor.png", floorPicture(), "image/png");
        root = std::make_unique<Kovra>();
        // The orders screen stays unregistered: the navigator's mark tells what it was opened with.
        RouteTable routes = Route::route();
        routes.erase(QStringLiteral("/unpaid"));
        root->setRouteTable(routes);
        exits.clear();
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        server.reset();
        Get::reset();
        env.reset();
    }

    void theStartUpHandsOverToThePlan()
    {
        // What the home screen does after the PIN for the table-service flavour.
        root->show();
        Get::find<RootNavigation>()->replace("/table");
        QCOMPARE(root->navigator()->currentRouteName(), QString("/table"));
        QVERIFY(qobject_cast<TableScreen *>(root->navigator()->topRoute()));
        QCOMPARE(root->navigator()->lastMissingRoute().name, QString());
    }

    void thePlanAsStaffSeeIt_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("view");
        for (const auto &[shape, size] : {std::pair{"landscape", QSize(1280, 800)}, std::pair{"portrait", QSize(800, 1280)}}) {
            QTest::newRow(qPrintable(QString("%1, floor with picture").arg(shape))) << size << "background";
            QTest::newRow(qPrintable(QString("%1, floor").arg(shape))) << size << "floor";
            QTest::newRow(qPrintable(QString("%1, no floor").arg(shape))) << size << "none";
            QTest::newRow(qPrintable(QString("%1, no tables").arg(shape))) << size << "noTable";
        }
    }
    void thePlanAsStaffSeeIt()
    {
        QFETCH(QSize, size);
        QFETCH(QString, view);
        if (view != "none") fillStore(view == "background");
        if (view == "background") Timing::setScale(1);  // the picture's fetch keeps its real time-out
        if (view == "noTable") {
            setBool("ENABLE_TABLE", false);
            setBool("ENABLE_PICKUP", true);
            setBool("alt_table_option", true);
        }
        TableScreen *plan = openPlan(size);
        QVERIFY(plan);
        const bool landscape = size.width() > size.height();
        if (view == "noTable") {
            QTRY_VERIFY(find<QWidget>("table.tile.orders"));
            QCOMPARE(find<QLabel>("table.tile.orders.badge")->text(), QString("1"));
            QCOMPARE(find<QWidget>("table.tile.PICKUP") != nullptr, landscape);
            QVERIFY(find<QWidget>("table.tile.dining"));
            QVERIFY(!find<QWidget>("table.bottom")->isVisible());
        } else if (view == "none") {
            QTRY_VERIFY(find<QLabel>("table.noFloor")->isVisible());
            QCOMPARE(find<QWidget>("table.bottom.0")->property("text").toString(), landscape ? QString("floor") : QString());
        } else {
            QTRY_VERIFY(find<QWidget>(QString("tableTile.%1").arg(busyTable)));
            QVERIFY(!find<QLabel>("table.noFloor")->isVisible());
            if (view == "background") QTRY_VERIFY(!plan->controller()->background().isEmpty());
        }
        QCOMPARE(find<QWidget>("table.logo")->isVisible(), landscape);
        QTest::qWait(30);
        shoot(root.get(), QString("table-plan-%1").arg(QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-')));
    }

    void aTapOnAFreeTableOpensTheTill()
    {
        fillStore(false);
        QVERIFY(openPlan(QSize(1280, 800)));
        QWidget *tile = nullptr;
        QTRY_VERIFY((tile = find<QWidget>(QString("tableTile.%1").arg(freeTable))));
        QTRY_VERIFY(tile->isVisible());
        QTest::mouseClick(tile, Qt::LeftButton);
        QTRY_COMPARE(root->navigator()->currentRouteName(), QString("/ProductScreen"));
        auto *till = qobject_cast<ProductScreen *>(root->navigator()->topRoute());
        QVERIFY(till);
        QCOMPARE(till->state()->arguments.table, std::optional<qint64>(freeTable));
        QCOMPARE(till->state()->arguments.guest, std::optional<qint64>(1));
        QCOMPARE(till->state()->arguments.type, QString("dining"));
    }

    void theBottomBarOpensItsScreens_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("orderType");
        QTest::newRow("Delivery") << 1 << "/ProductScreen" << "delivery";
        QTest::newRow("Take Away") << 2 << "/ProductScreen" << "takeout";
        QTest::newRow("Bar") << 3 << "/ProductScreen" << "bar";
        QTest::newRow("Orders") << 4 << "/unpaid" << "";
    }
    void theBottomBarOpensItsScreens()
    {
        QFETCH(int, code);
        QFETCH(QString, orderType);
        fillStore(false);
        QVERIFY(openPlan(QSize(1280, 800)));
        QWidget *button = nullptr;
        QTRY_VERIFY((button = find<QWidget>(QString("table.bottom.%1").arg(code))));
        QVERIFY(find<QWidget>("table.bottom.6"));  // "More" opens the side menu
        QVERIFY(!find<QWidget>("table.bottom.5"));
        QFETCH(QString, route);
        QTest::mouseClick(button, Qt::LeftButton);
        if (route == "/ProductScreen") {
            QTRY_COMPARE(root->navigator()->currentRouteName(), route);
            auto *till = qobject_cast<ProductScreen *>(root->navigator()->topRoute());
            QVERIFY(till);
            QCOMPARE(till->state()->arguments.type, orderType);
            return;
        }
        QTRY_VERIFY(!root->navigator()->lastMissingRoute().name.isEmpty());
        QCOMPARE(root->navigator()->lastMissingRoute().name, route);
        QCOMPARE(root->navigator()->lastMissingRoute().arguments.value("orderType").toString(), orderType);
    }

    void theFloorEntryChoosesAFloor()
    {
        fillStore(false);
        TableScreen *plan = openPlan(QSize(1280, 800));
        QVERIFY(plan);
        QWidget *floorButton = nullptr;
        QTRY_VERIFY((floorButton = find<QWidget>("table.bottom.0")));
        QCOMPARE(floorButton->property("text").toString(), QString("Ground"));
        QTest::mouseClick(floorButton, Qt::LeftButton);
        QWidget *row = nullptr;
        QTRY_VERIFY((row = find<QWidget>(QString("selectTableGroup.floor.%1").arg(terrace))));
        shoot(root.get(), "table-plan-floor-chooser");
        QTest::mouseClick(row, Qt::LeftButton);
        QTRY_COMPARE(find<QWidget>("table.bottom.0")->property("text").toString(), QString("Terrace"));
        QTRY_COMPARE(Get::find<TableController>()->groupId(), std::optional<qint64>(terrace));
        QCOMPARE(Pref::getPref("LAST_SELECTED_TABLE"), QString::number(terrace));
    }

    void twoBackPressesCloseTheTerminal()
    {
        fillStore(false);
        TableScreen *plan = openPlan(QSize(1280, 800));
        QVERIFY(plan);
        plan->setFocus();
        QTest::keyClick(plan, Qt::Key_Escape);
        QVERIFY(exits.isEmpty());
        QTest::keyClick(plan, Qt::Key_Escape);
        QCOMPARE(exits, QList<int>{0});
    }
};

QTEST_MAIN(TestTableScreenUi)
#include "tst_table_screen_ui.moc"
