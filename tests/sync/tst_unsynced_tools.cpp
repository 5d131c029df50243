// The unsynced-data tools against the fake back-end and a real store: the
// counts, the managed uploads with their dialogs, the re-upload in slices and
// the "offline Sync" switch.
#include "app/MainWindow.h"
#include "support/TestBoxes.h"
#include "app/WidgetDialogHost.h"
#include "data/DataTestSupport.h"
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "platform/CrashReporter.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "sales/CustomerObject.h"
#include "sales/OrderModifierObject.h"
#include "sales/OrderObject.h"
#include "sales/PaymentRecordObject.h"
#include "sales/TicketsObject.h"
#include "shell/ChoiceAsks.h"
#include "shell/Pref.h"
#include "shell/ui/NavigatorRoutes.h"
#include "shell/ui/UiUtil.h"
#include "state/GlobalStateController.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"
#include "sync/ReuploadController.h"
#include "sync/Sync.h"
#include "sync/SyncController.h"
#include "sync/UnSync.h"
#include "sync/ui/ReuploadData.h"
#include "sync/ui/SyncInfo.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QScopeGuard>
#include <ctime>
#include <stdexcept>

namespace {
// Answers like the scripted host, but cannot show the one message named.
class FailingDialogHost : public ScriptedDialogHost {
public:
    QString failOn;
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        if (!failOn.isEmpty() && asking.message == failOn) throw std::runtime_error("dialog failed");
        return ScriptedDialogHost::open(std::move(asking));
    }
};

// What the dialogs showed, one line each.
QStringList shown(const ScriptedDialogHost &host)
{
    QStringList lines;
    for (const DialogAsking &a : host.asked) {
        QString line = QString::fromLatin1(a.name) + QStringLiteral(": ");
        if (const ChoiceAsk *r = a.as<ChoiceAsk>()) line += r->title.text + " | " + r->message.text + " | " + r->buttons.join(" / ");
        else line += a.message;
        lines << line;
    }
    return lines;
}

Json ids(const QStringList &list)
{
    Json j = Json::array();
    for (const QString &s : list) j.push_back(s.toStdString());
    return j;
}
}  // namespace

class UnsyncedToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    std::unique_ptr<MainWindow> window;
    DatabaseController *db = nullptr;
    SyncController *controller = nullptr;
    FailingDialogHost *host = nullptr;

    void seedTicket(const QString &id, bool synced = false)
    {
        TicketsObject t;
        t.ticketId = id;
        t.transId = "tr-" + id;
        t.isSync = synced ? 1 : 0;
        testBoxes(db).tickets->put(t);
    }
    void seedOrder(const QString &id, const QString &ticketId, bool synced = false)
    {
        OrderObject o;
        o.orderId = id;
        o.ticketId = ticketId;
        o.transId = "tr-" + id;
        o.isSync = synced ? 1 : 0;
        testBoxes(db).orders->put(o);
    }
    void seedPayment(const QString &id, bool synced = false)
    {
        PaymentRecordObject p;
        p.recordId = id;
        p.ticketId = QStringLiteral("T9");
        p.isSync = synced ? 1 : 0;
        testBoxes(db).paymentRecord->put(p);
    }
    void seedCustomer(const QString &id, qint64 updateAt = 0)
    {
        CustomerObject c;
        c.customerId = id;
        c.updateAt = updateAt;
        testBoxes(db).customer->put(c);
    }

    // The three records of a kind, all unsynced, and one synced one.
    void seedKind(const QString &kind)
    {
        for (int i = 1; i <= 3; ++i) {
            const QString n = QString::number(i);
            if (kind == "tickets") seedTicket("T" + n);
            else if (kind == "orders") seedOrder("O" + n, "T" + n);
            else seedPayment("P" + n);
        }
        if (kind == "tickets") seedTicket("T0", true);
        else if (kind == "orders") seedOrder("O0", "T0", true);
        else seedPayment("P0", true);
    }

    static void useTheme(bool dark)
    {
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
    }
    // The screen in the theme's colours: its page and its title bar.
    static void checkThemeColours(QWidget *screen, const QString &titleBar)
    {
        QCOMPARE(screen->palette().color(QPalette::Window), UiUtil::theme().pageBackground);
        QCOMPARE(child(screen, titleBar)->palette().color(QPalette::Window), UiUtil::theme().appBar);
    }

    Navigator *openWindow()
    {
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        window = std::make_unique<MainWindow>();
        window->resize(1280, 800);
        window->show();
        return window->navigator();
    }

    template <class T = QWidget>
    static T *child(QWidget *in, const QString &name)
    {
        T *w = in->findChild<T *>(name);
        if (!w) qWarning() << "no widget" << name;
        return w;
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        db = Get::putReplaceable<DatabaseController>(openGateway(*env).release());
        controller = Get::putReplaceable<SyncController>(new SyncController());
        host = new FailingDialogHost();
        Get::putReplaceable<DialogHost>(host);
        Get::put<WindowRoutes>(new NavigatorRoutes());
    }
    void cleanup()
    {
        window.reset();
        CrashReporter::start(QString());
        env.reset();  // the locator's controllers go with it
        backend.reset();
        db = nullptr;
        controller = nullptr;
        host = nullptr;
    }

    void countsOnTheScreen_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void countsOnTheScreen()
    {
        QFETCH(bool, dark);
        useTheme(dark);
        seedTicket("T1");
        seedTicket("T2");
        seedTicket("T3", true);
        seedOrder("O1", "T1", true);
        seedOrder("O2", "T1");
        for (int i = 0; i < 4; ++i) seedPayment("P" + QString::number(i), i == 0);
        SyncInfo screen;
        const QList<QPair<QString, QString>> expected = {
            {"syncInfo.tickets.total", "Total 3"},        {"syncInfo.tickets.unsynced", "Unsynced 2"},
            {"syncInfo.orders.total", "Total 2"},         {"syncInfo.orders.unsynced", "Unsynced 1"},
            {"syncInfo.paymentRecords.total", "Total 4"}, {"syncInfo.paymentRecords.unsynced", "Unsynced 3"},
        };
        for (const auto &[name, text] : expected) QTRY_COMPARE(child<QLabel>(&screen, name)->text(), text);
        screen.resize(1280, 800);
        screen.show();
        shoot(&screen, QStringLiteral("syncInfo-") + (dark ? "dark" : "light"));
        checkThemeColours(&screen, "syncInfo.title");
        QCOMPARE(child<QLabel>(&screen, "syncInfo.title.text")->text(), QString("Sync Info"));
        QCOMPARE(child<QLabel>(&screen, "syncInfo.paymentRecords.name")->text(), QString("PaymentRecords"));
        QCOMPARE(child<QPushButton>(&screen, "syncInfo.orders.managedSync")->text(), QString("Managed Sync"));
    }

    void managedUploadSendsEachRecordAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QString>("unsyncedAfter");
        const QString done = "alertAlert: Upsyncing Completed";
        QTest::newRow("tickets") << "tickets" << "ticket_one" << "ticket_id"
                                 << QStringList{"message: Upsyncing ticketT1", "message: Upsyncing ticketT2", "message: Upsyncing ticketT3", done}
                                 << "Unsynced 1";
        QTest::newRow("order lines") << "orders" << "orders" << "order_id"
                                     << QStringList{"message: Upsyncing orderO1", "message: Upsyncing orderO2", "message: Upsyncing orderO3", done}
                                     << "Unsynced 1";
        QTest::newRow("payment records") << "paymentRecords" << "paymentrecord" << "record_id"
                                         << QStringList{"message: Upsyncing paymentP1", "message: Upsyncing paymentP2", "message: Upsyncing paymentP3", done}
                                         << "Unsynced 0";
        QTest::newRow("no unsynced tickets") << "none" << "ticket_one" << "ticket_id" << QStringList{done} << "Unsynced 0";
    }
    void managedUploadSendsEachRecordAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, path);
        QFETCH(QString, key);
        QFETCH(QStringList, dialogs);
        QFETCH(QString, unsyncedAfter);
        if (kind != "none") seedKind(kind);
        else seedTicket("T0", true);
        // The cloud keeps the first and the third; the second stays unsynced.
        backend->serve(FakeBackend::api("ticket_one"), Json{{"status", true}, {"trans_ids", ids({"tr-T1", "tr-T3"})}});
        backend->serve(FakeBackend::api("orders"), Json{{"status", true}, {"trans_ids", ids({"tr-O1", "tr-O3"})}});
        backend->serve(FakeBackend::api("paymentrecord"), Json{{"status", true}});

        SyncInfo screen;
        screen.show();
        const QString card = kind == "none" ? QString("tickets") : kind;
        const QString total = kind == "none" ? "Total 1" : "Total 4";
        QTRY_COMPARE(child<QLabel>(&screen, "syncInfo." + card + ".total")->text(), total);
        QCOMPARE(child<QLabel>(&screen, "syncInfo." + card + ".unsynced")->text(), QString(kind == "none" ? "Unsynced 0" : "Unsynced 3"));
        QTest::mouseClick(child<QPushButton>(&screen, "syncInfo." + card + ".managedSync"), Qt::LeftButton);
        QTRY_COMPARE(shown(*host), dialogs);
        QTRY_COMPARE(child<QLabel>(&screen, "syncInfo." + card + ".unsynced")->text(), unsyncedAfter);
        QCOMPARE(child<QLabel>(&screen, "syncInfo." + card + ".total")->text(), total);

        const auto sent = backend->requestsTo(FakeBackend::api(path));
        QCOMPARE(sent.size(), dialogs.size() - 1);
        for (int i = 0; i < sent.size(); ++i) {
            const Json data = sent[i].json()["data"];
            QCOMPARE(data.size(), size_t(1));
            const QString expectedKey = QString(kind == "tickets" ? "T" : kind == "orders" ? "O" : "P") + QString::number(i + 1);
            QCOMPARE(QString::fromStdString(data[0][key.toStdString()].get<std::string>()), expectedKey);
        }
    }

    void aFailingRecordAsksHowToGoOn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("failOn");
        QTest::addColumn<QString>("errorDialog");
        QTest::addColumn<int>("crashReports");
        const QString ignore = " / Ignore and continue , Can create sync issues";
        QTest::newRow("ticket: mark and export") << "tickets" << 0 << "ticket_one" << "Upsyncing ticketT1"
                                                 << "choice: error caused for following ticketT1 | dialog failed | Mark ticket as synced and export data" + ignore << 1;
        QTest::newRow("ticket: ignore") << "tickets" << 1 << "ticket_one" << "Upsyncing ticketT1"
                                        << "choice: error caused for following ticketT1 | dialog failed | Mark ticket as synced and export data" + ignore << 1;
        QTest::newRow("order line: mark and export") << "orders" << 0 << "orders" << "Upsyncing orderO1"
                                                     << "choice: error caused for following ticketT1 | dialog failed | Mark order as synced and export data" + ignore << 0;
        QTest::newRow("payment: mark and export") << "paymentRecords" << 0 << "paymentrecord" << "Upsyncing paymentP1"
                                                  << "choice: error caused for following payment recordP1 | dialog failed | Mark payment as synced and export data" + ignore << 0;
        QTest::newRow("payment: ignore") << "paymentRecords" << 1 << "paymentrecord" << "Upsyncing paymentP1"
                                         << "choice: error caused for following payment recordP1 | dialog failed | Mark payment as synced and export data" + ignore << 0;
    }
    void aFailingRecordAsksHowToGoOn()
    {
        QFETCH(QString, kind);
        QFETCH(int, button);
        QFETCH(QString, path);
        QFETCH(QString, failOn);
        QFETCH(QString, errorDialog);
        QFETCH(int, crashReports);
        CrashReporter::start(QStringLiteral("http://key@127.0.0.1:%1/7").arg(backend->port()));
        const QString crashPath = QStringLiteral("/api/7/store/");
        backend->serve(crashPath, Json::object());
        seedKind(kind);
        // The cloud echoes what it stored; an ignored record is never among it.
        const QStringList tickets = button == 0 ? QStringList{"tr-T1", "tr-T2", "tr-T3"} : QStringList{"tr-T2", "tr-T3"};
        const QStringList orders = button == 0 ? QStringList{"tr-O1", "tr-O2", "tr-O3"} : QStringList{"tr-O2", "tr-O3"};
        backend->serve(FakeBackend::api("ticket_one"), Json{{"status", true}, {"trans_ids", ids(tickets)}});
        backend->serve(FakeBackend::api("orders"), Json{{"status", true}, {"trans_ids", ids(orders)}});
        backend->serve(FakeBackend::api("paymentrecord"), Json{{"status", true}});
        host->failOn = failOn;
        host->answer<ChoiceAsk>(button);
        if (crashReports) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("error at UnSync\\..*dialog failed"));

        UnSync state;
        if (kind == "tickets") runTask(state.managedTicketSync());
        else if (kind == "orders") runTask(state.managedOrderSync());
        else runTask(state.managedPaymentSync());

        // The failing record's question, then the loop goes on with the others.
        const QStringList lines = shown(*host);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], errorDialog);
        QVERIFY(lines[1].startsWith("message: ") && lines[2].startsWith("message: "));
        QCOMPARE(lines[3], QString("alertAlert: Upsyncing Completed"));

        // "Mark ... and export data" sends the record alone, without waiting; "Ignore" leaves it.
        const qsizetype expectedUploads = button == 0 ? 3 : 2;
        QTRY_COMPARE(backend->requestsTo(FakeBackend::api(path)).size(), expectedUploads);
        const QString first = QString(kind == "tickets" ? "T1" : kind == "orders" ? "O1" : "P1");
        const char *key = kind == "tickets" ? "ticket_id" : kind == "orders" ? "order_id" : "record_id";
        bool firstSent = false;
        for (const auto &r : backend->requestsTo(FakeBackend::api(path))) {
            QCOMPARE(r.json()["data"].size(), size_t(1));
            if (QString::fromStdString(r.json()["data"][0][key].get<std::string>()) == first) firstSent = true;
        }
        QCOMPARE(firstSent, button == 0);
        const qint64 stillUnsent = button == 0 ? 0 : 1;
        QTRY_COMPARE(qint64(kind == "tickets"  ? runTask(db->downloads().getUnSyncTickets()).size()
                            : kind == "orders" ? runTask(db->downloads().getUnSyncOrders()).size()
                                               : runTask(db->downloads().getUnSyncPaymentRecords()).size()),
                     stillUnsent);
        QTRY_COMPARE(backend->requestsTo(crashPath).size(), crashReports);
        if (crashReports) QCOMPARE(QString(backend->requestsTo(crashPath).first().json()["message"].get<std::string>().c_str()), QString("dialog failed"));
    }

    void realDialogsCloseBehindEachUpload()
    {
        Get::putReplaceable<DialogHost>(new WidgetDialogHost());  // the real dialogs
        host = nullptr;
        Navigator *nav = openWindow();
        seedTicket("T1");
        seedTicket("T2");
        backend->serve(FakeBackend::api("ticket_one"), Json{{"status", true}, {"trans_ids", ids({"tr-T1", "tr-T2"})}});
        auto *screen = new SyncInfo();
        nav->push(screen);
        QTRY_COMPARE(child<QLabel>(screen, "syncInfo.tickets.unsynced")->text(), QString("Unsynced 2"));
        QTest::mouseClick(child<QPushButton>(screen, "syncInfo.tickets.managedSync"), Qt::LeftButton);
        QTRY_COMPARE(child<QLabel>(screen, "syncInfo.tickets.unsynced")->text(), QString("Unsynced 0"));
        // Only the completion message is left over the screen.
        QTRY_COMPARE(nav->depth(), 2);
        QCOMPARE(nav->routeNames().first(), QString("/SyncInfo"));
        QCOMPARE(nav->topRoute()->objectName(), QString("dlg.alert"));
        QCOMPARE(child<QLabel>(nav->topRoute(), "dlg.alert.message")->text(), QString("Upsyncing Completed"));
        QCOMPARE(backend->requestsTo(FakeBackend::api("ticket_one")).size(), 2);
    }

    void realErrorDialogWithoutACloudClient()
    {
        Get::putReplaceable<DialogHost>(new WidgetDialogHost());  // the real dialogs
        Get::remove<SyncController>();
        host = nullptr;
        controller = nullptr;
        Navigator *nav = openWindow();
        seedTicket("T1");
        auto *screen = new SyncInfo();
        nav->push(screen);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("error at UnSync.managedTicketSync : no cloud sync controller"));
        QTest::mouseClick(child<QPushButton>(screen, "syncInfo.tickets.managedSync"), Qt::LeftButton);
        QTRY_COMPARE(nav->topRoute()->objectName(), QString("dlg.choice"));
        QWidget *dialog = nav->topRoute();
        QCOMPARE(child<QLabel>(dialog, "dlg.choice.title")->text(), QString("error caused for following ticketT1"));
        QCOMPARE(child<QLabel>(dialog, "dlg.choice.message")->text(), QString("no cloud sync controller"));
        QCOMPARE(child<QPushButton>(dialog, "dlg.choice.0")->text(), QString("Mark ticket as synced and export data"));
        QCOMPARE(child<QPushButton>(dialog, "dlg.choice.1")->text(), QString("Ignore and continue , Can create sync issues"));
        QCOMPARE(nav->depth(), 2);  // the progress message is gone
        QTest::mouseClick(child<QPushButton>(dialog, "dlg.choice.1"), Qt::LeftButton);
        QTRY_COMPARE(nav->topRoute()->objectName(), QString("dlg.alert"));
        QCOMPARE(nav->depth(), 2);
        QTRY_COMPARE(child<QLabel>(screen, "syncInfo.tickets.unsynced")->text(), QString("Unsynced 1"));
    }

    void reuploadGoesInSlicesOf50_data()
    {
        QTest::addColumn<int>("customers");
        QTest::addColumn<bool>("otherKinds");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<QList<int>>("customerSlices");
        QTest::newRow("120 customers") << 120 << false
                                       << QStringList{"message: Uploading customers 0 -- 50", "message: Uploading customers 50 -- 100",
                                                      "message: Uploading customers 100 -- 150"}
                                       << QList<int>{50, 50, 20};
        QTest::newRow("one of each kind, in order")
            << 1 << true
            << QStringList{"message: Uploading customers 0 -- 50", "message: Uploading Tickets 0 -- 50",
                           "message: Uploading Payment Records 0 -- 50", "message: Uploading Order Modifier Records 0 -- 50",
                           "message: Uploading Order Records 0 -- 50"}
            << QList<int>{1};
        QTest::newRow("nothing stored") << 0 << false << QStringList{} << QList<int>{};
    }
    void reuploadGoesInSlicesOf50()
    {
        QFETCH(int, customers);
        QFETCH(bool, otherKinds);
        QFETCH(QStringList, dialogs);
        QFETCH(QList<int>, customerSlices);
        for (int i = 0; i < customers; ++i) seedCustomer("C" + QString::number(i));
        if (otherKinds) {
            seedTicket("T1", true);  // sent again whatever its isSync
            seedPayment("P1");
            OrderModifierObject m;
            m.ordermodifierId = "M1";
            testBoxes(db).orderModifier->put(m);
            seedOrder("O1", "T1");
        }
        for (const char *p : {"customers", "ticket", "paymentrecord", "ordermodifier", "orders"}) backend->serve(FakeBackend::api(p), Json{{"status", true}});

        ReuploadData screen;
        screen.show();
        QCOMPARE(child<QLabel>(&screen, "reupload.customers")->text(), "Customers " + QString::number(customers));
        QCOMPARE(child<QLabel>(&screen, "reupload.tickets")->text(), QString(otherKinds ? "Tickets 1" : "Tickets 0"));
        QCOMPARE(child<QLabel>(&screen, "reupload.orderObjects")->text(), QString(otherKinds ? "Order Object 1" : "Order Object 0"));
        QTest::mouseClick(child<QPushButton>(&screen, "reupload.upload"), Qt::LeftButton);

        const int requestsExpected = int(customerSlices.size()) + (otherKinds ? 4 : 0);
        QTRY_COMPARE(int(backend->requests().size()), requestsExpected);
        if (dialogs.isEmpty()) QTest::qWait(50);  // a dialog would have shown by now
        QTRY_COMPARE(shown(*host), dialogs);
        QList<int> sizes;
        for (const auto &r : backend->requestsTo(FakeBackend::api("customers"))) sizes << int(r.json()["data"].size());
        QCOMPARE(sizes, customerSlices);
        if (otherKinds) {
            QStringList order;
            for (const auto &r : backend->requests()) order << r.path.section('/', -1);
            QCOMPARE(order, (QStringList{"customers", "ticket", "paymentrecord", "ordermodifier", "orders"}));
            QCOMPARE(runTask(db->downloads().getUnSyncCustomers()).size(), size_t(0));
        }
    }

    void reuploadDateIsTheLocalMidnight_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void reuploadDateIsTheLocalMidnight()
    {
        QFETCH(bool, dark);
        const QString theme = dark ? "dark" : "light";
        useTheme(dark);
        // Far from UTC, so a UTC midnight would pick other records.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Pacific/Auckland");
        tzset();
        const auto restore = qScopeGuard([zone] {
            if (zone.isEmpty()) qunsetenv("TZ");
            else qputenv("TZ", zone);
            tzset();
        });
        const QDate day(2024, 3, 10);
        QCOMPARE(QDateTime(day, QTime(0, 0)).offsetFromUtc(), 13 * 3600);
        const qint64 midnight = QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch();
        seedCustomer("before", midnight - 1);
        seedCustomer("at", midnight);
        seedCustomer("after", midnight + 3600'000);
        Navigator *nav = openWindow();
        auto *screen = new ReuploadData();
        nav->push(screen);
        auto *date = child<QPushButton>(screen, "reupload.date");
        QCOMPARE(date->text(), QString("Select date"));
        QCOMPARE(child<QLabel>(screen, "reupload.customers")->text(), QString("Customers 3"));
        shoot(window.get(), "reupload-" + theme);
        checkThemeColours(screen, "reupload.title");

        QTest::mouseClick(date, Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOpen());
        shoot(window.get(), "reupload-picker-" + theme);
        auto *calendar = child<QCalendarWidget>(nav->topRoute(), "reupload.picker.calendar");
        QCOMPARE(calendar->minimumDate(), QDate(2015, 8, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2101, 1, 1));
        QCOMPARE(calendar->selectedDate(), QDate::currentDate());
        calendar->setSelectedDate(day);
        QTest::mouseClick(child<QPushButton>(nav->topRoute(), "reupload.picker.ok"), Qt::LeftButton);
        QTRY_COMPARE(date->text(), QString("2024-03-10 00:00:00.000"));
        QCOMPARE(child<QLabel>(screen, "reupload.customers")->text(), QString("Customers 2"));
        QVERIFY(!nav->isDialogOpen());

        // The picker starts at the chosen day; cancelling clears it.
        QTest::mouseClick(date, Qt::LeftButton);
        QTRY_VERIFY(nav->isDialogOpen());
        QCOMPARE(child<QCalendarWidget>(nav->topRoute(), "reupload.picker.calendar")->selectedDate(), day);
        QTest::mouseClick(child<QPushButton>(nav->topRoute(), "reupload.picker.cancel"), Qt::LeftButton);
        QTRY_COMPARE(date->text(), QString("Select date"));
        QCOMPARE(child<QLabel>(screen, "reupload.customers")->text(), QString("Customers 3"));
    }

    void offlineSwitchPausesThePeriodicUpSync_data()
    {
        QTest::addColumn<bool>("scheduler");
        QTest::newRow("with the scheduler") << true;
        QTest::newRow("no scheduler") << false;
    }
    void offlineSwitchPausesThePeriodicUpSync()
    {
        QFETCH(bool, scheduler);
        runTask(Pref::setPrefBool("USER_LOGGED", true));
        runTask(Pref::setPrefBool("TERMINAL_LOGGED", true));
        runTask(Pref::setPrefBool("PREFDOWN", true));
        seedTicket("T1");
        backend->serve(FakeBackend::api("up-sync"), Json{{"status", false}});  // refused: the ticket stays for every tick
        backend->serve(FakeBackend::api("pref"), Json{{"status", false}});
        Sync *sync = scheduler ? Get::putReplaceable<Sync>(new Sync(controller)) : nullptr;

        SyncInfo screen;
        screen.show();
        auto *offline = child<QCheckBox>(&screen, "syncInfo.offlineSync");
        QVERIFY(!offline->isChecked());
        QCOMPARE(child<QLabel>(&screen, "syncInfo.offlineSyncLabel")->text(), QString("offline Sync"));
        if (!scheduler) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the switch has no effect"));
            offline->click();
            QVERIFY(!offline->isChecked());
            return;
        }
        offline->click();
        QVERIFY(sync->paused);
        QVERIFY(offline->isChecked());

        Timing::setScale(0.01);  // the 5-s job every 50 ms
        sync->initSync();
        QTest::qWait(400);  // several scaled periods
        QCOMPARE(backend->requestsTo(FakeBackend::api("up-sync")).size(), 0);
        QCOMPARE(backend->requestsTo(FakeBackend::api("pref")).size(), 0);

        offline->click();
        QVERIFY(!sync->paused);
        QTRY_VERIFY(backend->requestsTo(FakeBackend::api("up-sync")).size() >= 1);
        QTRY_VERIFY(backend->requestsTo(FakeBackend::api("pref")).size() >= 1);
    }
};

QTEST_MAIN(UnsyncedToolsTest)
#include "tst_unsynced_tools.moc"
