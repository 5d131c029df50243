#include "app/Kovra.h"
#include "app/Route.h"
#include "events/OrderReadyAlert.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "state/KovraController.h"
#include "tables/TicketCompleted.h"
#include "tables/ui/TicketCompletedAlert.h"

#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QLabel>
#include <QTest>

// The kitchen's order-ready messages as the till shows them.
class TestTicketCompletedAlert : public QObject {
    Q_OBJECT
    using Json = nlohmann::ordered_json;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;

    QList<TicketCompletedAlert *> alerts() const { return root->findChildren<TicketCompletedAlert *>("ticketCompleted"); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        root = std::make_unique<Kovra>();
        root->resize(1280, 800);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        Get::put<OrderReadyAlert>(new TicketCompletedAlerts);
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        Get::reset();
        env.reset();
    }

    void whatTheAlertSays_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("circle");
        QTest::addColumn<QString>("type");
        QTest::newRow("takeout without a table") << R"({"short_id": "A12", "type": "takeout"})"
                                                 << "Food is prepared for Order A12" << "Order Id" << "A12" << "TAKEOUT";
        QTest::newRow("a table") << R"({"short_id": "#7", "table_name": "T4", "type": "dining"})"
                                 << "Food is prepared for Order #7" << "Table" << "T4" << "DINING";
        QTest::newRow("a numeric short id") << R"({"short_id": 31, "type": "bar"})" << "Food is prepared for Order 31"
                                            << "Order Id" << "31" << "BAR";
        QTest::newRow("nothing known") << R"({})" << "Food is prepared for Order " << "Order Id" << "" << "";
        QTest::newRow("a table name that is no text") << R"({"short_id": "A1", "table_name": null, "type": 3})"
                                                      << "Food is prepared for Order A1" << "Order Id" << "A1" << "3";
    }
    void whatTheAlertSays()
    {
        QFETCH(QString, message);
        Get::find<OrderReadyAlert>()->orderReady(Json::parse(message.toStdString()));
        QTRY_COMPARE(alerts().size(), qsizetype(1));
        QTRY_VERIFY(alerts().front()->isVisible());
        QTEST(root->findChild<QLabel *>("ticketCompleted.title")->text(), "title");
        QTEST(root->findChild<QLabel *>("ticketCompleted.label")->text(), "label");
        QTEST(root->findChild<QWidget *>("ticketCompleted.circle")->accessibleName(), "circle");
        QTEST(root->findChild<QWidget *>("ticketCompleted.type")->accessibleName(), "type");
        if (QTest::currentDataTag() == QLatin1String("takeout without a table")) {
            QTest::qWait(30);
            shoot(root.get(), "ticket-completed-alert");
        }
    }

    void threeMessagesStackAndCloseOneByOne()
    {
        for (const char *id : {"A1", "A2", "A3"}) Get::find<OrderReadyAlert>()->orderReady(Json{{"short_id", id}, {"type", "dining"}});
        QTRY_COMPARE(alerts().size(), qsizetype(3));
        Navigator *nav = root->navigator();
        for (qsizetype left = 3; left > 0; --left) {
            auto *top = qobject_cast<TicketCompletedAlert *>(nav->topRoute());
            QVERIFY(top);
            auto *ack = top->findChild<QWidget *>("ticketCompleted.acknowledge");
            QTest::mouseClick(ack, Qt::LeftButton, {}, ack->rect().center());
            QTRY_COMPARE(alerts().size(), left - 1);
        }
    }
};

QTEST_MAIN(TestTicketCompletedAlert)
#include "tst_ticket_completed_alert.moc"
