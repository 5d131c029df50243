// The shift's read, start and end against the fake back-end and the real
// socket.io server, with a control client speaking as the other terminal.
// The screens are scripted; the drawer is seen in the store's drawer log.
#include "events/EventController.h"
#include "data/PeopleStore.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "print/BillFixture.h"
#include "shell/AlertBoxAsks.h"
#include "shell/ChoiceAsks.h"
#include "shifts/ShiftController.h"
#include "shifts/ShiftExchangeHandlers.h"
#include "shifts/ShiftSeams.h"
#include "shifts/ShiftTexts.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/SocketIoPeer.h"

#include <QSignalSpy>
#include <QTest>
#include <deque>

namespace {
using json = nlohmann::ordered_json;
const QDateTime kDay(QDate(2026, 12, 14), QTime(0, 0), Qt::LocalTime);
qint64 at(int h, int m, int dayOffset = 0) { return kDay.addDays(dayOffset).addSecs(h * 3600 + m * 60).toMSecsSinceEpoch(); }
QString getPath() { return FakeBackend::api("get_shop_checkout"); }
QString postPath() { return FakeBackend::api("create_shop_checkout"); }

struct Pager {
    ShiftType type;
    qint64 startUs;
    qint64 endUs;
};

struct ScriptedShiftScreens : ShiftScreens {
    int panelOpens = 0;
    int releases = 0;
    std::vector<Pager> pagers;
    bool endPagerFinishes = true;
    std::deque<QVariant> clockoutAnswers;
    std::vector<std::vector<AttendanceObject>> clockoutAsked;
    std::vector<QDateTime> clockoutDays;
    std::deque<std::optional<bool>> voidAnswers;
    int voidAsked = 0;

    void openPanel() override { ++panelOpens; }
    void releasePanel() override { ++releases; }
    QCoro::Task<bool> terminalCashUp(ShiftType type, qint64 s, qint64 e) override
    {
        pagers.push_back({type, s, e});
        co_return type == ShiftType::START || endPagerFinishes;
    }
    QCoro::Task<QVariant> forceClockout(std::vector<AttendanceObject> open, QDateTime day) override
    {
        clockoutAsked.push_back(std::move(open));
        clockoutDays.push_back(day);
        QVariant a;
        if (!clockoutAnswers.empty()) {
            a = clockoutAnswers.front();
            clockoutAnswers.pop_front();
        }
        co_return a;
    }
    QCoro::Task<std::optional<bool>> voidUnpaid() override
    {
        ++voidAsked;
        std::optional<bool> a;
        if (!voidAnswers.empty()) {
            a = voidAnswers.front();
            voidAnswers.pop_front();
        }
        co_return a;
    }
};

QList<json> sent(SocketIoControl &control, const QString &name)
{
    QList<json> out;
    for (const json &e : control.events())
        if (e.is_array() && !e.empty() && e[0] == name.toStdString()) out << e;
    return out;
}

Json shiftAnswer(std::optional<qint64> id, qint64 startUs, std::optional<qint64> endUs)
{
    if (!id) return Json{{"status", true}, {"data", nullptr}};
    Json data{{"id", *id}, {"start_shift", startUs}, {"end_shift", nullptr}};
    if (endUs) data["end_shift"] = *endUs;
    return Json{{"status", true}, {"data", data}};
}
}  // namespace

class TestShiftLifecycle : public QObject {
    Q_OBJECT
    SocketIoPeer m_peer;
    std::unique_ptr<BillFixture> f;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SocketIoControl> control;
    ShiftController *shift = nullptr;
    ScriptedShiftScreens *screens = nullptr;
    EventController *events = nullptr;

    // The back-end as it keeps one shift: a start opens it with id 17, an end closes it.
    Json backendShift = shiftAnswer(std::nullopt, 0, std::nullopt);
    void keepShiftOnBackend()
    {
        backend->answerWith(getPath(), [this](const FakeBackend::Request &) { return FakeBackend::Reply{backendShift}; });
        backend->answerWith(postPath(), [this](const FakeBackend::Request &r) {
            const Json body = r.json();
            if (body.contains("end_shift"))
                backendShift = shiftAnswer(body["id"].get<qint64>(), body["start_shift"].get<qint64>(),
                    body["end_shift"].get<qint64>());
            else
                backendShift = shiftAnswer(17, body["start_shift"].get<qint64>(), std::nullopt);
            return FakeBackend::Reply{Json{{"status", true}, {"data", {{"id", 17}}}}};
        });
    }
    qint64 drawerOpenings() { return testBoxes(f->db).drawer->count(); }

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
        BillFixture::setText("HOST_EVENT_SERVER", m_peer.url().toString());
        BillFixture::setText("USER_ID", "12");
        BillFixture::setText("TERMINAL_ID", "4");
        BillFixture::setBool("SHIFT_OPTION", true);
        BillFixture::setBool("MARK_AS_MAIN_TERMINAL", true);
        Get::put(new GlobalStateController());
        shift = Get::put(new ShiftController());
        Get::put<ShiftExchanges>(new ShiftExchangeHandlers());
        screens = new ScriptedShiftScreens();
        Get::put<ShiftScreens>(screens);
        Clock::setFixedMs(at(9, 0));
        events = EventController::registerInLocator();
        events->startListing();
        QTRY_VERIFY_WITH_TIMEOUT(events->socket().isConnected(), 10000);
        control = std::make_unique<SocketIoControl>(m_peer.url());
        QVERIFY(control->waitConnected());
        QVERIFY(control->clearEvents());
        backendShift = shiftAnswer(std::nullopt, 0, std::nullopt);
    }
    void cleanup()
    {
        control.reset();
        Clock::reset();
        backend.reset();
        f.reset();
    }

    void optionOffAsksNothing()
    {
        BillFixture::setBool("SHIFT_OPTION", false);
        backend->serve(getPath(), shiftAnswer(std::nullopt, 0, std::nullopt));
        runTask(shift->checkShiftStatus());
        QVERIFY(backend->requestsTo(getPath()).isEmpty());
        QCOMPARE(screens->panelOpens, 0);
    }

    void readsTheShift_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ignore");
        QTest::addColumn<bool>("running");
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("panels");
        // Before each read: start 5, end 6, id 3, not running.
        QTest::newRow("data null") << R"({"data":null})" << false << false << qint64(5) << qint64(6) << qint64(3) << 1;
        QTest::newRow("no data") << R"({"status":true})" << false << false << qint64(5) << qint64(6) << qint64(3) << 1;
        QTest::newRow("open 17") << R"({"data":{"id":17,"start_shift":900,"end_shift":null}})" << false << true
                                 << qint64(900) << qint64(6) << qint64(17) << 0;
        QTest::newRow("ended") << R"({"data":{"id":17,"start_shift":900,"end_shift":950}})" << false << false
                               << qint64(900) << qint64(950) << qint64(3) << 1;
        QTest::newRow("ended, ignored") << R"({"data":{"id":17,"start_shift":900,"end_shift":950}})" << true << false
                                        << qint64(900) << qint64(950) << qint64(3) << 0;
        // A read that fails keeps everything and opens nothing.
        QTest::newRow("id as text") << R"({"data":{"id":"17","start_shift":900,"end_shift":null}})" << false << false
                                    << qint64(5) << qint64(6) << qint64(3) << 0;
        QTest::newRow("start as real") << R"({"data":{"id":17,"start_shift":9.5,"end_shift":null}})" << false
                                       << false << qint64(5) << qint64(6) << qint64(3) << 0;
        QTest::newRow("end missing") << R"({"data":{"id":17,"start_shift":900}})" << false << false << qint64(5)
                                     << qint64(6) << qint64(3) << 0;
        QTest::newRow("data a list") << R"({"data":[]})" << false << false << qint64(5) << qint64(6) << qint64(3) << 0;
        QTest::newRow("not an object") << R"([1])" << false << false << qint64(5) << qint64(6) << qint64(3) << 0;
    }
    void readsTheShift()
    {
        QFETCH(QString, answer);
        QFETCH(bool, ignore);
        shift->setShiftStart(5);
        shift->setShiftEnd(6);
        shift->setShiftId(3);
        backend->serve(getPath(), Json::parse(answer.toStdString()));
        runTask(shift->checkShiftStatus(false, ignore));
        QTEST(shift->shiftRunning(), "running");
        QTEST(*shift->shiftStart(), "start");
        QTEST(*shift->shiftEnd(), "end");
        QTEST(*shift->shiftId(), "id");
        QTEST(screens->panelOpens, "panels");
        QVERIFY(!shift->loading());
    }

    void failedReadKeepsState()
    {
        backend->fail(getPath(), FakeBackend::Failure::Html);
        runTask(shift->checkShiftStatus());
        QCOMPARE(screens->panelOpens, 0);
        QVERIFY(!shift->shiftStart());
        QVERIFY(!shift->loading());
    }

    void shiftUpdateFromTheMainTerminal()
    {
        BillFixture::setBool("MARK_AS_MAIN_TERMINAL", false);
        backend->serve(getPath(), shiftAnswer(17, at(9, 0) * 1000, std::nullopt));
        QVERIFY(control->say("12_shift_", json("SHIFT_UPDATE")));
        QTRY_COMPARE(screens->releases, 1);
        QVERIFY(shift->shiftRunning());
        QCOMPARE(screens->panelOpens, 0);
        // The end reaches this terminal the same way and brings the panel back.
        backend->serve(getPath(), shiftAnswer(17, at(9, 0) * 1000, at(17, 0) * 1000));
        QVERIFY(control->say("12_shift_", json("SHIFT_UPDATE")));
        QTRY_COMPARE(screens->panelOpens, 1);
        QVERIFY(!shift->shiftRunning());
        QCOMPARE(screens->releases, 1);
    }

    void fullStartAndEnd()
    {
        keepShiftOnBackend();
        int panelCloses = 0;
        runTask(shift->startShift([&] { ++panelCloses; }));
        const qint64 startUs = at(9, 0) * 1000;
        QCOMPARE(backend->requestsTo(postPath()).size(), 1);
        QCOMPARE(QString::fromStdString(backend->requestsTo(postPath()).first().json().dump()),
            QString(R"({"date":%1,"start_shift":%1})").arg(startUs));
        QCOMPARE(drawerOpenings(), qint64(1));
        QCOMPARE(screens->pagers.size(), size_t(1));
        QVERIFY(screens->pagers[0].type == ShiftType::START);
        QCOMPARE(screens->pagers[0].startUs, startUs);
        QCOMPARE(panelCloses, 1);
        QVERIFY(shift->shiftRunning());
        QCOMPARE(*shift->shiftId(), qint64(17));
        QTRY_COMPARE(sent(*control, "12_shift_").size(), 1);
        QCOMPARE(sent(*control, "12_shift_").first()[1], json("SHIFT_UPDATE"));

        Clock::setFixedMs(at(17, 0));
        runTask(shift->checkCheckIn());
        const qint64 endUs = at(17, 0) * 1000;
        QCOMPARE(backend->requestsTo(postPath()).size(), 2);
        QCOMPARE(QString::fromStdString(backend->requestsTo(postPath()).last().json().dump()),
            QString(R"({"date":%1,"start_shift":%2,"id":17,"end_shift":%1})").arg(endUs).arg(startUs));
        QCOMPARE(drawerOpenings(), qint64(2));
        QCOMPARE(screens->pagers.size(), size_t(2));
        QVERIFY(screens->pagers[1].type == ShiftType::END);
        QCOMPARE(screens->pagers[1].startUs, startUs);
        QCOMPARE(screens->pagers[1].endUs, endUs);
        QVERIFY(!shift->shiftRunning());
        QCOMPARE(*shift->shiftEnd(), endUs);
        QCOMPARE(screens->panelOpens, 1);
        QTRY_COMPARE(sent(*control, "12_shift_").size(), 2);
        QCOMPARE(screens->voidAsked, 0);
        QVERIFY(screens->clockoutAsked.empty());
    }

    void startWithoutAnswerStops()
    {
        keepShiftOnBackend();
        backend->fail(postPath(), FakeBackend::Failure::Html);
        int panelCloses = 0;
        runTask(shift->startShift([&] { ++panelCloses; }));
        QVERIFY(!shift->shiftStart());
        QVERIFY(!shift->loading());
        QCOMPARE(drawerOpenings(), qint64(0));
        QVERIFY(screens->pagers.empty());
        QCOMPARE(panelCloses, 0);
        QVERIFY(backend->requestsTo(getPath()).isEmpty());
        QVERIFY(f->dialogs->countOf<ShowAlertAsk>() > 0);
        QTest::qWait(200);
        QVERIFY(sent(*control, "12_shift_").isEmpty());
    }

    void endWithoutAnswer_data()
    {
        QTest::addColumn<QList<int>>("choices");
        QTest::addColumn<int>("posts");
        QTest::newRow("retry once, then go on") << QList<int>{0, 1} << 2;
        QTest::newRow("go on") << QList<int>{1} << 1;
    }
    void endWithoutAnswer()
    {
        QFETCH(QList<int>, choices);
        backendShift = shiftAnswer(17, at(9, 0) * 1000, std::nullopt);
        keepShiftOnBackend();
        runTask(shift->checkShiftStatus());
        QVERIFY(shift->shiftRunning());
        // Every end gets an HTML page back.
        backend->fail(postPath(), FakeBackend::Failure::Html);
        for (int choice : choices) f->dialogs->answer<ChoiceAsk>(choice);
        runTask(shift->endShift());
        int questions = 0;
        for (const ChoiceAsk &r : f->dialogs->askedOf<ChoiceAsk>()) questions += r.message.text == ShiftTexts::endFailed;
        QCOMPARE(questions, int(choices.size()));
        QTEST(int(backend->requestsTo(postPath()).size()), "posts");
        // The retry sends the same end again.
        QCOMPARE(backend->requestsTo(postPath()).last().json(), backend->requestsTo(postPath()).first().json());
        // Declining goes on: the change is told and the shift read again, still open on the back-end.
        QTRY_COMPARE(sent(*control, "12_shift_").size(), 1);
        QVERIFY(shift->shiftRunning());
        QVERIFY(!shift->loading());
    }

    void endPagerClosedEarlyKeepsTheShift()
    {
        backendShift = shiftAnswer(17, at(9, 0) * 1000, std::nullopt);
        keepShiftOnBackend();
        runTask(shift->checkShiftStatus());
        screens->endPagerFinishes = false;
        runTask(shift->endShift());
        QVERIFY(backend->requestsTo(postPath()).isEmpty());
        QVERIFY(shift->shiftRunning());
        QVERIFY(!shift->loading());
        QTest::qWait(200);
        QVERIFY(sent(*control, "12_shift_").isEmpty());
    }

    void openTicketAnsweredNo()
    {
        backendShift = shiftAnswer(17, at(9, 0) * 1000, std::nullopt);
        keepShiftOnBackend();
        runTask(shift->checkShiftStatus());
        TicketsObject t;
        t.ticketId = "T9";
        t.ticketStatus = "UNPAID";
        testBoxes(f->db).tickets->put(t);
        screens->voidAnswers = {true};
        runTask(shift->checkCheckIn());
        QCOMPARE(screens->voidAsked, 1);
        QCOMPARE(drawerOpenings(), qint64(0));
        QVERIFY(backend->requestsTo(postPath()).isEmpty());
        QVERIFY(screens->pagers.empty());
        QVERIFY(shift->shiftRunning());
    }

    void clockedInStaff_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<bool>("ended");
        QTest::newRow("skip") << QVariant(QStringLiteral("SKIP_CLOCKOUT")) << true;
        QTest::newRow("cancel") << QVariant(false) << false;
        QTest::newRow("no answer") << QVariant() << true;
    }
    void clockedInStaff()
    {
        QFETCH(QVariant, answer);
        QFETCH(bool, ended);
        backendShift = shiftAnswer(17, at(9, 0) * 1000, std::nullopt);
        keepShiftOnBackend();
        runTask(shift->checkShiftStatus());
        runTask(f->db->people().checkinStaff(1, kDay.addSecs(9 * 3600)));
        screens->clockoutAnswers = {answer};
        runTask(shift->checkCheckIn());
        QCOMPARE(screens->clockoutAsked.size(), size_t(1));
        QCOMPARE(screens->clockoutAsked[0].size(), size_t(1));
        QCOMPARE(backend->requestsTo(postPath()).size(), ended ? 1 : 0);
        QCOMPARE(shift->shiftRunning(), !ended);
    }

    void shiftNeverEnded()
    {
        // Yesterday's shift is still open at start-up.
        const qint64 yesterdayUs = at(18, 0, -1) * 1000;
        backendShift = shiftAnswer(17, yesterdayUs, std::nullopt);
        keepShiftOnBackend();
        runTask(shift->checkShiftStatus());
        QCOMPARE(screens->panelOpens, 0);
        QVERIFY(shift->shiftRunning());
        // A member clocked in yesterday evening; another one today.
        Clock::setFixedMs(at(18, 5, -1));
        runTask(f->db->people().checkinStaff(1, kDay.addDays(-1)));
        Clock::setFixedMs(at(8, 0));
        runTask(f->db->people().checkinStaff(2, kDay));
        Clock::setFixedMs(at(9, 0));
        screens->clockoutAnswers = {QStringLiteral("SKIP_CLOCKOUT")};
        runTask(shift->checkCheckIn());
        QCOMPARE(screens->clockoutDays.size(), size_t(1));
        QCOMPARE(screens->clockoutDays[0].date(), kDay.date().addDays(-1));
        QCOMPARE(screens->clockoutAsked[0].size(), size_t(1));
        QCOMPARE(screens->clockoutAsked[0][0].staffId, qint64(1));
        QCOMPARE(screens->pagers.back().startUs, yesterdayUs);
        QCOMPARE(screens->pagers.back().endUs, at(9, 0) * 1000);
        QVERIFY(!shift->shiftRunning());
    }

    void refreshesEvery600s()
    {
        QCOMPARE(ShiftController::kRefreshPeriod, std::chrono::milliseconds(600'000));
        Timing::setScale(0.0001);
        shift->refreshTimer();
        QSignalSpy spy(shift, &ShiftController::changed);
        QVERIFY(spy.wait(2000));
        QVERIFY(backend->requestsTo(getPath()).isEmpty());
        Timing::setScale(1.0);
    }
};

QTEST_MAIN(TestShiftLifecycle)
#include "tst_shift_lifecycle.moc"
