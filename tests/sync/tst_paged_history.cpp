// The paged history download against the fake back-end and a real store, and
// its screen.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/TouchButton.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/BackendAnswers.h"
#include "sync/LoopedController.h"
#include "sync/SyncController.h"
#include "sync/ui/LoopedApi.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTest>
#include <ctime>
#include <sqlite3.h>

namespace {
const char *kTickets = "ticket_paginated";
const char *kOrders = "orderPaginated";
const char *kPayments = "PaymentRecordPaginated";
const char *kModifiers = "orderModifierPaginated";
const QByteArray kToken = "secret-token";

// Page 1 of a stage at its own address, later pages at "<address>/<n>".
QString pagePath(const QString &endpoint, int n)
{
    return FakeBackend::api(n == 1 ? endpoint : endpoint + '/' + QString::number(n));
}

std::vector<Json> rows(const QString &kind, int first, int count)
{
    std::vector<Json> out;
    for (int n = first; n < first + count; ++n) {
        const QString key = kind + QString::number(n);
        if (kind == "T") {
            TicketsObject t;
            t.ticketId = key;
            t.terminalId = 7;
            t.ticketType = "dining";
            t.ticketStatus = QString("PAID");
            t.createAt = t.updateAt = 1000 + n;
            out.push_back(t.toJson());
        } else if (kind == "O") {
            OrderObject o;
            o.orderId = key;
            o.ticketId = "T1";
            o.transId = "tr-" + key;
            o.updateAt = 1000 + n;
            out.push_back(o.toJson());
        } else if (kind == "P") {
            PaymentRecordObject p;
            p.recordId = key;
            p.name = "Cash";
            p.amount = 12.5;
            out.push_back(p.toJson());
        } else {
            OrderModifierObject m;
            m.ordermodifierId = key;
            m.orderId = "O1";
            m.modifier = "Extra shot";
            out.push_back(m.toJson());
        }
    }
    return out;
}

Json page(std::vector<Json> data, qint64 current, std::optional<qint64> total, std::optional<qint64> lastPage, std::optional<QString> next)
{
    PaginatedClass p;
    p.current_page = current;
    p.data = std::move(data);
    p.per_page = 100;
    p.total = total;
    p.last_page = lastPage;
    p.next_page_url = std::move(next);
    return p.toJson();
}

// The date text the back-end expects, in the test's zone (UTC+05:30).
QString expectedDate(const QDateTime &picked) { return picked.isValid() ? picked.toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz") + 'Z' : "1989-12-31 18:30:00.000Z"; }
}  // namespace

class PagedHistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<DatabaseController> db;
    std::unique_ptr<SyncController> sync;
    std::unique_ptr<LoopedController> looped;

    QString url(const QString &path) const { return backend->baseUrl() + path; }

    // One stage's pages, each linking to the next.
    void serveStage(const QString &endpoint, const std::vector<std::vector<Json>> &pages, std::optional<qint64> total, std::optional<qint64> lastPage)
    {
        for (int i = 0; i < int(pages.size()); ++i) {
            std::optional<QString> next;
            if (i + 1 < int(pages.size())) next = url(pagePath(endpoint, i + 2));
            backend->serve(pagePath(endpoint, i + 1), page(pages[i], i + 1, total, lastPage, next));
        }
    }
    // The stages after the tickets, one small page each, so a run that wrongly
    // goes on is seen going on.
    void serveLaterStages()
    {
        serveStage(kOrders, {rows("O", 1, 2)}, 0, 1);
        serveStage(kPayments, {rows("P", 1, 1)}, std::nullopt, 1);
        serveStage(kModifiers, {rows("M", 1, 3)}, 400, 1);
    }
    // The first request of a stage "takes" 3 s on a fixed clock.
    void firstPageTakesThreeSeconds()
    {
        auto advanced = std::make_shared<bool>(false);
        connect(looped.get(), &LoopedController::changed, this, [this, advanced] {
            if (*advanced || looped->stageStart() == 0) return;
            *advanced = true;
            Clock::advanceMs(3000);
        });
    }
    void refuseTicketsAfter(qint64 id)
    {
        sqlite3 *raw = nullptr;
        const QByteArray path = QDir(env->dir()).filePath("obj/objects.db").toUtf8();
        QCOMPARE(sqlite3_open_v2(path.constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const QByteArray sql = QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON \"TicketsObject\" WHEN NEW.id > %1 "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(id).toUtf8();
        const int rc = sqlite3_exec(raw, sql.constData(), nullptr, nullptr, nullptr);
        sqlite3_close(raw);
        QCOMPARE(rc, SQLITE_OK);
    }

private slots:
    void initTestCase()
    {
        // Local midnight must differ from UTC midnight for the date body to mean anything.
        qputenv("TZ", "IST-5:30");
        tzset();
    }
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("TOKEN", QString::fromLatin1(kToken)));
        db = openGateway(*env);
        sync = std::make_unique<SyncController>();
        looped = std::make_unique<LoopedController>(sync.get(), db.get());
    }
    void cleanup()
    {
        looped.reset();
        sync.reset();
        db.reset();
        backend.reset();
        env.reset();
    }

    void runWalksEveryStageAndStoresIt_data()
    {
        QTest::addColumn<QDateTime>("picked");
        QTest::newRow("no date picked") << QDateTime();
        QTest::newRow("a picked day") << QDateTime(QDate(2024, 3, 5), QTime(0, 0), Qt::LocalTime);
    }
    void runWalksEveryStageAndStoresIt()
    {
        QFETCH(QDateTime, picked);
        // 250 tickets at 100 a page.
        serveStage(kTickets, {rows("T", 1, 100), rows("T", 101, 100), rows("T", 201, 50)}, 250, 3);
        serveLaterStages();
        // A second modifier page, so the first one's progress is seen before the run completes.
        serveStage(kModifiers, {rows("M", 1, 3), rows("M", 4, 1)}, 400, 2);
        QStringList seen;
        QObject watcher;
        connect(looped.get(), &LoopedController::changed, &watcher, [&] {
            const QString now = QStringLiteral("%1 %2/%3 %4").arg(looped->stage()).arg(looped->currentPage()).arg(looped->pageCount()).arg(looped->stagePercent());
            if (seen.isEmpty() || seen.last() != now) seen << now;
        });

        std::optional<QDateTime> date;
        if (picked.isValid()) date = picked;
        runTask(looped->start(date));

        // One state a turn: a stage's last page and the next stage's start come together.
        QTRY_COMPARE(seen, QStringList({"TICKET 0/0 0", "TICKET 1/2 40", "TICKET 2/2 80",
                                        "ORDERS 3/2 120",        // the last page may give more than 100
                                        "PAYMENT 1/0 120",       // the orders' total of 0 measures nothing
                                        "ORDERMODIFIER 1/0 120", // nor does the payments' missing one
                                        "ORDERMODIFIER 1/4 25", "COMPLETED 2/4 0"}));
        QStringList paths;
        for (const auto &request : backend->requests()) {
            paths << request.path;
            QCOMPARE(request.method, QString("POST"));
            QCOMPARE(request.json(), Json({{"date", expectedDate(picked).toStdString()}}));
            QCOMPARE(request.header("Authorization"), "Bearer " + kToken);
        }
        QCOMPARE(paths, QStringList({pagePath(kTickets, 1), pagePath(kTickets, 2), pagePath(kTickets, 3), pagePath(kOrders, 1),
                                     pagePath(kPayments, 1), pagePath(kModifiers, 1), pagePath(kModifiers, 2)}));
        QCOMPARE(testBoxes(db).tickets->count(), qint64(250));
        QCOMPARE(testBoxes(db).orders->count(), qint64(2));
        QCOMPARE(testBoxes(db).paymentRecord->count(), qint64(1));
        QCOMPARE(testBoxes(db).orderModifier->count(), qint64(4));
        QVERIFY(testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T250")).build().findFirst());
        QCOMPARE(Pref::getPrefBool(LoopedController::kCompleteKey), true);
        QCOMPARE(looped->estimatedEnd(), qint64(0));
    }

    void aFailureStopsTheRun_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("logged");
        QTest::newRow("error status") << "500" << "a page of TICKET failed";
        QTest::newRow("HTML page") << "html" << "a page of TICKET failed";
        QTest::newRow("page without data") << "no data" << "a page of TICKET has no data";
        QTest::newRow("unreadable record") << "unreadable" << "a record of TICKET is unreadable";
        QTest::newRow("store refuses the page") << "refused" << "the store refused a page of TICKET";
        QTest::newRow("next page on another port") << "port" << "lies on http://127.0.0.1:";
        QTest::newRow("next page on another host") << "host" << "lies on http://localhost:";
        QTest::newRow("next page over another scheme") << "scheme" << "lies on https://127.0.0.1:";
    }
    void aFailureStopsTheRun()
    {
        QFETCH(QString, failure);
        QFETCH(QString, logged);
        FakeBackend elsewhere;  // another back-end on this machine
        const QString second = pagePath(kTickets, 2);
        std::optional<QString> next = url(second);
        const QString leak = "?api_token=" + QString::fromLatin1(kToken);
        if (failure == "port") next = elsewhere.baseUrl() + second + leak;
        if (failure == "host") next = QStringLiteral("http://localhost:%1").arg(backend->port()) + second + leak;
        if (failure == "scheme") next = QStringLiteral("https://127.0.0.1:%1").arg(backend->port()) + second + leak;
        backend->serve(pagePath(kTickets, 1), page(rows("T", 1, 100), 1, 200, 2, next));

        std::vector<Json> secondRows = rows("T", 101, 100);
        if (failure == "unreadable") secondRows[50] = Json{{"ticket_id", 5}};
        backend->serve(second, page(secondRows, 2, 200, 2, std::nullopt));
        elsewhere.serve(second, page(secondRows, 2, 200, 2, std::nullopt));
        if (failure == "500") backend->fail(second, FakeBackend::Failure::Status500);
        if (failure == "html") backend->fail(second, FakeBackend::Failure::Html);
        if (failure == "no data") backend->serve(second, Json{{"current_page", 2}, {"total", 200}, {"next_page_url", nullptr}});
        if (failure == "refused") refuseTicketsAfter(100);
        serveLaterStages();
        // Why it stopped, and never the token.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^(?!.*" + QString::fromLatin1(kToken) + ")paged history: .*" +
                                                              QRegularExpression::escape(logged)));

        runTask(looped->start());

        QCOMPARE(testBoxes(db).tickets->count(), qint64(100));  // nothing of the failed page
        QVERIFY(backend->requestsTo(pagePath(kOrders, 1)).isEmpty());
        QVERIFY(elsewhere.requests().isEmpty());
        if (failure == "host" || failure == "scheme") QCOMPARE(backend->requestsTo(second).size(), 0);
        QCOMPARE(looped->stage(), LoopedController::kTicket);  // the stage shown stays
        QCOMPARE(looped->currentPage(), qint64(1));
        QVERIFY(!Pref::getPrefJson(LoopedController::kCompleteKey));
    }

    void startingAgainReplacesTheRunningRun()
    {
        serveStage(kTickets, {rows("T", 1, 100), rows("T", 101, 50)}, 150, 2);
        serveLaterStages();
        QCoro::Task<void> first = looped->start();  // its first request is on its way
        runTask(looped->start());
        runTask(std::move(first));
        // The first run stopped when its page came: every later page was asked for once.
        QCOMPARE(backend->requestsTo(pagePath(kTickets, 1)).size(), 2);
        for (const QString &path : {pagePath(kTickets, 2), pagePath(kOrders, 1), pagePath(kPayments, 1), pagePath(kModifiers, 1)})
            QCOMPARE(backend->requestsTo(path).size(), 1);
        QCOMPARE(looped->stage(), LoopedController::kCompleted);
        QCOMPARE(testBoxes(db).tickets->count(), qint64(150));
    }

    void estimatedEndComesFromTheFirstPage()
    {
        const qint64 t0 = 1'700'000'000'000;
        Clock::setFixedMs(t0);
        firstPageTakesThreeSeconds();
        serveStage(kTickets, {rows("T", 1, 1), rows("T", 2, 1)}, 1000, 10);
        backend->fail(pagePath(kTickets, 2), FakeBackend::Failure::Status500);
        runTask(looped->start());
        QCOMPARE(looped->stageStart(), t0);
        QCOMPARE(looped->estimatedEnd(), t0 + 3000 + 10 * 3000);
        QCOMPARE(LoopedController::remainingText(looped->estimatedEnd() - Clock::nowMs()), QString("00:30"));
    }

    void remainingText_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("half a minute") << qint64(30'000) << "00:30";
        QTest::newRow("part seconds cut") << qint64(30'999) << "00:30";
        QTest::newRow("just under an hour") << qint64(3'599'000) << "59:59";
        QTest::newRow("an hour") << qint64(3'600'000) << "01:00:00";
        QTest::newRow("hours") << qint64(36'061'000) << "10:01:01";
        QTest::newRow("now") << qint64(0) << "00:00";
        QTest::newRow("passed") << qint64(-5'000) << "00:00";
    }
    void remainingText()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(LoopedController::remainingText(ms), text);
    }

    void screenShowsStagePagesAndTimeLeft_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void screenShowsStagePagesAndTimeLeft()
    {
        QFETCH(bool, dark);
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        const QString theme = dark ? "dark" : "light";
        const qint64 t0 = QDateTime(QDate(2024, 6, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
        Clock::setFixedMs(t0);
        firstPageTakesThreeSeconds();
        serveStage(kTickets, {rows("T", 1, 1), rows("T", 2, 1)}, 1000, 10);
        backend->fail(pagePath(kTickets, 2), FakeBackend::Failure::Status500);

        // The screen's once-a-second tick fast; the pages' own time limits as
        // they are, so a slow answer on a loaded machine is still one.
        Timing::setScale(0.01);
        LoopedApi screen(looped.get());
        Timing::setScale(1.0);
        screen.resize(1280, 800);
        screen.show();
        auto *stage = screen.findChild<QLabel *>("loopedApi.stage");
        auto *pages = screen.findChild<QLabel *>("loopedApi.pages");
        auto *remaining = screen.findChild<QLabel *>("loopedApi.remaining");
        auto *total = screen.findChild<QProgressBar *>("loopedApi.totalProgress");
        auto *individual = screen.findChild<QProgressBar *>("loopedApi.stageProgress");
        auto *pick = screen.findChild<TouchButton *>("loopedApi.pickDate");
        QVERIFY(stage && pages && remaining && total && individual && pick);
        shoot(&screen, "loopedApi-idle-" + theme);
        QCOMPARE(screen.palette().color(QPalette::Window), UiUtil::theme().pageBackground);
        QCOMPARE(screen.findChild<QWidget *>("loopedApi.title")->palette().color(QPalette::Window), UiUtil::theme().appBar);
        QCOMPARE(stage->text(), QString("Data : "));
        QVERIFY(remaining->isHidden() && pages->isHidden());
        QCOMPARE(pick->text(), QString("Pick a Date"));

        // The picker opens on today (the clock's) and keeps the day picked.
        QTest::mouseClick(pick, Qt::LeftButton);
        QCalendarWidget *calendar = nullptr;
        QTRY_VERIFY((calendar = screen.findChild<QCalendarWidget *>("loopedApi.datePicker.calendar")) && calendar->isVisible());
        shoot(&screen, "loopedApi-picker-" + theme);
        QCOMPARE(calendar->selectedDate(), QDate(2024, 6, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2025, 1, 1));
        QTest::mouseClick(screen.findChild<TouchButton *>("loopedApi.datePicker.ok"), Qt::LeftButton);
        QTRY_COMPARE(pick->text(), QString("01 / 06 / 2024"));
        QCOMPARE(LoopedApi::pickerStart(QDate(2026, 12, 15)), QDate(2025, 1, 1));

        QTest::mouseClick(screen.findChild<TouchButton *>("loopedApi.start"), Qt::LeftButton);
        QTRY_COMPARE(backend->requestsTo(pagePath(kTickets, 2)).size(), 1);
        QCOMPARE(backend->requestsTo(pagePath(kTickets, 1)).first().json(), Json({{"date", "2024-05-31 18:30:00.000Z"}}));
        QTRY_COMPARE(pages->text(), QString("Pages : 1/10"));
        QCOMPARE(stage->text(), QString("Data : TICKET"));
        QCOMPARE(remaining->text(), QString("Remaining : 00:30"));
        QVERIFY(remaining->isVisible() && pages->isVisible());
        shoot(&screen, "loopedApi-running-" + theme);
        QCOMPARE(total->value(), total->maximum() / 4);
        QCOMPARE(individual->value(), individual->maximum() / 10);  // 100 x 1 / 1000

        // It runs down between pages and stops at zero.
        Clock::advanceMs(12'000);
        QTRY_COMPARE(remaining->text(), QString("Remaining : 00:18"));
        Clock::advanceMs(60'000);
        QTRY_COMPARE(remaining->text(), QString("Remaining : 00:00"));
    }
};

QTEST_MAIN(PagedHistoryTest)
#include "tst_paged_history.moc"
