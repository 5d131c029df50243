#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "platform/AppRestart.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"
#include "shell/SnackBarAsk.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/FloorBackground.h"
#include "tables/TableController.h"
#include "tables/TablePlanSeams.h"
#include "tables/TablePlanTexts.h"
#include "tables/TableScreenController.h"

#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The staff lock screen's answer, as the PIN gate sees it.
class ScriptedLock : public LockScreenOpener {
public:
    QVariant answer = true;
    std::vector<LockScreenRequest> opened;
    QCoro::Task<QVariant> open(LockScreenRequest request) override
    {
        opened.push_back(std::move(request));
        co_return answer;
    }
};

// The terminal's restart, as the first-login question asks for it.
class RecordingRestart : public AppRestart {
public:
    int asked = 0;
    void restart() override { ++asked; }
};

// The guest keypad's answer.
class ScriptedKeypad : public TablePicker {
public:
    std::optional<qint64> guests;
    int asked = 0;
    QCoro::Task<std::optional<qint64>> pickTable() override { co_return std::nullopt; }
    QCoro::Task<std::optional<qint64>> askGuestCount() override
    {
        ++asked;
        co_return guests;
    }
};

// The ticket choice's answers, in order, and what each was shown.
class ScriptedChooser : public TicketChooser {
public:
    std::deque<TicketPick> answers;
    QList<QPair<QStringList, bool>> shown;  // ticket ids, merge offered
    QCoro::Task<TicketPick> selectTicket(QList<TicketsObject> tickets, bool offerMerge) override
    {
        QStringList ids;
        for (const TicketsObject &t : tickets) ids << t.ticketId;
        shown.append({ids, offerMerge});
        TicketPick next;
        if (!answers.empty()) {
            next = answers.front();
            answers.pop_front();
        }
        co_return next;
    }
};

void setBool(const QString &key, bool value) { runTask(Pref::setPrefBool(key, value)); }

QByteArray pngBytes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TicketsObject ticket(const QString &id, qint64 guest)
{
    TicketsObject t;
    t.ticketId = id;
    t.guest = guest;
    t.ticketStatus = "UNPAID";
    return t;
}
}  // namespace

// The plan's controller over a real store, with the root window's registry
// recording what the till and the orders screen would have been opened with.
class TestTablePlan : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    DatabaseController *db = nullptr;
    ScriptedDialogHost *dialogs = nullptr;
    ScriptedLock *lock = nullptr;
    ScriptedKeypad *keypad = nullptr;
    ScriptedChooser *chooser = nullptr;

    qint64 addFloor(const QString &name, std::optional<QString> background = std::nullopt)
    {
        TableGroupObject f;
        f.floorname = name;
        f.image_background = background;
        return testBoxes(db).tableGroup->put(f);
    }
    qint64 addTable(qint64 floor, const QString &name)
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        return testBoxes(db).table->put(t);
    }
    MissingRoute opened() const { return root->navigator()->lastMissingRoute(); }
    std::unique_ptr<TableScreenController> makePlan()
    {
        auto plan = std::make_unique<TableScreenController>();
        Get::putReplaceable<AppExit>(new RecordingExit([this](int code) { exits << code; }));
        return plan;
    }
    QList<int> exits;
    RecordingRestart *restarts = nullptr;

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-4);
        dialogs = new ScriptedDialogHost;
        Get::put<DialogHost>(dialogs);
        lock = new ScriptedLock;
        Get::put<LockScreenOpener>(lock);
        keypad = new ScriptedKeypad;
        Get::put<TablePicker>(keypad);
        chooser = new ScriptedChooser;
        Get::put<TicketChooser>(chooser);
        restarts = new RecordingRestart;
        Get::put<AppRestart>(restarts);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        root = std::make_unique<Kovra>();
        // The till and the orders screen stay unregistered here: the navigator's
        // mark tells what they were opened with, and no till waits to be closed
        // (the plan's screen test opens the real till).
        RouteTable routes = Route::route();
        routes.erase(QStringLiteral("/unpaid"));
        routes.erase(QStringLiteral("/ProductScreen"));
        root->setRouteTable(routes);
        exits.clear();
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        Get::reset();
        env.reset();
        Clock::reset();
    }

    // --- the five values ---

    void actionsOpenTheTillWithItsFiveValues_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("pinPasses");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonObject>("arguments");
        const auto till = [](QJsonValue table, QJsonValue ticket, QJsonValue guest, QString type, bool flag) {
            return QJsonObject{{"table", table}, {"ticketId", ticket}, {"guest", guest}, {"orderType", type},
                {"fromDeliveryOrTakeout", flag}};
        };
        const QJsonValue null(QJsonValue::Null);
        QTest::newRow("free table") << "free" << true << "/ProductScreen" << till(-1, null, 1, "dining", false);
        QTest::newRow("one ticket") << "one" << true << "/ProductScreen" << till(-1, "A", 3, "dining", false);
        QTest::newRow("chosen ticket") << "chosen" << true << "/ProductScreen" << till(-1, "B", 5, "dining", false);
        QTest::newRow("takeout") << "takeout" << true << "/ProductScreen" << till(null, null, null, "takeout", true);
        QTest::newRow("bar") << "bar" << true << "/ProductScreen" << till(null, null, null, "bar", false);
        QTest::newRow("delivery from the bar") << "code1" << true << "/ProductScreen" << till(null, null, null, "delivery", true);
        QTest::newRow("take away from the bar") << "code2" << true << "/ProductScreen" << till(null, null, null, "takeout", true);
        QTest::newRow("pickup") << "PICKUP" << true << "/ProductScreen" << till(null, null, null, "PICKUP", false);
        QTest::newRow("orders") << "orders" << true << "/unpaid" << QJsonObject();
        QTest::newRow("free table, PIN refused") << "free" << false << "" << QJsonObject();
        QTest::newRow("one ticket, PIN refused") << "one" << false << "" << QJsonObject();
        QTest::newRow("takeout, PIN refused") << "takeout" << false << "" << QJsonObject();
        QTest::newRow("orders, PIN refused") << "orders" << false << "" << QJsonObject();
    }
    void actionsOpenTheTillWithItsFiveValues()
    {
        QFETCH(QString, action);
        QFETCH(bool, pinPasses);
        QFETCH(QJsonObject, arguments);
        // No staff signed in and "AUTO_LOGOUT" on: the lock screen decides.
        lock->answer = pinPasses;
        const qint64 floor = addFloor("Ground");
        TableModelObject table;
        table.id = addTable(floor, "T1");
        table.name = "T1";
        if (arguments.value("table") == -1) arguments["table"] = table.id;
        auto plan = makePlan();
        runTask(plan->loadData());
        chooser->answers.push_back({ticket("B", 5), std::nullopt});
        if (action == "free") runTask(plan->tableClicked(table));
        if (action == "one") runTask(plan->seatClicked(table, {ticket("A", 3)}));
        if (action == "chosen") runTask(plan->seatClicked(table, {ticket("A", 3), ticket("B", 5)}));
        if (action == "takeout" || action == "bar" || action == "PICKUP") runTask(plan->gotoProduct(action));
        if (action.startsWith("code")) runTask(plan->selectOptions(action.mid(4).toInt()));
        if (action == "orders") runTask(plan->gotoOrders());
        QCOMPARE(lock->opened.size(), size_t(1));
        QTEST(opened().name, "route");
        QCOMPARE(opened().arguments, arguments);
    }

    void aSignedInStaffMemberOpensWithoutThePin()
    {
        runTask(Pref::setPref("STAFF_ID", "7"));
        auto plan = makePlan();
        runTask(plan->loadData());
        runTask(plan->gotoProduct("bar"));
        QVERIFY(lock->opened.empty());
        QCOMPARE(opened().name, QString("/ProductScreen"));
    }

    void theGuestCount_data()
    {
        QTest::addColumn<QString>("cover");  // "DISABLE_TABLE_COVER": unset, on, off
        QTest::addColumn<std::optional<qint64>>("typed");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QJsonValue>("guest");  // undefined: nothing opens
        QTest::newRow("unset") << "unset" << std::optional<qint64>(4) << 0 << QJsonValue(1);
        QTest::newRow("on") << "on" << std::optional<qint64>(4) << 0 << QJsonValue(1);
        QTest::newRow("off, 4 typed") << "off" << std::optional<qint64>(4) << 1 << QJsonValue(4);
        QTest::newRow("off, keypad dismissed") << "off" << std::optional<qint64>() << 1 << QJsonValue(QJsonValue::Undefined);
    }
    void theGuestCount()
    {
        QFETCH(QString, cover);
        QFETCH(std::optional<qint64>, typed);
        QFETCH(QJsonValue, guest);
        if (cover != "unset") setBool("DISABLE_TABLE_COVER", cover == "on");
        setBool("AUTO_LOGOUT", false);
        keypad->guests = typed;
        TableModelObject table;
        table.id = addTable(addFloor("Ground"), "T1");
        auto plan = makePlan();
        runTask(plan->tableClicked(table));
        QTEST(keypad->asked, "asked");
        if (guest.isUndefined()) {
            QCOMPARE(opened().name, QString());
            return;
        }
        QCOMPARE(opened().arguments.value("guest"), guest);
        QCOMPARE(opened().arguments.value("table"), QJsonValue(table.id));
    }

    // --- several tickets on one table ---

    void aTickedListMergesIntoItsFirst_data()
    {
        QTest::addColumn<std::optional<bool>>("confirm");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("secondAnswer");  // the second choice's row, or none
        QTest::addColumn<QStringList>("statuses");  // A, B, C afterwards
        QTest::addColumn<QString>("openedTicket");
        const QStringList open{"UNPAID", "UNPAID", "UNPAID"};
        QTest::newRow("confirmed") << std::optional<bool>(true) << QStringList{"B", "C"} << "" << QStringList{"UNPAID", "UNPAID", "MERGED"} << "B";
        QTest::newRow("confirmed, the target closed meanwhile") << std::optional<bool>(true) << QStringList{"B", "C"} << "" << QStringList{"UNPAID", "PAID", "UNPAID"} << "";
        QTest::newRow("confirmed, nothing ticked") << std::optional<bool>(true) << QStringList{} << "" << open << "";
        QTest::newRow("declined, C chosen") << std::optional<bool>(false) << QStringList{"B", "C"} << "C" << open << "C";
        QTest::newRow("declined, dismissed") << std::optional<bool>(false) << QStringList{"B", "C"} << "" << open << "";
        QTest::newRow("closed by the cross") << std::optional<bool>() << QStringList{"C", "B"} << "B" << open << "B";
    }
    void aTickedListMergesIntoItsFirst()
    {
        QFETCH(std::optional<bool>, confirm);
        QFETCH(QStringList, ticked);
        QFETCH(QString, secondAnswer);
        QFETCH(QStringList, statuses);
        QFETCH(QString, openedTicket);
        setBool("AUTO_LOGOUT", false);
        TableModelObject table;
        table.id = addTable(addFloor("Ground"), "T1");
        QList<TicketsObject> tickets;
        const QList<QPair<QString, double>> rows{{"A", 10}, {"B", 20}, {"C", 5}};
        qint64 guest = 2;
        for (const auto &[id, subtotal] : rows) {
            TicketsObject t = ticket(id, guest++);
            t.tableId = table.id;
            t.subtotal = subtotal;
            testBoxes(db).tickets->put(t);
            tickets << t;
        }
        if (QByteArray(QTest::currentDataTag()).contains("closed meanwhile")) {
            TicketsObject b = *runTask(db->tickets().getTicketById("B"));
            b.ticketStatus = "PAID";
            testBoxes(db).tickets->put(b);
        }
        QList<TicketsObject> tickedTickets;
        for (const QString &id : ticked)
            for (const TicketsObject &t : tickets)
                if (t.ticketId == id) tickedTickets << t;
        chooser->answers.push_back({std::nullopt, tickedTickets});
        if (!secondAnswer.isEmpty())
            for (const TicketsObject &t : tickets)
                if (t.ticketId == secondAnswer) chooser->answers.push_back({t, std::nullopt});
        if (confirm) dialogs->answer<ConfirmAlertAsk>(*confirm);
        auto plan = makePlan();
        runTask(plan->seatClicked(table, tickets));

        QCOMPARE(dialogs->asked[0].message, TablePlanTexts::mergeQuestion);
        QCOMPARE(chooser->shown.first(), (QPair<QStringList, bool>{{"A", "B", "C"}, true}));
        if (confirm != std::optional<bool>(true)) {
            // The second choice offers the ticked tickets only, without the merge.
            QCOMPARE(chooser->shown.size(), 2);
            QCOMPARE(chooser->shown[1], (QPair<QStringList, bool>{ticked, false}));
        }
        QStringList after;
        for (const char *id : {"A", "B", "C"}) after << runTask(db->tickets().getTicketById(id))->ticketStatus.value_or(QString());
        QCOMPARE(after, statuses);
        if (statuses[2] == "MERGED") QCOMPARE(runTask(db->tickets().getTicketById("B"))->subtotal, 25.0);
        if (statuses[1] == "PAID") QCOMPARE(dialogs->asked.back().message, QString("Something went wrong please try again"));
        QCOMPARE(opened().arguments.value("ticketId").toString(), openedTicket);
        if (!openedTicket.isEmpty()) {
            // The order type is always dine-in; the guest count is the ticket's own.
            QCOMPARE(opened().arguments.value("orderType"), QJsonValue("dining"));
            QCOMPARE(opened().arguments.value("guest"), QJsonValue(openedTicket == "B" ? 3 : 4));
        }
    }

    void aDismissedChoiceOpensNothing()
    {
        setBool("AUTO_LOGOUT", false);
        auto plan = makePlan();
        runTask(plan->seatClicked(TableModelObject{}, {ticket("A", 2), ticket("B", 3)}));
        QCOMPARE(chooser->shown.size(), 1);
        QVERIFY(dialogs->asked.empty());
        QCOMPARE(opened().name, QString());
    }

    // --- floors ---

    void theFloorAcrossANewPlan()
    {
        const qint64 ground = addFloor("Ground");
        const qint64 terrace = addFloor("Terrace");
        const qint64 roof = addFloor("Roof");
        const auto shownAfterRestart = [&] {
            auto plan = makePlan();
            runTask(plan->loadData());
            return plan->selectedGroup() ? plan->selectedGroup()->id : -1;
        };
        QCOMPARE(shownAfterRestart(), ground);  // nothing remembered: the first in store order
        {
            auto plan = makePlan();
            runTask(plan->loadData());
            plan->groupChosen(testBoxes(db).tableGroup->get(terrace));
            QCOMPARE(plan->floorLabel(), QString("Terrace"));
            QTRY_COMPARE(Get::find<TableController>()->groupId(), std::optional<qint64>(terrace));
            plan->groupChosen(std::nullopt);  // the chooser dismissed
            QCOMPARE(plan->selectedGroup()->id, terrace);
        }
        QTRY_COMPARE(shownAfterRestart(), terrace);
        {
            auto plan = makePlan();
            runTask(plan->loadData());
            plan->chooseChip(roof);
            QCOMPARE(plan->selectedGroup()->id, roof);
            QTRY_COMPARE(Get::find<TableController>()->groupId(), std::optional<qint64>(roof));
        }
        QCOMPARE(shownAfterRestart(), terrace);  // the chip is not remembered
        TableGroupObject gone = *testBoxes(db).tableGroup->get(terrace);
        gone.isDelete = 1;
        testBoxes(db).tableGroup->put(gone);
        QCOMPARE(shownAfterRestart(), ground);
    }

    void noFloorsShowsNone()
    {
        auto plan = makePlan();
        runTask(plan->loadData());
        QVERIFY(!plan->selectedGroup());
        QCOMPARE(plan->floorLabel(), QString("floor"));
        QCOMPARE(plan->getBottomNav().first(), (TableBottomEntry{0, "floor"}));
    }

    // --- the bottom bar ---

    void theBottomBar_data()
    {
        QTest::addColumn<bool>("delivery");
        QTest::addColumn<bool>("takeout");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("online");
        QTest::addColumn<QList<int>>("codes");
        QTest::newRow("defaults") << true << true << true << false << QList<int>{0, 1, 2, 3, 4, 6};
        QTest::newRow("every order type off") << false << false << false << false << QList<int>{0, 4, 6};
        QTest::newRow("only the bar") << false << false << true << false << QList<int>{0, 3, 4, 6};
        QTest::newRow("online orders on") << false << true << false << true << QList<int>{0, 2, 4, 5, 6};
    }
    void theBottomBar()
    {
        QFETCH(bool, delivery);
        QFETCH(bool, takeout);
        QFETCH(bool, bar);
        QFETCH(bool, online);
        setBool("ENABLE_DELIVERY", delivery);
        setBool("ENABLE_TAKEOUT", takeout);
        setBool("ENABLE_BAR", bar);
        setBool("ENABLE_ONLINE_ORDER", online);
        addFloor("Ground");
        auto plan = makePlan();
        runTask(plan->loadData());
        QList<int> codes;
        QStringList labels;
        for (const TableBottomEntry &e : plan->getBottomNav()) {
            codes << e.code;
            labels << e.label;
        }
        QTEST(codes, "codes");
        QCOMPARE(labels.first(), QString("Ground"));
        const QStringList names{"", "Delivery", "Take Away", "Bar", "Orders", "Online Orders", "More"};
        for (int i = 1; i < codes.size(); ++i) QCOMPARE(labels[i], names[codes[i]]);
    }

    void theRefreshRereadsTheSwitches()
    {
        auto plan = makePlan();
        plan->initState();
        QVERIFY(plan->enableBar());
        setBool("ENABLE_BAR", false);
        runTask(Pref::setPref("TABLE_COLUMNS", "4"));
        // A refresh may fall between the two writes; the next one reads both.
        QTRY_VERIFY(!plan->enableBar());
        QTRY_COMPARE(plan->tableColumns(), QString("4"));
    }

    // --- back presses ---

    void backPresses_data()
    {
        QTest::addColumn<qint64>("apartMs");
        QTest::addColumn<QList<int>>("exits");
        QTest::addColumn<int>("snackBars");
        QTest::newRow("1 s apart") << qint64(1000) << QList<int>{0} << 1;
        QTest::newRow("2 s apart") << qint64(2000) << QList<int>{0} << 1;
        QTest::newRow("3 s apart") << qint64(3000) << QList<int>{} << 2;
    }
    void backPresses()
    {
        QFETCH(qint64, apartMs);
        Clock::setFixedMs(1'765'000'000'000);
        auto plan = makePlan();
        QVERIFY(!plan->backPressed());
        Clock::advanceMs(apartMs);
        QCOMPARE(plan->backPressed(), apartMs <= 2000);
        QTEST(exits, "exits");
        QTest::qWait(5);
        int snacks = 0;
        for (const SnackBarAsk &r : dialogs->askedOf<SnackBarAsk>())
            if (r.message.text == "Press again to exit the app") ++snacks;
        QTEST(snacks, "snackBars");
    }

    // --- lifecycle prompts ---

    void theLoginPromptAfterAPageAbove_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("currentAtTheEnd");
        QTest::addColumn<bool>("opens");
        QTest::newRow("on, plan on top") << true << true << true;
        QTest::newRow("on, another page on top") << true << false << false;
        QTest::newRow("off") << false << true << false;
    }
    void theLoginPromptAfterAPageAbove()
    {
        QFETCH(bool, setting);
        QFETCH(bool, currentAtTheEnd);
        setBool("PROMPT_LOGIN_BEFORE_ORDER", setting);
        auto plan = makePlan();
        bool current = true;
        plan->isCurrentRoute = [&] { return current; };
        auto waiting = plan->didPopNext();
        // Another page comes up within the 10 s.
        current = currentAtTheEnd;
        runTask(std::move(waiting));
        QTEST(!lock->opened.empty(), "opens");
        if (!lock->opened.empty()) {
            QCOMPARE(lock->opened[0].permission, std::optional<QString>());
            QVERIFY(!lock->opened[0].returnStaff);
            QVERIFY(!lock->opened[0].opaque);
        }
    }

    void aClosedPlanPromptsNothing()
    {
        setBool("PROMPT_LOGIN_BEFORE_ORDER", true);
        auto plan = makePlan();
        plan->isCurrentRoute = [] { return true; };
        plan->spawn(plan->didPopNext(), "test");
        plan.reset();
        QTest::qWait(50);
        QVERIFY(lock->opened.empty());
    }

    void theFirstLoginQuestion_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<int>("restarted");
        QTest::newRow("confirmed") << std::optional<bool>(true) << 1;
        QTest::newRow("cancelled") << std::optional<bool>(false) << 0;
        QTest::newRow("closed") << std::optional<bool>() << 0;
    }
    void theFirstLoginQuestion()
    {
        QFETCH(std::optional<bool>, answer);
        Timing::setScale(0.01);  // the 2 s pause takes 20 ms
        if (answer) dialogs->answer<ConfirmAlertAsk>(*answer);
        auto plan = makePlan();
        auto asking = plan->afterFirstFrame();
        QTest::qWait(5);
        QCOMPARE(restarts->asked, 0);  // not before the pause
        runTask(std::move(asking));
        QTEST(restarts->asked, "restarted");
        QVERIFY(exits.isEmpty());  // the restart seam ends the process itself
        QCOMPARE(dialogs->asked.size(), size_t(1));
        QVERIFY(dialogs->asked[0].is<ConfirmAlertAsk>());
        QCOMPARE(dialogs->asked[0].message,
            QString("Please Restart the app after first login \n would you like to terminate and restart app?"));
        QCOMPARE(Pref::getPrefBool("FIRST_LOGIN", true), false);
        // It does not come back on the next start.
        auto next = makePlan();
        runTask(next->afterFirstFrame());
        QCOMPARE(dialogs->asked.size(), size_t(1));
    }

    void measureCapturesAndSwitchesBack()
    {
        setBool("DynamicTableView", true);
        dialogs->answer<ConfirmAlertAsk>(false);
        auto plan = makePlan();
        runTask(plan->afterFirstFrame());
        QVERIFY(plan->dynamicView());
        auto measuring = plan->measure();
        QVERIFY(plan->measureMode());
        QVERIFY(!plan->dynamicView());
        runTask(std::move(measuring));
        QVERIFY(!plan->measureMode());
        QVERIFY(plan->dynamicView());
    }

    // --- timers ---

    // Each delay waits its real period (scaled down here, never shorter).
    void theDelaysRunAtTheirRealPeriods_data()
    {
        QTest::addColumn<QString>("delay");
        QTest::addColumn<qint64>("realMs");
        QTest::newRow("login prompt") << "prompt" << qint64(10'000);
        QTest::newRow("first-login exit") << "exit" << qint64(2'000);
        QTest::newRow("measure switch-back") << "measure" << qint64(3'000);
    }
    void theDelaysRunAtTheirRealPeriods()
    {
        QFETCH(QString, delay);
        QFETCH(qint64, realMs);
        const double scale = 0.01;
        Timing::setScale(scale);
        setBool("PROMPT_LOGIN_BEFORE_ORDER", true);
        dialogs->answer<ConfirmAlertAsk>(true);
        auto plan = makePlan();
        plan->isCurrentRoute = [] { return true; };
        QElapsedTimer clock;
        clock.start();
        if (delay == "prompt") runTask(plan->didPopNext());
        if (delay == "exit") runTask(plan->afterFirstFrame());
        if (delay == "measure") runTask(plan->measure());
        QVERIFY2(clock.elapsed() >= qint64(realMs * scale), qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(lock->opened.size(), size_t(delay == "prompt"));
        QCOMPARE(restarts->asked, int(delay == "exit"));
    }

    void theSettingsRefreshEveryMinute()
    {
        Timing::setScale(1);
        auto plan = makePlan();
        plan->initState();
        QCOMPARE(plan->refreshTimer().interval(), 60'000);
        QVERIFY(plan->refreshTimer().isActive());
    }

    // --- the floor's picture ---

    void theBackgroundIsFetchedOnceAndKept()
    {
        FakeBackend server;
        const QByteArray png = pngBytes();
        server.serveRaw("/floor.png", png, "image/png");
        const QString url = server.baseUrl() + "/floor.png";
        Timing::setScale(1);
        QCOMPARE(runTask(FloorBackground::load(url)), png);
        QVERIFY(QFile::exists(FloorBackground::cachePath(url)));
        QVERIFY(FloorBackground::cachePath(url).startsWith(env->dir()));
        server.serveRaw("/floor.png", "gone", "text/plain", 404);
        QCOMPARE(runTask(FloorBackground::load(url)), png);  // from the folder
        QCOMPARE(server.requestsTo("/floor.png").size(), 1);

        // The plan shows the shown floor's picture.
        addFloor("Ground", url);
        auto plan = makePlan();
        runTask(plan->loadData());
        QTRY_COMPARE(plan->background(), png);
    }

    void aFailedBackgroundLeavesThePlainOne_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("how");
        QTest::newRow("not found") << "/missing.png" << "404";
        QTest::newRow("not a picture") << "/page.png" << "html";
        QTest::newRow("no answer") << "/slow.png" << "hang";
        QTest::newRow("not a web address") << "" << "file";
    }
    void aFailedBackgroundLeavesThePlainOne()
    {
        QFETCH(QString, path);
        QFETCH(QString, how);
        FakeBackend server;
        server.serveRaw("/page.png", "<html>nope</html>", "text/html");
        server.fail("/slow.png", FakeBackend::Failure::NoAnswer);
        Timing::setScale(how == "hang" ? 0.01 : 1);  // the 15 s time-out takes 150 ms
        QString url = server.baseUrl() + path;
        if (how == "file") {
            QFile local(QDir(env->dir()).filePath("local.png"));
            QVERIFY(local.open(QIODevice::WriteOnly));
            local.write(pngBytes());
            local.close();
            url = QUrl::fromLocalFile(local.fileName()).toString();
        }
        QCOMPARE(runTask(FloorBackground::load(url)), QByteArray());
        QVERIFY(!QFile::exists(FloorBackground::cachePath(url)));
    }
};

QTEST_MAIN(TestTablePlan)
#include "tst_table_plan.moc"
