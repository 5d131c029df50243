// The receipt choice after a payment on the real window, by object name: the
// button sets, the cash-out line, "Close" blanking the customer display and
// answering false, "Print Receipt" running the caller's action, "Email
// Receipt" sending the ticket and staying open.
#include "PrintFixture.h"
#include "app/MainWindow.h"
#include "app/WidgetDialogHost.h"
#include "events/CentralState.h"
#include "events/EventController.h"
#include "platform/Spawn.h"
#include "print/ReceiptEmail.h"
#include "shell/Pref.h"
#include "shell/ui/NavigatorRoutes.h"
#include "state/GlobalStateController.h"
#include "support/ui/Screenshots.h"

#include <QAbstractButton>
#include <QLabel>

namespace {
// The LAN relay as the event controller sees it: records the customer-display frames.
class RecordingCentral : public CentralState {
public:
    QList<nlohmann::ordered_json> displayFrames;
    QCoro::Task<void> checkUpdate() override { co_return; }
    QCoro::Task<void> responsiveListner() override { co_return; }
    QCoro::Task<void> getTheme() override { co_return; }
    void emitSocketDataForSlaves(const QString &, nlohmann::ordered_json) override {}
    void emitCustomerDisplayLocal(nlohmann::ordered_json message) override { displayFrames << std::move(message); }
};

class RecordingEmail : public ReceiptEmail {
public:
    QStringList sent;
    QCoro::Task<void> sendEmail(TicketsObject ticket) override
    {
        sent << ticket.ticketId;
        co_return;
    }
};
}  // namespace

class TestPrintAlert : public QObject {
    Q_OBJECT
    std::unique_ptr<PrintFixture> f;
    std::unique_ptr<MainWindow> window;
    RecordingCentral *central = nullptr;
    RecordingEmail *email = nullptr;
    std::optional<bool> answer;
    int clicks = 0;

    QWidget *dialog() { return window->findChild<QWidget *>("dlg.printAlert"); }
    QAbstractButton *button(const QString &id) { return window->findChild<QAbstractButton *>("dlg.printAlert." + id); }

    void open(bool withClick, bool withTicket, std::optional<double> cashOut = std::nullopt)
    {
        std::optional<TicketsObject> ticket;
        if (withTicket) {
            ticket = TicketsObject();
            ticket->ticketId = "T9";
        }
        std::function<void()> click;
        if (withClick) click = [this] { ++clicks; };
        spawn([](TestPrintAlert *self, std::optional<TicketsObject> ticket, std::function<void()> click,
                  std::optional<double> cashOut) -> QCoro::Task<void> {
            const bool result = co_await self->f->print->printAlert(DisplayText("$12.30", 50, QColor(Qt::green)), cashOut,
                std::move(ticket), DisplayText("Change Due"), std::move(click));
            self->answer = result;
        }(this, ticket, click, cashOut),
            "test");
        QTRY_VERIFY(dialog());
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<PrintFixture>(new WidgetDialogHost());
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Get::put<WindowRoutes>(new NavigatorRoutes());
        central = static_cast<RecordingCentral *>(Get::put<CentralState>(new RecordingCentral()));
        email = static_cast<RecordingEmail *>(Get::putReplaceable<ReceiptEmail>(new RecordingEmail()));
        Get::put(new EventController());
        QCoro::waitFor(Pref::setPrefBool("LOCAL_SYNC", true));
        QCoro::waitFor(Pref::setPref("CUS_DIS_ID", "CD1"));
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        answer.reset();
        clicks = 0;
    }
    void cleanup()
    {
        window.reset();
        f.reset();
    }

    void buttonSets_data()
    {
        QTest::addColumn<bool>("withClick");
        QTest::addColumn<bool>("withTicket");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no action, ticket") << false << true << QStringList{"close"};
        QTest::newRow("no action, no ticket") << false << false << QStringList{"close"};
        QTest::newRow("action, no ticket") << true << false << QStringList{"print", "close"};
        QTest::newRow("action and ticket") << true << true << QStringList{"print", "email", "close"};
    }
    void buttonSets()
    {
        QFETCH(bool, withClick);
        QFETCH(bool, withTicket);
        QFETCH(QStringList, shown);
        open(withClick, withTicket);
        ::shoot(window.get(), "printAlert-" + QString(QTest::currentDataTag()).replace(", ", "-").replace(' ', '-'));
        QStringList present;
        int lastY = -1;
        for (const QString id : {"print", "email", "close"}) {
            QAbstractButton *b = button(id);
            if (!b) continue;
            present << id;
            QCOMPARE(b->size(), QSize(400, 50));
            QVERIFY(b->y() > lastY);  // one column, in this order
            lastY = b->y();
        }
        QCOMPARE(present, shown);
        QCOMPARE(button("close")->text(), QString("Close"));
        if (withClick) QCOMPARE(button("print")->text(), QString("Print Receipt"));
        QCOMPARE(window->findChild<QLabel *>("dlg.printAlert.title")->text(), QString("Change Due"));
        QVERIFY(!window->findChild<QLabel *>("dlg.printAlert.cashOut"));
    }

    void noEmailWithoutAMailSender()
    {
        QVERIFY(Get::remove<ReceiptEmail>());
        open(true, true);
        QVERIFY(button("print"));
        QVERIFY(!button("email"));
    }

    void cashOutAboveTheContent()
    {
        open(true, true, 20.0);
        ::shoot(window.get(), "printAlert-cashOut");
        auto *cashOut = window->findChild<QLabel *>("dlg.printAlert.cashOut");
        auto *content = window->findChild<QLabel *>("dlg.printAlert.content");
        QVERIFY(cashOut && content);
        QCOMPARE(cashOut->text(), QString("Cash Out $20.00"));
        QCOMPARE(content->text(), QString("$12.30"));
        QVERIFY(cashOut->y() + cashOut->height() <= content->y());
    }

    void closeBlanksTheDisplayAndAnswersFalse()
    {
        open(true, true);
        QTest::mouseClick(button("close"), Qt::LeftButton);
        QTRY_VERIFY(answer.has_value());
        QCOMPARE(*answer, false);
        QVERIFY(!dialog());
        QCOMPARE(central->displayFrames.size(), 1);
        QCOMPARE(central->displayFrames.first().dump(), std::string(R"({"orders":[],"display":"CD1"})"));
    }

    void printRunsTheActionAndEmailStaysOpen()
    {
        open(true, true);
        QTest::mouseClick(button("print"), Qt::LeftButton);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(button("email"), Qt::LeftButton);
        QTRY_COMPARE(email->sent, QStringList{"T9"});
        QTest::qWait(50);
        QVERIFY(dialog());
        QVERIFY(!answer.has_value());
        QVERIFY(central->displayFrames.isEmpty());
        QTest::mouseClick(button("close"), Qt::LeftButton);
        QTRY_VERIFY(answer.has_value());
    }
};

QTEST_MAIN(TestPrintAlert)
#include "tst_print_alert.moc"
