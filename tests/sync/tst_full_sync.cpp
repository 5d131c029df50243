// The full sync, its progress dialog and the sync service of the event
// channels, against the fake back-end and a real store.
#include "data/DataTestSupport.h"
#include "support/TestBoxes.h"
#include "catalogue/CategoryObject.h"
#include "data/DatabaseController.h"
#include "platform/EventBus.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "sales/TicketsObject.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Pref.h"
#include "shell/ToastAsk.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/ProgressEventSync.h"
#include "sync/Sync.h"
#include "sync/SyncAsks.h"
#include "sync/SyncController.h"
#include "sync/SyncServiceAdapter.h"
#include "sync/ui/SyncUI.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {
// Every progress event, as the dialog would see it.
struct ProgressLog : QObject {
    QList<ProgressEventSync> events;
    ProgressLog() { Sync::syncEventBus().on<ProgressEventSync>(this, [this](const ProgressEventSync &e) { events << e; }); }
    int doneCount() const
    {
        int n = 0;
        for (const auto &e : events) n += e.done;
        return n;
    }
    QStringList texts() const
    {
        QStringList t;
        for (const auto &e : events) t << e.text;
        return t;
    }
};

Json acceptedUpSync(const QStringList &ticketTransIds)
{
    Json j = Json::object();
    j["status"] = true;
    Json ids = Json::array();
    for (const QString &id : ticketTransIds) ids.push_back(id.toStdString());
    j["ticket_trans_ids"] = ids;
    j["order_trans_ids"] = Json::array();
    return j;
}
}  // namespace

class FullSyncTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<SyncController> controller;
    std::unique_ptr<Sync> sync;
    std::unique_ptr<Navigator> nav;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;

    void unsentTicket(const QString &id)
    {
        TicketsObject t;
        t.ticketId = id;
        t.transId = "tr-" + id;
        t.isSync = 0;
        testBoxes(db).tickets->put(t);
    }
    int toasts(const QString &text) const
    {
        return int(messagesOf<ToastAsk>(*dialogs).count(text));
    }
    int confirmations() const
    {
        return dialogs->countOf<ConfirmAlertAsk>();
    }
    int requestsTo(const QString &endpoint) const { return backend->requestsTo(FakeBackend::api(endpoint)).size(); }
    std::vector<SyncFailedAsk> failureMessages() const { return dialogs->askedOf<SyncFailedAsk>(); }
    // The roles download answers HTTP 503 `times` times, then the fixture's role.
    void rolesFail(int times)
    {
        auto left = std::make_shared<int>(times);
        backend->answerWith(FakeBackend::api("role"), [left](const FakeBackend::Request &) {
            if ((*left)-- > 0) return FakeBackend::Reply{Json{{"status", false}, {"message", "Service Unavailable"}}, 503};
            return FakeBackend::Reply{Json{{"status", true}, {"data", FakeBackend::fixture("backend/role.json")}, {"lastUpdatedTime", "2024-06-01 10:00:00"}}};
        });
    }
    SyncUI *openDialog() const { return nav->findChild<SyncUI *>(); }

private slots:
    void init()
    {
        Timing::setScale(0.01);
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        backend->serveDefaults();
        backend->serveEveryDownload();
        backend->fail(FakeBackend::api("up-sync"), FakeBackend::Failure::Status500);
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
        Get::put<SyncProgressScreen>(new SyncUIScreen());
        controller = std::make_unique<SyncController>();
        sync = std::make_unique<Sync>(controller.get());
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPref("TERMINAL_ID", "7"));
        nav = std::make_unique<Navigator>();
        nav->resize(1024, 768);
        nav->show();
    }
    void cleanup()
    {
        nav.reset();
        sync.reset();
        controller.reset();
        backend.reset();
        Get::remove<DialogHost>();
        Get::remove<DatabaseController>();
        db = nullptr;
        env.reset();
        Timing::setScale(1.0);
    }

    void notLoggedInDoesNothing()
    {
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", false));
        ProgressLog log;
        QVERIFY(!runTask(sync->sync(true, true)));
        QTest::qWait(20);  // progress would have been posted by now
        QVERIFY(log.events.isEmpty());
        QCOMPARE(toasts("Sync Finished"), 0);
        QVERIFY(backend->requests().isEmpty());
    }

    void runsEveryDownloadAndEndsOnceAtHundred()
    {
        runTask(Pref::setPref("PRODUCT_TIME", "2024-05-01 08:00:00"));
        ProgressLog log;
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        QVERIFY(runTask(sync->sync()));
        QTRY_COMPARE(log.doneCount(), 1);

        const ProgressEventSync first = log.events.first();
        QCOMPARE(first.text, QString("Loading..."));
        QCOMPARE(first.percent, 8.0);
        const ProgressEventSync last = log.events.last();
        QCOMPARE(last.text, QString("Complete.."));
        QCOMPARE(last.percent, 100.0);
        QVERIFY(last.done);
        for (int i = 1; i < log.events.size(); ++i)
            QVERIFY2(log.events[i].percent >= log.events[i - 1].percent, qPrintable(log.events[i].text));
        QCOMPARE(toasts("Sync Finished"), 1);
        QVERIFY(sync->failedSteps().isEmpty());
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QVERIFY(failureMessages().empty());

        // Without force every download asks from its own key.
        const auto products = backend->requestsTo(FakeBackend::api("product"));
        QCOMPARE(products.size(), 1);
        QCOMPARE(products[0].queryValue("timestamp"), QString("2024-05-01 08:00:00"));
        QVERIFY(testBoxes(db).products->count() > 0);
        // In the full sync's order, each once.
        const QStringList order{"table", "category", "subcategory", "staff", "product", "modifiers", "pricetag",
                                "paymenttype", "productsize", "pref", "discount", "get_promotion_app", "get_combos",
                                "quicknote", "product_tags_mobile", "dataexclusions", "get_surcharge_mobile", "downsync_table_booking"};
        QList<int> at;
        const auto requests = backend->requests();
        for (const QString &endpoint : order) {
            QCOMPARE(requestsTo(endpoint), 1);
            for (int i = 0; i < requests.size(); ++i)
                if (requests[i].path == FakeBackend::api(endpoint)) at << i;
        }
        for (int i = 1; i < at.size(); ++i) QVERIFY2(at[i] > at[i - 1], qPrintable(order[i]));
        // The grouped down-sync asks for changes since this sync began.
        const QDateTime started = QDateTime::fromString(Pref::getPref("ALL_DOWN_SYNC_TIME"), Qt::ISODateWithMs);
        QVERIFY(started.isValid());
        QCOMPARE(started.timeSpec(), Qt::UTC);
        QVERIFY(started.toMSecsSinceEpoch() >= before - 1);
    }

    // While a download hangs, the dialog's text names it.
    void textNamesTheStepThatRuns_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("percent");
        QTest::newRow("products") << "product" << "Products..." << 18.0;
        QTest::newRow("price tags of products") << "productpricetags" << "PriceTag..." << 38.0;
        QTest::newRow("promotions") << "get_promotion_app" << "Promos..." << 60.0;
        QTest::newRow("product tags") << "product_tags_mobile" << "ProductTags.." << 82.0;
        QTest::newRow("surcharges") << "get_surcharge_mobile" << "Surchagres..." << 92.0;
    }
    void textNamesTheStepThatRuns()
    {
        QFETCH(QString, endpoint);
        QFETCH(QString, text);
        QFETCH(double, percent);
        backend->fail(FakeBackend::api(endpoint), FakeBackend::Failure::NoAnswer);
        Timing::setScale(0.03);  // a hang long enough to look at
        ProgressLog log;
        bool ran = false;
        spawn([](Sync *s, bool *ran) -> QCoro::Task<void> { *ran = co_await s->sync(); }(sync.get(), &ran), "test");
        QTRY_COMPARE(backend->heldConnections(), 1);
        QTRY_COMPARE(log.events.isEmpty() ? QString() : log.events.last().text, text);
        QCOMPARE(log.events.last().percent, percent);
        QCOMPARE(log.doneCount(), 0);
        // Cut off here, the next start would run it again.
        QVERIFY(Pref::getPrefBool(Sync::kIncompleteKey));
        // It gives up on the hung answer and goes on to the end.
        QTRY_VERIFY_WITH_TIMEOUT(ran, 20000);
        QTRY_COMPARE(log.doneCount(), 1);  // the bus delivers it queued, after the sync returned
    }

    void forceResetsTheKeysFirst()
    {
        QCOMPARE(Sync::kForceWait, std::chrono::milliseconds(3000));
        for (const QString &key : Sync::lastSyncKeys()) runTask(Pref::setPref(key, "2024-05-01 08:00:00"));
        runTask(Pref::setPrefBool("laterSynced", true));
        QVERIFY(runTask(sync->sync(true, false)));
        for (const char *endpoint : {"table", "category", "product", "discount", "downsync_table_booking"}) {
            const auto requests = backend->requestsTo(FakeBackend::api(endpoint));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests[0].queryValue("timestamp"), QString("0"));
        }
    }

    void aFailingDownloadKeepsItsKeyAndTheSyncGoesOn()
    {
        runTask(Pref::setPref("PRODUCT_TIME", "2024-05-01 08:00:00"));
        backend->fail(FakeBackend::api("product"), FakeBackend::Failure::Status500);
        ProgressLog log;
        QVERIFY(runTask(sync->sync()));
        QCOMPARE(Pref::getPref("PRODUCT_TIME"), QString("2024-05-01 08:00:00"));
        QCOMPARE(testBoxes(db).products->count(), 0);
        QCOMPARE(requestsTo("modifiers"), 1);
        QCOMPARE(requestsTo("downsync_table_booking"), 1);
        QCOMPARE(Pref::getPref("CATEGORY_TIME"), QString("2024-06-01 10:00:00"));
        QTRY_COMPARE(log.doneCount(), 1);
    }

    // The run goes on past a failed step and ends as before, but names the
    // step and keeps the terminal marked until a run in which every step succeeds.
    void aFailedStepIsNamedAndMarked_data()
    {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("step");
        QTest::newRow("roles, HTTP 500") << "role" << int(FakeBackend::Failure::Status500) << "Roles";
        QTest::newRow("printers, not JSON") << "printer" << int(FakeBackend::Failure::Html) << "Printers";
        QTest::newRow("payment types, no answer") << "paymenttype" << int(FakeBackend::Failure::NoAnswer) << "Payment types";
        QTest::newRow("settings, not JSON") << "pref" << int(FakeBackend::Failure::Html) << "Settings";
        QTest::newRow("products, not JSON") << "product" << int(FakeBackend::Failure::Html) << "Products";
    }
    void aFailedStepIsNamedAndMarked()
    {
        QFETCH(QString, endpoint);
        QFETCH(int, failure);
        QFETCH(QString, step);
        backend->fail(FakeBackend::api(endpoint), FakeBackend::Failure(failure));
        ProgressLog log;
        QVERIFY(runTask(sync->sync()));
        QCOMPARE(sync->failedSteps(), QStringList{step});
        QVERIFY(Pref::getPrefBool(Sync::kIncompleteKey));
        QCOMPARE(requestsTo("downsync_table_booking"), 1);
        QTRY_COMPARE(log.doneCount(), 1);
        QCOMPARE(log.events.last().percent, 100.0);
        // Not a success: the caller's message says what is missing instead.
        QCOMPARE(toasts("Sync Finished"), 0);

        backend->clearFailure(FakeBackend::api(endpoint));
        QVERIFY(runTask(sync->sync()));
        QVERIFY(sync->failedSteps().isEmpty());
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QCOMPARE(toasts("Sync Finished"), 1);
    }

    // "Retry" runs the full sync once more, asking each kind from its own key:
    // the failed one from where it was, the others for changes only.
    void offerRetry_data()
    {
        QTest::addColumn<int>("failures");  // of the roles download
        QTest::addColumn<int>("retries");  // "Retry" taps, then "Close"
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("complete");
        QTest::newRow("retry completes") << 1 << 1 << 1 << 2 << true;
        QTest::newRow("close") << 1 << 0 << 1 << 1 << false;
        QTest::newRow("retry fails again, close") << 2 << 1 << 2 << 2 << false;
        QTest::newRow("two retries") << 2 << 2 << 2 << 3 << true;
    }
    void offerRetry()
    {
        QFETCH(int, failures);
        QFETCH(int, retries);
        QFETCH(int, messages);
        QFETCH(int, runs);
        QFETCH(bool, complete);
        rolesFail(failures);
        QVERIFY(runTask(sync->sync()));
        QCOMPARE(sync->failedSteps(), QStringList{"Roles"});
        const qint64 products = testBoxes(db).products->count();
        const qint64 categories = testBoxes(db).categoryBox->count();
        QVERIFY(products > 0);
        for (int i = 0; i < retries; ++i) dialogs->answer<SyncFailedAsk>(SyncFailedAsk::Choice::Retry);

        QCOMPARE(runTask(sync->offerRetry()), complete);
        const std::vector<SyncFailedAsk> shown = failureMessages();
        QCOMPARE(int(shown.size()), messages);
        QCOMPARE(shown[0].title.text, QString("Sync Incomplete"));
        QCOMPARE(shown[0].message.text, QString("These could not be downloaded:"));
        QCOMPARE(shown[0].steps, QStringList{"Roles"});
        QCOMPARE(requestsTo("table"), runs);
        QCOMPARE(testBoxes(db).role->count(), complete ? qint64(1) : qint64(0));
        QCOMPARE(testBoxes(db).products->count(), products);  // nothing twice
        QCOMPARE(testBoxes(db).categoryBox->count(), categories);
        QCOMPARE(Pref::getPrefBool(Sync::kIncompleteKey), !complete);
        if (runs > 1) {
            const auto roles = backend->requestsTo(FakeBackend::api("role"));
            const auto tables = backend->requestsTo(FakeBackend::api("table"));
            QCOMPARE(roles[1].queryValue("timestamp"), QString("0"));
            QCOMPARE(tables[1].queryValue("timestamp"), QString("2024-06-01 10:00:00"));
        }
    }

    void nothingMissingOffersNothing()
    {
        QVERIFY(runTask(sync->sync()));
        QVERIFY(runTask(sync->offerRetry()));
        QVERIFY(failureMessages().empty());
    }

    void dropTables_data()
    {
        QTest::addColumn<bool>("uploadTaken");
        QTest::addColumn<bool>("mayAsk");
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("ran");
        QTest::newRow("unsent, declined") << false << true << std::optional<bool>(false) << true << false;
        QTest::newRow("unsent, confirmed") << false << true << std::optional<bool>(true) << true << true;
        QTest::newRow("unsent, remote without prompt") << false << false << std::optional<bool>(true) << false << false;
        QTest::newRow("the up-sync delivers first") << true << false << std::optional<bool>() << false << true;
    }
    void dropTables()
    {
        QFETCH(bool, uploadTaken);
        QFETCH(bool, mayAsk);
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, asked);
        QFETCH(bool, ran);
        unsentTicket("T1");
        CategoryObject stale;
        stale.catId = 999'999;  // its object id
        stale.catName = "gone from the cloud";
        testBoxes(db).categoryBox->put(stale);
        if (uploadTaken) {
            backend->clearFailure(FakeBackend::api("up-sync"));
            backend->serve(FakeBackend::api("up-sync"), acceptedUpSync({"tr-T1"}));
        }
        if (answer) dialogs->answer<ConfirmAlertAsk>(*answer);
        ProgressLog log;

        QCOMPARE(runTask(sync->sync(false, true, mayAsk)), ran);
        QCOMPARE(requestsTo("up-sync"), 1);  // before anything else
        QCOMPARE(backend->requests().first().path, FakeBackend::api("up-sync"));
        QCOMPARE(confirmations(), asked ? 1 : 0);
        if (!ran) {
            QTest::qWait(20);  // progress would have been posted by now
            QVERIFY(log.events.isEmpty());
            QCOMPARE(testBoxes(db).tickets->count(), 1);
            QVERIFY(testBoxes(db).categoryBox->get(999'999).has_value());
            QCOMPARE(requestsTo("category"), 0);
            return;
        }
        QVERIFY(!testBoxes(db).categoryBox->get(999'999).has_value());
        QCOMPARE(testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T1")).build().count(), 0);
        QVERIFY(testBoxes(db).categoryBox->count() > 0);  // downloaded afresh
    }

    void aLanMemberDropsWithoutUploading()
    {
        runTask(Pref::setPrefBool("LOCAL_SYNC", true));
        unsentTicket("T1");
        QVERIFY(runTask(sync->sync(false, true)));
        QCOMPARE(requestsTo("up-sync"), 0);
        QCOMPARE(confirmations(), 0);
        QCOMPARE(testBoxes(db).tickets->query(TicketsObject_::ticketId.equals("T1")).build().count(), 0);
    }

    void aSecondCallSharesTheRunningSync()
    {
        ProgressLog log;
        int done = 0;
        bool outcomes[2] = {false, false};
        auto run = [](Sync *s, bool force, bool *out, int *done) -> QCoro::Task<void> {
            *out = co_await s->sync(force, false);
            ++*done;
        };
        spawn(run(sync.get(), false, &outcomes[0], &done), "first");
        QVERIFY(sync->fullSyncRunning());
        spawn(run(sync.get(), true, &outcomes[1], &done), "second");
        QTRY_COMPARE_WITH_TIMEOUT(done, 2, 20000);
        QVERIFY(outcomes[0]);
        QVERIFY(outcomes[1]);
        QVERIFY(!sync->fullSyncRunning());
        QCOMPARE(requestsTo("table"), 1);
        QCOMPARE(requestsTo("downsync_table_booking"), 1);
        QTRY_COMPARE(log.doneCount(), 1);
        QCOMPARE(log.texts().count("Loading..."), 1);
        QCOMPARE(toasts("Sync Finished"), 1);
        // Once it ended, a new call runs again.
        QVERIFY(runTask(sync->sync()));
        QCOMPARE(requestsTo("table"), 2);
    }

    // --- the dialog ------------------------------------------------------------------

    void dialogShowsEachEventAndClosesOnDone()
    {
        SyncUI *dialog = SyncUI::open(nav.get(), true, false, nullptr);  // shows a sync started elsewhere
        QPointer<SyncUI> alive(dialog);
        QVERIFY(dialog->force());
        QCOMPARE(dialog->findChild<QLabel *>("sync.title")->text(), QString("Sync"));
        QCOMPARE(dialog->findChild<QLabel *>("sync.text")->text(), QString("Loading..."));
        QCOMPARE(dialog->findChild<QLabel *>("sync.percent")->text(), QString("0%"));

        Sync::syncEventBus().post(ProgressEventSync{"Products...", 18, false});
        QTRY_COMPARE(dialog->findChild<QLabel *>("sync.text")->text(), QString("Products..."));
        QCOMPARE(dialog->findChild<QLabel *>("sync.percent")->text(), QString("18%"));
        QCOMPARE(dialog->findChild<QProgressBar *>("sync.progress")->value(), 180);

        // The back action does not close it.
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTest::qWait(10);  // a close would have happened by now
        QVERIFY(nav->contains(dialog));

        Sync::syncEventBus().post(ProgressEventSync{"Complete..", 100, true});
        QTRY_VERIFY(!alive || !nav->contains(dialog));
        QTRY_VERIFY(!alive);  // deleted once closed, its subscription with it
        Sync::syncEventBus().post(ProgressEventSync{"late", 50, false});
        QTest::qWait(10);
    }

    void dialogRunsTheSyncAndClosesAtTheRealEnd()
    {
        ProgressLog log;
        QPointer<SyncUI> dialog = SyncUI::open(nav.get(), false, false, sync.get());
        QTRY_VERIFY(sync->fullSyncRunning());
        QString lastShown;
        const auto watch = connect(nav.get(), &Navigator::routesChanged, this, [&] {
            if (dialog && !nav->contains(dialog)) lastShown = dialog->findChild<QLabel *>("sync.percent")->text();
        });
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
        disconnect(watch);
        QCOMPARE(lastShown, QString("100%"));
        QVERIFY(!sync->fullSyncRunning());
        QCOMPARE(toasts("Sync Finished"), 1);
    }

    // With a step left out the dialog stays under the message, and a retry's progress shows in it.
    void dialogStaysForTheMessageAndTheRetry()
    {
        rolesFail(1);
        dialogs->answer<SyncFailedAsk>(SyncFailedAsk::Choice::Retry);
        ProgressLog log;
        QPointer<SyncUI> dialog = SyncUI::open(nav.get(), false, false, sync.get());
        int runsWhenClosed = -1;
        const auto watch = connect(nav.get(), &Navigator::routesChanged, this, [&] {
            if (dialog && !nav->contains(dialog) && runsWhenClosed < 0) runsWhenClosed = requestsTo("table");
        });
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 20000);
        disconnect(watch);
        QCOMPARE(runsWhenClosed, 2);
        QCOMPARE(int(failureMessages().size()), 1);
        QCOMPARE(log.texts().count("Loading..."), 2);
        QVERIFY(!Pref::getPrefBool(Sync::kIncompleteKey));
        QCOMPARE(toasts("Sync Finished"), 1);
    }

    // The message on screen, its two buttons tapped.
    void theMessageOnScreen_data() { addThemeRows(); }
    void theMessageOnScreen()
    {
        QFETCH(bool, dark);
        for (const char *endpoint : {"role", "printer", "paymenttype"}) backend->fail(FakeBackend::api(endpoint), FakeBackend::Failure::Status500);
        DialogWindow window;
        window.setDark(dark);
        QVERIFY(runTask(sync->sync()));
        auto answered = startPending(sync->offerRetry(window.nav()));
        QTRY_VERIFY(window.find("dlg.syncFailed"));
        QPointer<QWidget> first = window.find("dlg.syncFailed");
        QCOMPARE(window.find<QLabel>("dlg.syncFailed.title")->text(), QString("Sync Incomplete"));
        QCOMPARE(window.find<QLabel>("dlg.syncFailed.message")->text(), QString("These could not be downloaded:"));
        QCOMPARE(window.find<QLabel>("dlg.syncFailed.steps")->text(), QString("Payment types, Printers, Roles"));
        window.shoot(QStringLiteral("sync-failed-") + (dark ? "dark" : "light"));
        window.tapOutside();
        QTest::qWait(20);  // a close would have happened by now
        QVERIFY(first && first->isVisible());

        QVERIFY(window.tap("dlg.syncFailed.retry"));
        QTRY_VERIFY(!first);
        QTRY_COMPARE_WITH_TIMEOUT(requestsTo("downsync_table_booking"), 2, 20000);
        QTRY_VERIFY(window.find("dlg.syncFailed"));  // still failing: named again
        QVERIFY(!answered->done);
        QVERIFY(window.tap("dlg.syncFailed.close"));
        QTRY_VERIFY(answered->done);
        QVERIFY(!answered->value);
        QCOMPARE(requestsTo("role"), 2);
        QVERIFY(Pref::getPrefBool(Sync::kIncompleteKey));
    }

    void dialogClosesWhenTheSyncDoesNotRun()
    {
        runTask(Pref::setPrefBool("USER_LOGGED", false));
        QPointer<SyncUI> dialog = SyncUI::open(nav.get(), false, false, sync.get());
        QTRY_VERIFY(!dialog);
        QVERIFY(backend->requests().isEmpty());
    }

    // The total refresh opens the dialog, then runs its own sync: one run, with the drop.
    void theTotalRefreshPathRunsOneSync()
    {
        CategoryObject stale;
        stale.catId = 999'999;  // its object id
        testBoxes(db).categoryBox->put(stale);
        SyncServiceAdapter adapter(controller.get(), sync.get());
        Navigator *root = Navigator::root();
        QCOMPARE(root, nav.get());
        adapter.openSyncProgress();
        QVERIFY(openDialog());
        QVERIFY(runTask(adapter.sync(true, true, false)));
        QTRY_VERIFY(!openDialog());
        QCOMPARE(requestsTo("table"), 1);
        QVERIFY(!testBoxes(db).categoryBox->get(999'999).has_value());
    }
};

QTEST_MAIN(FullSyncTest)
#include "tst_full_sync.moc"
