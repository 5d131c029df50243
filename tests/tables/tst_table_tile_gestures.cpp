#include "data/DatabaseController.h"
#include "support/TestBoxes.h"
#include "sales/TicketsObject.h"
#include "store/TableModelObject.h"
#include "tables/TableDrop.h"
#include "tables/ui/TicketTileBundle.h"

#include "app/WidgetDialogHost.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBox.h"
#include "shell/Pref.h"
#include "shell/ui/Page.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QDir>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

using Json = nlohmann::ordered_json;

// The tile's gestures clicked offscreen: tap, double tap, the long press that
// picks a table up and the drop on another tile or on itself.
class TestTableTileGestures : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<QWidget> window;
    QList<TicketTileBundle *> tiles;
    QStringList seen;  // "tap 1", "double 2", "drop 1 on 2"

    TableDataModel table(qint64 id, const QString &status = {})
    {
        TableDataModel m;
        m.table.id = id;
        m.table.name = QStringLiteral("T%1").arg(id);
        if (!status.isEmpty()) m.table.status = status;
        TicketsObject t;
        t.ticketId = QStringLiteral("K%1").arg(id);
        t.ticketStatus = "UNPAID";
        m.tickets << t;
        return m;
    }
    // Two tiles side by side, 200 x 200 each, with recording handlers.
    void showTiles(const QString &firstStatus = {})
    {
        window = std::make_unique<QWidget>();
        window->resize(500, 260);
        auto *row = new QHBoxLayout(window.get());
        tiles.clear();
        for (qint64 id : {1, 2}) {
            TicketTileBundle::Gestures g;
            g.onTap = [this](const TableDataModel &t) { seen << QStringLiteral("tap %1").arg(t.table.id); };
            g.onDoubleTap = [this](const TableDataModel &t) { seen << QStringLiteral("double %1").arg(t.table.id); };
            g.onDrop = [this](const TableDataModel &s, const TableDataModel &t) {
                seen << QStringLiteral("drop %1 on %2").arg(s.table.id).arg(t.table.id);
            };
            auto *tile = new TicketTileBundle(table(id, id == 1 ? firstStatus : QString()), TableState{}, true, g, window.get());
            tile->setFixedSize(200, 200);
            row->addWidget(tile);
            tiles << tile;
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QLabel *ghost() const { return window->findChild<QLabel *>("tableTile.drag"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(0.05);
        seen.clear();
    }
    void cleanup()
    {
        window.reset();
        QTest::qWait(10);
        Get::reset();
        env.reset();
        Timing::setScale(0);
    }

    void gestures_data()
    {
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("firstStatus");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("tap") << "tap" << "" << QStringList{"tap 1"};
        QTest::newRow("tap on an inactive table") << "tap" << "inactive" << QStringList{};
        QTest::newRow("double tap") << "double" << "" << QStringList{"double 1"};
        QTest::newRow("double tap on an inactive table") << "double" << "inactive" << QStringList{"double 1"};
        QTest::newRow("long press dropped on another tile") << "drop other" << "" << QStringList{"drop 1 on 2"};
        QTest::newRow("long press dropped on itself") << "drop self" << "" << QStringList{"drop 1 on 1"};
        QTest::newRow("inactive table dropped") << "drop other" << "inactive" << QStringList{"drop 1 on 2"};
        QTest::newRow("released beside the tiles") << "drop beside" << "" << QStringList{};
        QTest::newRow("press let go early is a tap") << "short press" << "" << QStringList{"tap 1"};
    }
    void gestures()
    {
        QFETCH(QString, gesture);
        QFETCH(QString, firstStatus);
        QFETCH(QStringList, expected);
        showTiles(firstStatus);
        TicketTileBundle *first = tiles[0];
        const int holdMs = Timing::scaled(TicketTileBundle::kLongPressMs);
        if (gesture == "tap") {
            QTest::mouseClick(first, Qt::LeftButton);
        } else if (gesture == "double") {
            QTest::mouseClick(first, Qt::LeftButton);
            QTest::mouseDClick(first, Qt::LeftButton);
        } else if (gesture == "short press") {
            QTest::mousePress(first, Qt::LeftButton);
            QTest::qWait(holdMs / 3);
            QTest::mouseRelease(first, Qt::LeftButton);
        } else {
            const QPoint grasp(50, 100);
            QTest::mousePress(first, Qt::LeftButton, {}, grasp);
            QTRY_VERIFY(ghost());
            // The copy: 150 x 150 with the grasped point under the finger; the tile at half opacity.
            QCOMPARE(ghost()->size(), QSize(150, 150));
            auto *dim = qobject_cast<QGraphicsOpacityEffect *>(first->graphicsEffect());
            QVERIFY(dim);
            QCOMPARE(dim->opacity(), 0.5);
            QWidget *over = gesture == "drop other" ? tiles[1] : first;
            const QPoint at = gesture == "drop beside" ? QPoint(495, 255) : QPoint(120, 80);
            QWidget *moveOn = gesture == "drop beside" ? window.get() : over;
            // The pressed tile holds the mouse: it receives the moves and the release.
            const QPoint inWindow = moveOn->mapTo(window.get(), at);
            const QPoint local = first->mapFrom(window.get(), inWindow);
            QTest::mouseMove(first, local);
            QCOMPARE(ghost()->pos(), inWindow - QPoint(37, 75));
            QTest::mouseRelease(first, Qt::LeftButton, {}, local);
            QVERIFY(!ghost());
            QVERIFY(!first->graphicsEffect());
        }
        QTest::qWait(Timing::scaled(QApplication::doubleClickInterval()) + 60);
        QCOMPARE(seen, expected);
    }

    // The copy as staff see it while they carry a table.
    void carriedTile()
    {
        showTiles();
        QTest::mousePress(tiles[0], Qt::LeftButton, {}, QPoint(100, 100));
        QTRY_VERIFY(ghost());
        const QPoint over = tiles[0]->mapFrom(window.get(), tiles[1]->mapTo(window.get(), QPoint(60, 60)));
        QTest::mouseMove(tiles[0], over);
        shoot(window.get(), "ticket-tile-dragged");
        QTest::mouseRelease(tiles[0], Qt::LeftButton, {}, over);
    }

    void holdTakesHalfASecond()
    {
        Timing::setScale(0);
        showTiles();
        QTest::mousePress(tiles[0], Qt::LeftButton);
        auto *hold = tiles[0]->findChild<QTimer *>("tableTile.1.hold");
        QVERIFY(hold && hold->isActive());
        QCOMPARE(hold->interval(), 500);
        QTest::mouseRelease(tiles[0], Qt::LeftButton);
        QVERIFY(!hold->isActive());
    }

    // The double tap's spinner goes by its own handle: an alert that came on
    // top while the request ran stays open.
    void spinnerClosesItselfOnly()
    {
        Get::put<DialogHost>(new WidgetDialogHost);
        auto *db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableModelObject t;
        t.name = "T1";
        t.status = "active";
        t.id = testBoxes(db).table->put(t);
        FakeBackend backend;
        runTask(backend.configureTerminal());
        Navigator nav;
        nav.resize(900, 600);
        nav.show();
        ::spawn(nav.push(new Page("table")), "test");
        QTest::qWait(5);
        const QString path = FakeBackend::api("table_edit_status");
        backend.answerWith(path, [](const FakeBackend::Request &) {
            ::spawn(AlertBox::showAlert(DisplayText("Table 4 is ready"), DisplayText("Ready")), "test alert");
            return FakeBackend::Reply{Json{{"status", true}}};
        });
        TableDataModel m;
        m.table = t;
        auto done = TableDrop::toggleActive(m);
        QTRY_VERIFY(nav.findChild<TouchButton *>("dlg.confirm.ok"));
        QTest::mouseClick(nav.findChild<TouchButton *>("dlg.confirm.ok"), Qt::LeftButton);
        QVERIFY(runTask(std::move(done)));
        QTRY_VERIFY(!nav.findChild<QWidget *>("dlg.loadingDialog"));
        QVERIFY(nav.isDialogOpen());
        QCOMPARE(nav.topRoute()->objectName(), QString("dlg.showAlert"));
        QCOMPARE(testBoxes(db).table->get(t.id)->status, std::optional<QString>("inactive"));
    }
};

QTEST_MAIN(TestTableTileGestures)
#include "tst_table_tile_gestures.moc"
