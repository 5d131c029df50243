// Counting a drawer on another terminal over the real socket.io server: this
// terminal's client beside a control client that speaks as the other
// terminal. The request the page sends, the answers it takes and the ones it
// refuses, the counted side's screens and answers, and the diagnosis answer.
#include "events/EventController.h"
#include "platform/Clock.h"
#include "print/BillFixture.h"
#include "shell/ChoiceAsks.h"
#include "shifts/CashUpSeams.h"
#include "shifts/CashUpStartState.h"
#include "shifts/CashUpState.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftExchangeHandlers.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using json = nlohmann::ordered_json;
const QDateTime kDay(QDate(2024, 5, 6), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m) { return kDay.addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }
QString cashUpPath() { return FakeBackend::api("add_cash_up"); }

struct RecordingScreens : CashCountScreens {
    std::vector<CashCountParams> opened;
    void openRemoteCount(CashCountParams params) override { opened.push_back(std::move(params)); }
};

// The events clients sent under `name`, each its arguments.
QList<json> sent(SocketIoControl &control, const QString &name)
{
    QList<json> out;
    for (const json &e : control.events())
        if (e.is_array() && !e.empty() && e[0] == name.toStdString()) out << e;
    return out;
}
}  // namespace

class TestCashUpExchange : public QObject {
    Q_OBJECT
    SocketIoPeer m_peer;
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SocketIoControl> control;
    EventController *events = nullptr;
    RecordingScreens *screens = nullptr;
    int doneCount = 0;

    CashCountParams endParams(qint64 terminal)
    {
        CashCountParams p;
        p.terminalId = terminal;
        p.terminalName = "Patio";
        p.cashUpType = "END_SHIFT";
        p.shiftStartUs = at(9, 0) * 1000;
        p.shiftEndUs = at(17, 0) * 1000;
        p.onDone = [this] { ++doneCount; };
        return p;
    }
    // The envelope terminal 3 would send for the page of endParams(3).
    json answerOf3()
    {
        CashCount::EndInputs in;
        in.counts[0] = "1";
        in.cashUpType = "END_SHIFT";
        in.startUs = at(9, 0) * 1000;
        in.endUs = at(17, 0) * 1000;
        in.terminalId = 3;
        in.terminalName = "Patio";
        in.staffId = "9";
        in.shiftId = 77;
        in.nowUs = at(17, 5) * 1000;
        return *CashCount::endEnvelope(in);
    }
    std::unique_ptr<CashUpState> requestingPage()
    {
        auto page = std::make_unique<CashUpState>(endParams(3));
        runTask(page->figuresReady());
        page->opened();
        return page;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { m_peer.stop(); }

    void init()
    {
        f = std::make_unique<BillFixture>(false);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serve(cashUpPath(), Json{{"status", true}});
        BillFixture::setText("HOST_EVENT_SERVER", m_peer.url().toString());
        BillFixture::setText("USER_ID", "12");
        BillFixture::setText("TERMINAL_ID", "4");
        BillFixture::setText("STAFF_ID", "1");
        BillFixture::setBool("CASHUP_FROM_SUB_TERMINALS", true);
        Get::put(new GlobalStateController());
        Get::put(new ShiftController());
        Get::put<ShiftExchanges>(new ShiftExchangeHandlers());
        screens = new RecordingScreens();
        Get::put<CashCountScreens>(screens);
        Clock::setFixedMs(at(17, 0));
        events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        control = std::make_unique<SocketIoControl>(m_peer.url());
        QVERIFY(control->waitConnected());
        QVERIFY(control->clearEvents());
        doneCount = 0;
    }
    void cleanup()
    {
        control.reset();
        Clock::reset();
        backend.reset();
        f.reset();
    }

    void requestAndSaidAnswer()
    {
        const auto page = requestingPage();
        QTRY_COMPARE(sent(*control, "12Cashup3").size(), 1);
        const json request = sent(*control, "12Cashup3").first()[1];
        QCOMPARE(QString::fromStdString(request.dump()),
            QString("{\"from\":3,\"cashUpType\":\"END_SHIFT\",\"ShiftStartedTime\":%1,\"shiftEntedTime\":%2,"
                    "\"terminalName\":\"Patio\",\"terminalID\":3}")
                .arg(at(9, 0) * 1000)
                .arg(at(17, 0) * 1000));
        QVERIFY(control->say("12CashupResponse3", answerOf3()));
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), 1);
        const Json uploaded = backend->requestsTo(cashUpPath()).first().json();
        QCOMPARE(uploaded["staff_id"].get<std::string>(), std::string("9"));
        QCOMPARE(uploaded["shift_id"].get<qint64>(), qint64(77));
        QTRY_COMPARE(doneCount, 1);
        QVERIFY(!events->socket().hasHandler("12CashupResponse3"));
    }

    void nullMovesOn()
    {
        const auto page = requestingPage();
        QVERIFY(control->say("12CashupResponse3"));
        QTRY_COMPARE(doneCount, 1);
        QTest::qWait(50);
        QVERIFY(backend->requestsTo(cashUpPath()).isEmpty());
    }

    void foreignAnswersChangeNothing_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("valueJson");
        QTest::newRow("other terminal") << "terminal_id" << "5";
        QTest::newRow("start type") << "cash_up_type" << "\"START_SHIFT\"";
        QTest::newRow("terminal as text") << "terminal_id" << "\"3\"";
    }
    void foreignAnswersChangeNothing()
    {
        QFETCH(QString, key);
        QFETCH(QString, valueJson);
        const auto page = requestingPage();
        json wrong = answerOf3();
        wrong[key.toStdString()] = json::parse(valueJson.toStdString());
        QVERIFY(control->say("12CashupResponse3", wrong));
        QVERIFY(control->say("12CashupResponse3", json{{"data", 1}}));
        QTest::qWait(150);
        QVERIFY(backend->requestsTo(cashUpPath()).isEmpty());
        QCOMPARE(doneCount, 0);
        // Still waiting: the right answer is taken.
        QVERIFY(control->say("12CashupResponse3", answerOf3()));
        QTRY_COMPARE(backend->requestsTo(cashUpPath()).size(), 1);
    }

    void answerAfterThePageFinished()
    {
        const auto page = requestingPage();
        page->nextTerminal();
        QCOMPARE(doneCount, 1);
        QVERIFY(control->say("12CashupResponse3", answerOf3()));
        QTest::qWait(150);
        QVERIFY(backend->requestsTo(cashUpPath()).isEmpty());
        QCOMPARE(doneCount, 1);
    }

    void countedSide()
    {
        // A request for terminal 3 opens nothing on terminal 4.
        QVERIFY(control->say("12Cashup4", json{{"from", 1}, {"cashUpType", "END_SHIFT"}, {"ShiftStartedTime", 1},
                                              {"shiftEntedTime", 2}, {"terminalName", "Patio"}, {"terminalID", 3}}));
        // A mistyped request opens nothing either.
        QVERIFY(control->say("12Cashup4", json{{"from", 1}, {"cashUpType", "END_SHIFT"}, {"ShiftStartedTime", "9:00"},
                                              {"shiftEntedTime", 2}, {"terminalName", "Bar"}, {"terminalID", 4}}));
        QVERIFY(control->say("12Cashup4", json{{"from", 1}, {"cashUpType", "START_SHIFT"},
                                              {"ShiftStartedTime", "May 6, 2024 9:00:00 AM"},
                                              {"terminalName", "Bar"}, {"terminalID", 4}}));
        QTRY_COMPARE(int(screens->opened.size()), 1);
        CashCountParams p = screens->opened.front();
        QVERIFY(p.remote);
        QCOMPARE(p.cashUpType, QString("START_SHIFT"));
        QCOMPARE(p.terminalId, qint64(4));
        QVERIFY(!p.note);

        CashUpStartState counted(p);
        QSignalSpy closed(&counted, &CashCountPage::closeRequested);
        counted.opened();
        counted.tapCount(0);
        counted.handleKey("1");
        f->dialogs->answer<ChoiceAsk>(1);
        runTask(counted.save());
        QCOMPARE(closed.size(), 1);
        QTRY_COMPARE(sent(*control, "12CashupResponse4").size(), 1);
        const json answer = sent(*control, "12CashupResponse4").first()[1];
        QCOMPARE(int(answer.size()), 2);
        QCOMPARE(answer["data"]["total_cost"].get<double>(), 100.0);
        QCOMPARE(answer["printVariable"]["terminal_name"].get<std::string>(), std::string("Bar"));
        QVERIFY(backend->requestsTo(cashUpPath()).isEmpty());

        // "Skip To Next Terminal" on a second request answers null.
        CashUpStartState skipped(p);
        skipped.opened();
        skipped.nextTerminal();
        QTRY_COMPARE(sent(*control, "12CashupResponse4").size(), 2);
        QCOMPARE(int(sent(*control, "12CashupResponse4")[1].size()), 1);
    }

    void diagnosisOfAnUnknownTicket()
    {
        QVERIFY(control->say("124DIAGANOSIS", json{{"type", "WHOLE_TICKET"}, {"ticket_id", "nope"}}));
        QTRY_COMPARE(sent(*control, "124DIAGANOSIS_RESPONSE").size(), 1);
        QCOMPARE(QString::fromStdString(sent(*control, "124DIAGANOSIS_RESPONSE").first()[1].dump()),
            QString("{\"tickets\":null,\"customer\":null,\"paymentRecordsByTicketId\":[],\"getOrders\":[]}"));
    }
};

QTEST_GUILESS_MAIN(TestCashUpExchange)
#include "tst_cash_up_exchange.moc"
