#include "platform/Clock.h"
#include "support/TestBoxes.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "shell/Pref.h"
#include "state/GlobalStateController.h"
#include "tables/TableController.h"
#include "tables/ui/TableScreen.h"

#include "print/KitchenFixture.h"
#include "support/ui/Screenshots.h"

#include <QLabel>
#include <QTest>

// The plan's unprinted-ticket cards over a real print controller: the card's
// button sends the ticket's waiting lines to its kitchen printer.
class TestTableUnprintedUi : public QObject {
    Q_OBJECT
    std::unique_ptr<KitchenFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<KitchenFixture>();
        Timing::setScale(1e-4);
        runTask(Pref::setPrefBool("FIRST_LOGIN", false));
        TableController::registerIn();
        Get::put(new GlobalStateController());
    }
    void cleanup()
    {
        QTest::qWait(20);
        f.reset();
        Get::reset();
    }

    void theCardsFollowTheSetting_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void theCardsFollowTheSetting()
    {
        QFETCH(bool, setting);
        runTask(Pref::setPrefBool("UnprintedOrderListInTableScreen", setting));
        f->addKitchenPrinter("Grill;-;K", 1);
        f->addLine("1", 10);
        // Sent a while ago and still not in the kitchen.
        OrderObject line = *testBoxes(f->db).orders->query(OrderObject_::orderId.equals(QString("1"))).build().findFirst();
        line.updateAt = Clock::nowMs() - 10 * 60'000;
        testBoxes(f->db).orders->put(line);
        auto *state = Get::find<GlobalStateController>();
        runTask(state->CheckForUnprintedTickets());

        TableScreen plan;
        plan.resize(1280, 800);
        plan.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plan));
        QWidget *print = nullptr;
        if (!setting) {
            QTest::qWait(20);
            QVERIFY(!plan.findChild<QWidget *>("table.unprinted.K1.print"));
            return;
        }
        QTRY_VERIFY((print = plan.findChild<QWidget *>("table.unprinted.K1.print")));
        const QList<QLabel *> texts = plan.findChild<QWidget *>("table.unprinted.K1")->findChildren<QLabel *>();
        QVERIFY(std::any_of(texts.begin(), texts.end(), [](QLabel *l) { return l->text() == "#A12"; }));
        shoot(&plan, "table-plan-unprinted-card");
        QTest::mouseClick(print, Qt::LeftButton);
        f->waitQueueIdle();
        QTRY_COMPARE(f->fakes.tcp.size(), 1);
        QCOMPARE(f->fakes.tcp.first().target, QString("127.0.0.11"));
        QTRY_COMPARE(f->kotOf("1"), qint64(1));
    }
};

QTEST_MAIN(TestTableUnprintedUi)
#include "tst_table_unprinted_ui.moc"
