// The back-office page: the table plan's "office" opens the account's site in
// the embedded view and back returns to the plan; each visit starts signed
// out; an address that is no web site hides the entry and loads nothing; a
// site that does not answer shows the engine's error page; downloads are
// refused. Against a loopback site that sets a cookie.
#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "app/WidgetDialogHost.h"
#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/ui/KovraWebView.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "tables/TableController.h"
#include "tables/ui/TableScreen.h"

#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QApplication>
#include <QDirIterator>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <unistd.h>

namespace {
// The back office: a page that signs the visitor in with a cookie, and a
// report offered as a download. It keeps the Cookie header of each page visit.
class OfficeSite {
public:
    QList<QByteArray> cookies;

    OfficeSite()
    {
        m_server.route("/", [this](const QHttpServerRequest &request) {
            cookies << request.value("Cookie");
            QHttpServerResponse response("text/html",
                "<html><head><title>Back office</title></head><body><h1>Harbour Bistro back office</h1></body></html>");
            response.addHeader("Set-Cookie", "office_session=signed-in; Path=/; HttpOnly");
            return response;
        });
        m_server.route("/report.csv", [] {
            QHttpServerResponse response("text/csv", "day,total\n2024-06-01,120.50\n");
            response.addHeader("Content-Disposition", "attachment; filename=\"report.csv\"");
            return response;
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString url(const QString &path = QStringLiteral("/")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
    }
    quint16 port() const { return m_port; }

private:
    QHttpServer m_server;
    quint16 m_port = 0;
};

// A loopback port that nothing listens on.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Where the engine would keep a profile, and the system its downloads.
QStringList engineFolders()
{
    QStringList out;
    for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::CacheLocation, QStandardPaths::GenericDataLocation,
             QStandardPaths::DownloadLocation})
        out << QStandardPaths::writableLocation(location);
    return out;
}

// What the engine may have left on disk: its folders, or the report, in the
// terminal's own folder or in the folders above.
QStringList filesWritten(const QString &testDir)
{
    QStringList out;
    const QStringList roots = QStringList{testDir} + engineFolders();
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (file.contains(QLatin1String("QtWebEngine")) || file.endsWith(QLatin1String("report.csv"))) out << file;
        }
    }
    out.sort();
    out.removeDuplicates();
    return out;
}
}  // namespace

class TestKovraWebView : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<Kovra> root;
    std::unique_ptr<OfficeSite> site;

    template <class W = QWidget>
    W *find(const QString &name) const { return root->findChild<W *>(name); }
    bool shown(const QString &name) const
    {
        auto *w = find(name);
        return w && w->isVisible();
    }
    void tap(const QString &name)
    {
        auto *w = find(name);
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    QString route() const { return root->navigator()->currentRouteName(); }
    KovraWebView *webPage() const { return qobject_cast<KovraWebView *>(root->navigator()->topRoute()); }

    void openPlan()
    {
        root->resize(1280, 800);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
        Get::find<RootNavigation>()->replace("/table");
        QTRY_VERIFY(shown("table.bottom.6"));
    }
    void openMenu()
    {
        tap("table.bottom.6");
        QTRY_VERIFY(shown("table.menu"));
        QTRY_VERIFY(shown("table.menu.Logout"));
    }
    // The plan's "More" then "office": the page is on top.
    KovraWebView *openOffice(const QString &shot = {})
    {
        openMenu();
        if (!shot.isEmpty()) shoot(root.get(), shot);
        tap("table.menu.office");
        if (!QTest::qWaitFor([this] { return webPage() && webPage()->isVisible(); }, 5000)) return nullptr;
        return webPage();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Timing::setScale(1e-3);
        runTask(Pref::setPrefBool("FIRST_LOGIN", false));
        runTask(Pref::setPrefBool("AUTO_LOGOUT", false));
        Get::put<DialogHost>(new WidgetDialogHost);
        Get::put(new GlobalStateController());
        auto *db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        TableController::registerIn();
        TableGroupObject floor;
        floor.floorname = "Ground";
        TableModelObject table;
        table.name = "T1";
        table.tablesgroupId = testBoxes(db).tableGroup->put(floor);
        testBoxes(db).table->put(table);
        // This program's own test-mode folders: what an earlier run left is not this run's.
        for (const QString &folder : engineFolders())
            if (folder.contains(QLatin1String(".qttest"))) QDir(folder + QLatin1String("/QtWebEngine")).removeRecursively();
        QCOMPARE(filesWritten(env->dir()), QStringList());
        site = std::make_unique<OfficeSite>();
        QVERIFY(site->port());
        root = std::make_unique<Kovra>();
        root->setRouteTable(Route::route());
    }
    void cleanup()
    {
        QTest::qWait(20);
        root.reset();
        site.reset();
        Get::reset();
        env.reset();
    }

    void officeOpensTheSiteSignedOutEachTime_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void officeOpensTheSiteSignedOutEachTime()
    {
        QFETCH(bool, dark);
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        runTask(Pref::setPref("WEB_ADMIN_URL", site->url()));
        openPlan();
        KovraWebView *web = openOffice(dark ? "web-office-entry-dark" : "web-office-entry-light");
        QVERIFY(web);
        QCOMPARE(route(), QString("/web"));
        QVERIFY(web->profile()->isOffTheRecord());
        QTRY_COMPARE_WITH_TIMEOUT(web->view()->title(), QString("Back office"), 20000);
        QCOMPARE(site->cookies, QList<QByteArray>{QByteArray()});
        // Within the visit the site's cookie holds: it is signed in.
        web->page()->triggerAction(QWebEnginePage::Reload);
        QTRY_COMPARE_WITH_TIMEOUT(site->cookies.size(), 2, 20000);
        QCOMPARE(site->cookies.last(), QByteArray("office_session=signed-in"));
        QTRY_COMPARE_WITH_TIMEOUT(web->view()->title(), QString("Back office"), 20000);
        shoot(root.get(), dark ? "web-office-dark" : "web-office-light");

        tap("web.back");
        QTRY_COMPARE(route(), QString("/table"));
        QTRY_VERIFY(shown("table.bottom.6"));
        QVERIFY(!shown("table.menu"));

        // The next visit is another person's: the last one's session is gone.
        web = openOffice();
        QVERIFY(web);
        QTRY_COMPARE_WITH_TIMEOUT(site->cookies.size(), 3, 20000);
        QCOMPARE(site->cookies.last(), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(web->view()->title(), QString("Back office"), 20000);
    }

    void anAddressThatIsNoWebSiteHidesTheEntry_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("not set") << "";
        QTest::newRow("ftp") << "ftp://h";
        QTest::newRow("a file") << "file:///etc/passwd";
    }
    void anAddressThatIsNoWebSiteHidesTheEntry()
    {
        QFETCH(QString, address);
        runTask(Pref::setPref("WEB_ADMIN_URL", address));
        openPlan();
        openMenu();
        QVERIFY(!find("table.menu.office"));
        // Opened by name all the same, the page loads nothing.
        auto opened = Get::find<RootNavigation>()->push("/web");
        QTRY_VERIFY(webPage() && webPage()->isVisible());
        QVERIFY(webPage()->address().isEmpty());
        QVERIFY(webPage()->page()->requestedUrl().isEmpty());
        QVERIFY(site->cookies.isEmpty());
        tap("web.back");
        QTRY_VERIFY(opened.isReady());
        QCOMPARE(route(), QString("/table"));
    }

    void aSiteThatDoesNotAnswerShowsTheErrorPage()
    {
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(closedPort());
        runTask(Pref::setPref("WEB_ADMIN_URL", address));
        openPlan();
        KovraWebView *web = openOffice();
        QVERIFY(web);
        QSignalSpy finished(web->page(), &QWebEnginePage::loadFinished);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(finished.first().first().toBool(), false);
        // The engine's own page says why.
        QString text;
        web->page()->toPlainText([&text](const QString &t) { text = t.isEmpty() ? QStringLiteral("-") : t; });
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), 10000);
        QVERIFY2(text.contains("ERR_CONNECTION_REFUSED"), qPrintable(text));
        shoot(root.get(), "web-office-unreachable");
        tap("web.back");
        QTRY_COMPARE(route(), QString("/table"));
        QCOMPARE(filesWritten(env->dir()), QStringList());
    }

    // As root the engine ends the process when its sandbox is on: the page is not registered then.
    void theEngineStartsAsRootOnlyWithoutItsSandbox_data()
    {
        QTest::addColumn<uint>("user");
        QTest::addColumn<bool>("disableSandboxSet");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("starts");
        QTest::newRow("a user") << 1000u << false << QByteArray() << true;
        QTest::newRow("root") << 0u << false << QByteArray("--disable-gpu") << false;
        QTest::newRow("root, sandbox off by variable") << 0u << true << QByteArray() << true;
        QTest::newRow("root, sandbox off by flag") << 0u << false << QByteArray("--disable-gpu  --no-sandbox") << true;
        QTest::newRow("root, a flag that only looks like it") << 0u << false << QByteArray("--no-sandboxing") << false;
    }
    void theEngineStartsAsRootOnlyWithoutItsSandbox()
    {
        QFETCH(uint, user);
        QFETCH(bool, disableSandboxSet);
        QFETCH(QByteArray, flags);
        QTEST(KovraWebView::engineCanStart(user, disableSandboxSet, flags), "starts");
        // This program turned it off before its application object (see main).
        QVERIFY(KovraWebView::engineCanStart());
        QVERIFY(Route::route().count("/web"));
    }

    void downloadsAreRefused()
    {
        runTask(Pref::setPref("WEB_ADMIN_URL", site->url()));
        openPlan();
        KovraWebView *web = openOffice();
        QVERIFY(web);
        QTRY_COMPARE_WITH_TIMEOUT(web->view()->title(), QString("Back office"), 20000);
        QList<QWebEngineDownloadRequest *> offered;
        connect(web->profile(), &QWebEngineProfile::downloadRequested, this,
            [&offered](QWebEngineDownloadRequest *download) { offered << download; });
        web->page()->runJavaScript(QStringLiteral("location.href = '/report.csv'"));
        QTRY_COMPARE_WITH_TIMEOUT(offered.size(), 1, 20000);
        QTRY_COMPARE(offered.first()->state(), QWebEngineDownloadRequest::DownloadCancelled);
        QCOMPARE(filesWritten(env->dir()), QStringList());
    }
};

int main(int argc, char **argv)
{
    // Chromium will not start its sandbox as root, which is how the tests run
    // here; offscreen there is no GPU to draw with. The terminal itself never does either.
    if (::geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestKovraWebView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kovra_web_view.moc"
