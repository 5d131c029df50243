// The account login against the fake back-end and the npm socket.io server:
// the e-mail way, the code way with its rotation, the common end's settings,
// the back presses and the demo gesture; the page in both ways.
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBoxAsks.h"
#include "shell/Constants.h"
#include "shell/Pref.h"
#include "shell/ToastAsk.h"
#include "shell/UtilDialogAsks.h"
#include "shell/ui/MultiTap.h"
#include "shifts/Login.h"
#include "shifts/LoginController.h"
#include "shifts/ShiftTexts.h"
#include "shifts/ui/LoginWidget.h"
#include "state/GlobalStateController.h"
#include "support/AskedTexts.h"
#include "support/FakeBackend.h"
#include "support/ScriptedDialogHost.h"
#include "support/SocketIoPeer.h"
#include "support/RecordingPlatform.h"
#include "support/TestEnv.h"
#include "support/ui/Screenshots.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QStringList kLoginKeys{"USER_LOGGED", "USER_DATA", "MAIN_TERMINAL", "USER_NAME", "USER_ID", "TOKEN",
    "COMPLETE_DATA_DOWNSYNC", "terminal_short_code", "FIRST_LOGIN"};
}

class TestLogin : public QObject {
    Q_OBJECT
    SocketIoPeer peer;
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    ScriptedDialogHost *dialogs = nullptr;

    // The settings the login wrote, in the order written.
    static QStringList writtenLoginKeys()
    {
        QStringList out;
        for (const QString &key : Pref::getPreferenceValues())
            if (kLoginKeys.contains(key)) out << key;
        return out;
    }
    QStringList shown() const
    {
        return titledTexts(dialogs->asked);
    }
    // A client of the event server that speaks as the back office does.
    std::unique_ptr<SocketIoControl> backOffice()
    {
        auto control = std::make_unique<SocketIoControl>(peer.url());
        if (!control->waitConnected()) qWarning() << "the back office did not connect";
        return control;
    }
    static bool listening(LoginController &login, const QString &code)
    {
        return QTest::qWaitFor([&] { return login.isListening(code); }, 10000);
    }
    // The page on a window of its own, as the home dispatcher opens it.
    LoginWidget *openPage(Navigator &nav, bool dark = false)
    {
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        runTask(Get::find<GlobalStateController>()->setTheme(dark));
        nav.resize(1280, 800);
        nav.show();
        auto *page = new LoginWidget();
        ::spawn(nav.push(page, RouteOptions{QStringLiteral("/login")}), "test");
        QTest::qWait(1);
        return page;
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(peer.start(error), qPrintable(error));
    }
    void cleanupTestCase() { peer.stop(); }
    void init()
    {
        env = std::make_unique<TestEnv>();
        Constants::resetForTest();
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        runTask(Pref::setPref("HOST_EVENT_SERVER", peer.url().toString()));
        dialogs = new ScriptedDialogHost();
        Get::putReplaceable<DialogHost>(dialogs);
    }
    void cleanup()
    {
        backend.reset();
        env.reset();
        Clock::reset();
        Timing::setScale(0);
    }

    void strictLoginData_data()
    {
        QTest::addColumn<QString>("path");  // "a/b": data[a][b]
        QTest::addColumn<QString>("value");  // JSON; empty: the key is removed
        QTest::addColumn<bool>("valid");
        QTest::newRow("as given") << "status" << "true" << true;
        QTest::newRow("main terminal null") << "user/main_terminal" << "null" << true;
        QTest::newRow("main terminal missing") << "user/main_terminal" << "" << false;
        QTest::newRow("status as text") << "status" << "\"true\"" << false;
        QTest::newRow("no token") << "token" << "" << false;
        QTest::newRow("id as text") << "user/id" << "\"1042\"" << false;
        QTest::newRow("id a real") << "user/id" << "1042.0" << false;
        QTest::newRow("mobile null") << "user/mobile" << "null" << false;
        QTest::newRow("role missing") << "user/role" << "" << false;
        QTest::newRow("created_at not a date") << "user/created_at" << "\"yesterday\"" << false;
        QTest::newRow("user a list") << "user" << "[]" << false;
    }
    void strictLoginData()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        QFETCH(bool, valid);
        Json data = FakeBackend::loginData(1042, "Cafe", 7);
        const QStringList parts = path.split('/');
        Json &parent = parts.size() == 2 ? data[parts[0].toStdString()] : data;
        if (value.isEmpty()) parent.erase(parts.last().toStdString());
        else parent[parts.last().toStdString()] = Json::parse(value.toStdString());
        bool ok = true;
        try {
            const Login login = Login::fromMap(data);
            QCOMPARE(login.user.id, qint64(1042));
            QCOMPARE(login.token, QString("account-token"));
        } catch (const JsonConversionError &) {
            ok = false;
        }
        QCOMPARE(ok, valid);
    }

    void emailWay_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("alert");  // "title / text" prefix
        QTest::newRow("status true") << "account" << true << "";
        QTest::newRow("status false") << "wrong password" << false << "Warning.. / Incorrect credentials";
        QTest::newRow("an HTML body") << "html" << false << "Alert.. / System error  ";
        QTest::newRow("mobile null") << "mobile null" << false << "Alert.. / System error  ";
        QTest::newRow("no status") << "no status" << false << "Alert.. / System error  ";
    }
    void emailWay()
    {
        QFETCH(QString, answer);
        QFETCH(bool, loggedIn);
        QFETCH(QString, alert);
        Json data = FakeBackend::loginData(1042, "Cafe", 7);
        if (answer == "mobile null") data["user"]["mobile"] = nullptr;
        if (answer == "no status") data.erase("status");
        backend->addAccount("owner@example.com", "s3cret", data);
        if (answer == "html") backend->fail(FakeBackend::api("login"), FakeBackend::Failure::Html);
        LoginController login;
        QSignalSpy done(&login, &LoginController::loggedIn);
        login.showEmailWay();
        const QString password = answer == "wrong password" ? "nope" : "s3cret";
        // At no turn of the event loop does the account show without its token:
        // the permission poll starts on USER_ID and sends whatever token is there.
        bool accountWithoutToken = false;
        QTimer watch;
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            if (!Pref::getPref("USER_ID").isEmpty() && Pref::getPref("TOKEN") != "account-token") accountWithoutToken = true;
        });
        watch.start();
        runTask(login.loginByEmail("  owner@example.com ", password + " "));
        watch.stop();
        QVERIFY(!accountWithoutToken);
        const auto sent = backend->requestsTo(FakeBackend::api("login"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].method, QString("POST"));
        QCOMPARE(sent[0].json()["email"], Json("owner@example.com"));
        QCOMPARE(sent[0].json()["password"], Json(password.toStdString()));
        if (loggedIn) {
            QCOMPARE(done.size(), 1);
            QVERIFY(dialogs->asked.empty());
            QCOMPARE(writtenLoginKeys(), kLoginKeys);
            QCOMPARE(Pref::getPrefBool("USER_LOGGED"), true);
            QCOMPARE(Pref::getPref("USER_ID"), QString("1042"));
            QCOMPARE(Pref::getPref("USER_NAME"), QString("Cafe"));
            QCOMPARE(Pref::getPref("MAIN_TERMINAL"), QString("7"));
            QCOMPARE(Pref::getPref("TOKEN"), QString("account-token"));
            QCOMPARE(Pref::getPref("terminal_short_code"), QString("2"));
            QCOMPARE(Pref::getPrefBool("COMPLETE_DATA_DOWNSYNC"), true);
            QCOMPARE(Pref::getPrefBool("FIRST_LOGIN"), true);
            QCOMPARE(Json::parse(Pref::getPref("USER_DATA").toStdString()),
                Json::parse(R"({"id":1042,"name":"Cafe","main_terminal":7})"));
            QCOMPARE(login.terminalArguments(), QJsonDocument::fromJson(R"({"terminal":[{"id":7,"name":"Bar"}]})").object());
            return;
        }
        QCOMPARE(done.size(), 0);
        QCOMPARE(shown().size(), 1);
        QVERIFY2(shown()[0].startsWith(alert), qPrintable(shown()[0]));
        if (alert.startsWith("Alert")) QVERIFY(shown()[0].size() > alert.size());  // the description follows
        if (alert.startsWith("Warning")) QCOMPARE(dialogs->asked[0].as<ShowAlertAsk>()->message.fontSize, 20);
        QVERIFY(!login.running());
        QVERIFY(writtenLoginKeys().isEmpty());
        QVERIFY(!shown()[0].contains("s3cret") && !shown()[0].contains("account-token"));
    }

    // The page hands the login's "terminal" on to "/terminal" as its route
    // argument; on a terminal without that screen the navigator records both.
    void thePageOpensTheTerminalScreen_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("no registration screen") << false;
        QTest::newRow("registration screen") << true;
    }
    void thePageOpensTheTerminalScreen()
    {
        QFETCH(bool, registered);
        Json data = FakeBackend::loginData(1042, "Cafe", 7);
        data["terminal"] = Json::array({Json{{"id", 7}, {"name", "Bar"}}, Json{{"id", 8}, {"name", "Patio"}}});
        backend->addAccount("owner@example.com", "s3cret", data);
        const QJsonObject expected = QJsonDocument::fromJson(R"({"terminal":[{"id":7,"name":"Bar"},{"id":8,"name":"Patio"}]})").object();
        Navigator nav;
        QJsonObject given;
        if (registered) {
            RouteTable table;
            table["/terminal"] = [&given](const QJsonObject &arguments) -> QWidget * {
                given = arguments;
                return new QWidget();
            };
            nav.setRouteTable(std::move(table));
        }
        openPage(nav);
        QTest::mouseClick(nav.findChild<TouchButton *>("login.toEmail"), Qt::LeftButton);
        QTest::keyClicks(nav.findChild<QLineEdit *>("login.email"), "owner@example.com");
        QTest::keyClicks(nav.findChild<QLineEdit *>("login.password"), "s3cret");
        QTest::mouseClick(nav.findChild<TouchButton *>("login.submit"), Qt::LeftButton);
        if (registered) {
            QTRY_COMPARE(nav.routeNames(), QStringList{"/terminal"});
            QCOMPARE(given, expected);
            QCOMPARE(nav.lastMissingRoute().name, QString());
        } else {
            QTRY_COMPARE(nav.lastMissingRoute().name, QString("/terminal"));
            QCOMPARE(nav.lastMissingRoute().arguments, expected);
            QCOMPARE(nav.routeNames(), QStringList{"/login"});
        }
        QCOMPARE(Pref::getPref("USER_ID"), QString("1042"));
    }

    void noMainTerminalAsksThenLogsIn()
    {
        backend->addAccount("owner@example.com", "pw", FakeBackend::loginData(77, "Bar", std::nullopt));
        LoginController login;
        runTask(login.loginByEmail("owner@example.com", "pw"));
        QCOMPARE(shown(), QStringList{" / " + ShiftTexts::setMainTerminal});
        QVERIFY(dialogs->asked[0].is<AlertAlertAsk>());
        QCOMPARE(Pref::getPref("MAIN_TERMINAL"), QString("null"));
        QCOMPARE(Pref::getPref("terminal_short_code"), QString("7"));
    }

    // The code way does not look at "status"; anything malformed changes nothing.
    void codeWay_data()
    {
        QTest::addColumn<QString>("payload");  // "valid", "status false" or a damage
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("status false") << "status false" << true;
        QTest::newRow("no token") << "no token" << false;
        QTest::newRow("id as text") << "id as text" << false;
        QTest::newRow("not an object") << "text" << false;
        QTest::newRow("no argument") << "none" << false;
    }
    void codeWay()
    {
        QFETCH(QString, payload);
        QFETCH(bool, loggedIn);
        LoginController login;
        QSignalSpy done(&login, &LoginController::loggedIn);
        login.start();
        const QString code = login.code();
        QCOMPARE(code.size(), 4);
        QVERIFY(code.toInt() >= 1000 && code.toInt() <= 9999);
        QVERIFY(listening(login, code));
        auto office = backOffice();
        Json data = FakeBackend::loginData(1042, "Cafe", 7);
        if (payload == "status false") data["status"] = false;
        if (payload == "no token") data.erase("token");
        if (payload == "id as text") data["user"]["id"] = "1042";
        if (payload == "text") data = "login";
        if (payload == "none") office->client.send(code);
        else office->client.send(code, data);
        if (loggedIn) {
            QTRY_COMPARE(done.size(), 1);
            QCOMPARE(writtenLoginKeys(), kLoginKeys);
            QVERIFY(login.listeningCodes().isEmpty());
        } else {
            QTest::qWait(300);
            QCOMPARE(done.size(), 0);
            QVERIFY(writtenLoginKeys().isEmpty());
            QCOMPARE(login.code(), code);
            QVERIFY(login.isListening(code));
        }
        QVERIFY(dialogs->asked.empty());
    }

    // Only the current code and the one before it listen; the first login wins.
    void codesRotateAndTheFirstLoginWins()
    {
        LoginController login;
        QSignalSpy done(&login, &LoginController::loggedIn);
        login.start();
        const QString first = login.code();
        login.showEmailWay();
        login.showCodeWay();
        const QString second = login.code();
        login.showCodeWay();
        const QString third = login.code();
        QCOMPARE(login.listeningCodes(), (QStringList{second, third}));
        QVERIFY(listening(login, second) && listening(login, third));
        auto office = backOffice();
        office->client.send(first, FakeBackend::loginData(1, "Old", 1));
        QTest::qWait(300);
        QCOMPARE(done.size(), 0);
        office->client.send(second, FakeBackend::loginData(1042, "Cafe", 7));
        QTRY_COMPARE(done.size(), 1);
        office->client.send(third, FakeBackend::loginData(555, "Other", 5));
        runTask(login.loginByEmail("owner@example.com", "pw"));
        QTest::qWait(300);
        QCOMPARE(done.size(), 1);
        QCOMPARE(Pref::getPref("USER_ID"), QString("1042"));
        QVERIFY(backend->requestsTo(FakeBackend::api("login")).isEmpty());
    }

    void theCountdownDrawsANewCode()
    {
        QCOMPARE(LoginController::kCodeLifetime.count(), 30000);
        Timing::setScale(1e-3);
        LoginController login;
        login.start();
        const QString first = login.code();
        QVERIFY(login.secondsLeft() > 0 && login.secondsLeft() <= 30);
        QTRY_VERIFY(login.code() != first);
        login.showEmailWay();
        QCOMPARE(login.secondsLeft(), 0);
        QTest::qWait(100);
        QVERIFY(login.code().isEmpty());  // no countdown behind the e-mail way
    }

    void backPresses_data()
    {
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("exits");
        QTest::newRow("1.5 s apart") << 1500 << true;
        QTest::newRow("2.5 s apart") << 2500 << false;
    }
    void backPresses()
    {
        QFETCH(int, gapMs);
        QFETCH(bool, exits);
        Clock::setFixedMs(1'800'000'000'000);
        LoginController login;
        int exited = 0;
        Get::putReplaceable<AppExit>(new RecordingExit([&](int code) { exited += code == 0; }));
        login.backPressed();
        Clock::advanceMs(gapMs);
        login.backPressed();
        QCOMPARE(exited, exits ? 1 : 0);
        QStringList toasts;
        for (const DialogAsking &a : dialogs->asked) {
            QVERIFY(a.is<ToastAsk>());
            toasts << a.as<ToastAsk>()->message.text;
        }
        QCOMPARE(toasts, QStringList(exits ? 1 : 2, ShiftTexts::pressAgainToExit));
    }

    void multiTapCountsOneProcessWideRun_data()
    {
        QTest::addColumn<QList<int>>("gaps");  // ms before each tap after the first
        QTest::addColumn<QList<int>>("fires");  // taps (1-based) on which the action runs
        QTest::newRow("first run: the fifth") << QList<int>{100, 100, 100, 100, 100} << QList<int>{5, 6};
        QTest::newRow("after a pause: the sixth") << QList<int>{1000, 100, 100, 100, 100, 100} << QList<int>{7};
        QTest::newRow("slow taps never") << QList<int>{999, 1000, 1000, 1000, 1000, 1000} << QList<int>{};
    }
    void multiTapCountsOneProcessWideRun()
    {
        QFETCH(QList<int>, gaps);
        QFETCH(QList<int>, fires);
        MultiTap::resetRun();
        qint64 now = 5'000'000;
        QList<int> fired;
        for (int tap = 1; tap <= gaps.size() + 1; ++tap) {
            if (tap > 1) now += gaps[tap - 2];
            if (MultiTap::countTap(LoginController::kDemoTaps, now)) fired << tap;
        }
        QCOMPARE(fired, fires);
    }

    // Six quick taps on the countdown log in with the deployment's demo account,
    // and do nothing without one.
    void demoGesture_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("no demo account") << false;
        QTest::newRow("demo account") << true;
    }
    void demoGesture()
    {
        QFETCH(bool, configured);
        backend->addAccount("demo@example.com", "demo-pass", FakeBackend::loginData(9, "Demo", 1));
        if (configured) {
            runTask(Pref::setPref("DEMO_LOGIN_EMAIL", "demo@example.com"));
            runTask(Pref::setPref("DEMO_LOGIN_PASSWORD", "demo-pass"));
        }
        Navigator nav;
        LoginWidget *page = openPage(nav);
        QSignalSpy done(page->controller(), &LoginController::loggedIn);
        MultiTap::resetRun();
        Clock::setFixedMs(1'800'000'000'000);
        auto *countdown = nav.findChild<QWidget *>("login.countdown");
        QVERIFY(countdown);
        for (int tap = 0; tap < 6; ++tap) {
            QTest::mouseClick(countdown, Qt::LeftButton);
            Clock::advanceMs(300);
        }
        if (configured) {
            QTRY_COMPARE(done.size(), 1);
            QCOMPARE(Pref::getPref("USER_ID"), QString("9"));
        } else {
            QTest::qWait(100);
            QVERIFY(backend->requestsTo(FakeBackend::api("login")).isEmpty());
            QCOMPARE(done.size(), 0);
        }
    }

    void thePageInBothWays_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void thePageInBothWays()
    {
        QFETCH(bool, dark);
        Navigator nav;
        LoginWidget *page = openPage(nav, dark);
        const QString code = page->controller()->code();
        QCOMPARE(code.size(), 4);
        for (int i = 0; i < 4; ++i) QCOMPARE(nav.findChild<QLabel *>(QString("login.code.%1").arg(i))->text(), code.mid(i, 1));
        const QString theme = dark ? "dark" : "light";
        shoot(&nav, "login-code-" + theme);
        QTest::mouseClick(nav.findChild<TouchButton *>("login.toEmail"), Qt::LeftButton);
        QVERIFY(page->controller()->code().isEmpty());
        auto *password = nav.findChild<QLineEdit *>("login.password");
        QTest::keyClicks(nav.findChild<QLineEdit *>("login.email"), "owner@example.com");
        QTest::keyClicks(password, "s3cret");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        shoot(&nav, "login-email-" + theme);
        QTest::mouseClick(nav.findChild<TouchButton *>("login.eye"), Qt::LeftButton);
        QTRY_COMPARE(password->echoMode(), QLineEdit::Normal);
        shoot(&nav, "login-email-shown-" + theme);
        // Escape is the back action: the first press only warns.
        int exited = 0;
        Get::putReplaceable<AppExit>(new RecordingExit([&](int code) { exited += code == 0; }));
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(exited, 0);
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(exited, 1);
        QTest::mouseClick(nav.findChild<TouchButton *>("login.toCode"), Qt::LeftButton);
        QCOMPARE(page->controller()->code().size(), 4);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
