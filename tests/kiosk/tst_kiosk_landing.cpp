// The landing: its pictures (the back-end's answer read strictly, the stored
// copy kept through bad answers and restarts, the fallback to it), the
// prompt and its hides, the ways to the menu through the pager prompt, and
// the screen itself on the real window.
#include "app/Kovra.h"
#include "support/TestBoxes.h"
#include "app/Route.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskMenuArguments.h"
#include "kiosk/LandingController.h"
#include "kiosk/LandingImages.h"
#include "kiosk/ui/LandingScreen.h"
#include "platform/Assets.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Navigator.h"
#include "shell/Pref.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"
#include "state/KovraController.h"
#include "store/TableGroupObject.h"
#include "store/TableModelObject.h"
#include "support/FakeBackend.h"
#include "support/RecordingPlatform.h"
#include "support/ScriptedDialogHost.h"
#include "support/TestEnv.h"
#include "support/ui/DialogWindow.h"
#include "sync/BackOfficeCalls.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"
#include "till/TillAsks.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {
const QString kImages = QStringLiteral("KIOSK_IMAGES");

Json goodAnswer()
{
    return Json{{"data", Json::array({Json{{"id", 7}, {"path", "http://127.0.0.1:1/a.png"}, {"metadata", "{\"text\":\"Fresh Burgers\"}"},
                                          {"is_delete", 0}, {"type", nullptr}},
                             Json{{"id", 8}, {"path", "http://127.0.0.1:1/b.png"}}})},
        {"extra", "ignored"}};
}

class FakeConnection : public ConnectionStatus {
public:
    bool connected = true;
    bool isConnected() const override { return connected; }
    void set(bool c)
    {
        connected = c;
        emit isConnectedChanged(c);
    }
};

// What a menu was opened with.
struct MenuOpened {
    QString orderType;
    QVariant pager;    // invalid: none
    QVariant tableId;  // invalid: none
};

MenuOpened opened(const QJsonObject &a)
{
    return {a.value(KioskMenuArguments::orderType).toString(), a.value(KioskMenuArguments::pager).toVariant(),
        a.value(KioskMenuArguments::tableId).toVariant()};
}

QByteArray png(QColor colour)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(colour);
    QPainter p(&image);
    p.fillRect(QRect(0, 120, 320, 80), colour.darker(160));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<qint64> ids(const std::optional<std::vector<KioskImage>> &list)
{
    std::vector<qint64> out;
    if (list)
        for (const KioskImage &i : *list) out.push_back(i.id.value_or(-1));
    return out;
}
}  // namespace

class TestKioskLanding : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;
    std::unique_ptr<FakeBackend> backend;
    QString path;

    void startTerminal() { Get::putReplaceable(new SyncController()); }

    // A controller whose menu is there and records how it was opened.
    std::unique_ptr<LandingController> landing;
    QList<MenuOpened> menus;
    ScriptedDialogHost *dialogs = nullptr;
    DatabaseController *db = nullptr;
    void makeLanding()
    {
        dialogs = new ScriptedDialogHost;
        Get::putReplaceable<DialogHost>(dialogs);
        db = Get::put(new DatabaseController());
        runTask(db->initialiseDbsIn(QDir(env->dir()).filePath("obj")));
        landing = std::make_unique<LandingController>();
        landing->menuAvailable = [] { return true; };
        backend->serve(path, goodAnswer());
        landing->openMenu = [this](QJsonObject arguments) -> QCoro::Task<void> {
            menus << opened(arguments);
            co_return;
        };
    }
    qint64 addFloor(const QString &name)
    {
        TableGroupObject f;
        f.floorname = name;
        return testBoxes(db).tableGroup->put(f);
    }
    qint64 addTable(qint64 floor, const QString &name)
    {
        TableModelObject t;
        t.name = name;
        t.tablesgroupId = floor;
        return testBoxes(db).table->put(t);
    }

    // The landing on the real window, at the bottom of its routes, with a
    // menu that records its arguments.
    std::unique_ptr<DialogWindow> ui;
    FakeConnection *connection = nullptr;
    QList<QJsonObject> menuPages;
    LandingScreen *showLanding(bool online = true, bool dark = false)
    {
        if (online) {
            connection = new FakeConnection;
            Get::putReplaceable<ConnectionStatus>(connection);
        }
        // The logo from the source tree, as the terminal finds it beside itself.
        Assets::setLookup([](const QString &relative) {
            return Assets::findInstalled(relative, qEnvironmentVariable("KOVRA_SOURCE_DIR") + "/assets");
        });
        ui = std::make_unique<DialogWindow>();
        ui->setDark(dark);
        ui->nav()->setRouteTable({{KioskMenuArguments::route, [this](const QJsonObject &arguments) {
                                       menuPages << arguments;
                                       return new QWidget();
                                   }}});
        auto *screen = new LandingScreen();
        ui->nav()->replace(screen);
        return screen;
    }
    template <class W = QWidget>
    W *find(const QString &name) const { return ui->find<W>(name); }
    bool shown(const QString &name) const
    {
        QWidget *w = find(name);
        return w && w->isVisible();
    }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>(Flavor::KIOSK);
        backend = std::make_unique<FakeBackend>();
        runTask(backend->configureTerminal());
        path = FakeBackend::api(QStringLiteral("kiosk_images"));
        startTerminal();
    }
    void cleanup()
    {
        QTRY_COMPARE_WITH_TIMEOUT(NetworkUtil::requestsInFlight(), 0, 10000);
        ui.reset();
        Assets::setLookup({});
        landing.reset();
        menus.clear();
        menuPages.clear();
        Timing::setScale(1);
        backend.reset();
        env.reset();
    }

    void rotationPeriod_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: unset
        QTest::addColumn<int>("seconds");
        QTest::newRow("unset") << QVariant() << 60;
        QTest::newRow("5") << QVariant("5") << 5;
        QTest::newRow("0") << QVariant("0") << 0;
        QTest::newRow("-3") << QVariant("-3") << -3;
        QTest::newRow("not whole") << QVariant("2.5") << 0;
        QTest::newRow("text") << QVariant("fast") << 0;
    }
    void rotationPeriod()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, seconds);
        if (stored.isValid()) runTask(Pref::setPref("KiskImageRotationDuration", stored.toString()));
        QCOMPARE(LandingImages::rotationSeconds(), seconds);
    }

    void headlineLines_data()
    {
        QTest::addColumn<QVariant>("metadata");  // invalid: none
        QTest::addColumn<QString>("lineOne");
        QTest::addColumn<QString>("lineTwo");
        QTest::newRow("two words") << QVariant("{\"text\":\"Fresh Burgers\"}") << "FRESH" << "BURGERS";
        QTest::newRow("two blanks, second line trimmed") << QVariant("{\"text\":\"Hot  Coffee \"}") << "HOT" << "COFFEE";
        QTest::newRow("the rest on line two") << QVariant("{\"text\":\"Try our new wraps\"}") << "TRY" << "OUR NEW WRAPS";
        QTest::newRow("one word, small") << QVariant("{\"text\":\"deals\"}") << "DEALS" << "";
        QTest::newRow("empty text") << QVariant("{\"text\":\"\"}") << "" << "";
        QTest::newRow("no metadata") << QVariant() << "" << "";
        QTest::newRow("no text key") << QVariant("{\"title\":\"x\"}") << "" << "";
        QTest::newRow("not JSON") << QVariant("{text") << "" << "";
        QTest::newRow("not an object") << QVariant("[\"a b\"]") << "" << "";
        QTest::newRow("text a number") << QVariant("{\"text\":5}") << "" << "";
        QTest::newRow("text a list") << QVariant("{\"text\":[\"a b\"]}") << "" << "";
    }
    void headlineLines()
    {
        QFETCH(QVariant, metadata);
        QFETCH(QString, lineOne);
        QFETCH(QString, lineTwo);
        KioskImage image;
        if (metadata.isValid()) image.metadata = metadata.toString();
        QCOMPARE(LandingImages::headline(image), (LandingImages::Headline{lineOne, lineTwo}));
    }

    void goodAnswerIsReturnedAndStored()
    {
        backend->serve(path, goodAnswer());
        const std::optional<std::vector<KioskImage>> list = runTask(LandingImages::getSelfKioskImages());
        QCOMPARE(ids(list), (std::vector<qint64>{7, 8}));
        QCOMPARE(*list->front().metadata, QString("{\"text\":\"Fresh Burgers\"}"));
        QVERIFY(!list->back().metadata);
        // The answer is stored as it came, and reads back as the same list.
        QVERIFY(jsonDecode(Pref::getPref(kImages), "stored") == goodAnswer());
        QCOMPARE(ids(LandingImages::stored()), (std::vector<qint64>{7, 8}));
    }

    // A bad answer after a good one: a log line, nothing stored, the good
    // pictures still shown, also after a restart.
    void badAnswerKeepsTheGoodPicturesThroughARestart_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("mime");
        QTest::addColumn<int>("status");
        QTest::newRow("html") << QByteArray("<html><body>Bad gateway</body></html>") << QByteArray("text/html") << 200;
        QTest::newRow("500") << QByteArray("{\"message\":\"boom\"}") << QByteArray("application/json") << 500;
        QTest::newRow("not an object") << QByteArray("[1,2]") << QByteArray("application/json") << 200;
        QTest::newRow("data not a list") << QByteArray("{\"data\":\"x\"}") << QByteArray("application/json") << 200;
        QTest::newRow("entry not an object") << QByteArray("{\"data\":[{\"id\":1},5]}") << QByteArray("application/json") << 200;
        QTest::newRow("id a text") << QByteArray("{\"data\":[{\"id\":\"1\"}]}") << QByteArray("application/json") << 200;
        QTest::newRow("metadata an object") << QByteArray("{\"data\":[{\"metadata\":{\"text\":\"A\"}}]}") << QByteArray("application/json") << 200;
    }
    void badAnswerKeepsTheGoodPicturesThroughARestart()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, mime);
        QFETCH(int, status);
        backend->serve(path, goodAnswer());
        QVERIFY(runTask(Get::find<SyncController>()->backOffice().kioskImages()));
        const QString good = Pref::getPref(kImages);

        backend->serveRaw(path, body, mime, status);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: "));
        QVERIFY(!runTask(Get::find<SyncController>()->backOffice().kioskImages()));
        QCOMPARE(Pref::getPref(kImages), good);
        QCOMPARE(ids(runTask(LandingImages::getSelfKioskImages())), (std::vector<qint64>{7, 8}));

        env->restart();
        startTerminal();
        QCOMPARE(Pref::getPref(kImages), good);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: "));
        QCOMPARE(ids(runTask(LandingImages::getSelfKioskImages())), (std::vector<qint64>{7, 8}));
    }

    // No list in the answer, or an empty one: a plain landing, stored as such.
    void answerWithoutPicturesGivesAnEmptyList_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("no data") << "{}";
        QTest::newRow("null data") << "{\"data\":null}";
        QTest::newRow("empty list") << "{\"data\":[]}";
    }
    void answerWithoutPicturesGivesAnEmptyList()
    {
        QFETCH(QString, body);
        backend->serveRaw(path, body.toUtf8(), "application/json");
        const std::optional<std::vector<KioskImage>> list = runTask(LandingImages::getSelfKioskImages());
        QVERIFY(list);
        QVERIFY(list->empty());
        QVERIFY(!Pref::getPref(kImages).isEmpty());
    }

    // A failed request and nothing usable stored: the landing has no list.
    void noAnswerAndNothingStoredGivesNone_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("unset") << "";
        QTest::newRow("not JSON") << "{oops";
        QTest::newRow("entry not an object") << "{\"data\":[3]}";
    }
    void noAnswerAndNothingStoredGivesNone()
    {
        QFETCH(QString, stored);
        if (!stored.isEmpty()) runTask(Pref::setPref(kImages, stored));
        backend->fail(path, FakeBackend::Failure::Status500);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: no answer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("landing pictures: "));
        QVERIFY(!runTask(LandingImages::getSelfKioskImages()));
        QCOMPARE(Pref::getPref(kImages), stored);
    }

    // Take-out, by the card or by a tap with no table service: the pager
    // prompt unless it is off or its label names a table.
    void takeOutAsksForThePagerUnlessItIsATable_data()
    {
        QTest::addColumn<bool>("pagerOn");
        QTest::addColumn<QString>("label");  // null: unset
        QTest::addColumn<bool>("fromCard");
        QTest::addColumn<bool>("asks");
        QTest::newRow("pager off, card") << false << QString() << true << false;
        QTest::newRow("pager off, tap") << false << QString() << false << false;
        QTest::newRow("no label, card") << true << QString() << true << true;
        QTest::newRow("no label, tap") << true << QString() << false << true;
        QTest::newRow("label Pager") << true << "Pager" << true << true;
        QTest::newRow("label Table No, card") << true << "Table No" << true << false;
        QTest::newRow("label TABLE, tap") << true << "TABLE" << false << false;
        QTest::newRow("label with table inside") << true << "Your tablet" << true << false;
    }
    void takeOutAsksForThePagerUnlessItIsATable()
    {
        QFETCH(bool, pagerOn);
        QFETCH(QString, label);
        QFETCH(bool, fromCard);
        QFETCH(bool, asks);
        makeLanding();
        runTask(Pref::setPrefBool("PAGER_ON_KIOSK", pagerOn));
        if (!label.isNull()) runTask(Pref::setPref("PAGER_ON_KIOSK_LABEL", label));
        if (!fromCard) runTask(Pref::setPrefBool("ENABLE_TABLE", false));
        dialogs->answer<PagerAsk>(QStringLiteral("17"));
        if (fromCard) runTask(landing->takeOut());
        else landing->tapAnywhere();
        QTRY_COMPARE(menus.size(), 1);
        QCOMPARE(dialogs->countOf<PagerAsk>(), asks ? 1 : 0);
        QCOMPARE(menus[0].orderType, QString("kiosk_takeout"));
        QCOMPARE(menus[0].pager, asks ? QVariant("17") : QVariant());
        QVERIFY(!menus[0].tableId.isValid());
        QVERIFY(!landing->promptShown());
    }

    // Leaving the pager prompt starts nothing, on either path.
    void leavingThePagerPromptStartsNothing_data()
    {
        QTest::addColumn<bool>("eatIn");
        QTest::newRow("take out") << false;
        QTest::newRow("eat in") << true;
    }
    void leavingThePagerPromptStartsNothing()
    {
        QFETCH(bool, eatIn);
        makeLanding();
        runTask(Pref::setPrefBool("PAGER_ON_KIOSK", true));
        dialogs->dismiss<PagerAsk>();
        if (eatIn) addTable(addFloor("Inside"), "A1");
        if (eatIn) runTask(landing->eatIn());
        else runTask(landing->takeOut());
        QCOMPARE(dialogs->countOf<PagerAsk>(), 1);
        QTest::qWait(20);
        QVERIFY(menus.isEmpty());
    }

    // Eat-in goes to the first table of the first floor, whatever the number;
    // no floor: no table; a first floor without tables: nothing opens.
    void eatInTakesTheFirstTableOfTheFirstFloor_data()
    {
        QTest::addColumn<QStringList>("floors");  // "<floor>:<table>,<table>"
        QTest::addColumn<QString>("table");       // empty: none; "-": no menu
        QTest::newRow("no floor") << QStringList{} << "";
        QTest::newRow("two floors") << QStringList{"Inside:A1,A2", "Patio:P1"} << "A1";
        QTest::newRow("first floor empty") << QStringList{"Inside:", "Patio:P1"} << "-";
    }
    void eatInTakesTheFirstTableOfTheFirstFloor()
    {
        QFETCH(QStringList, floors);
        QFETCH(QString, table);
        makeLanding();
        runTask(Pref::setPrefBool("PAGER_ON_KIOSK", true));
        runTask(Pref::setPref("PAGER_ON_KIOSK_LABEL", "Table"));  // not read on this path
        QHash<QString, qint64> tables;
        for (const QString &floor : floors) {
            const qint64 id = addFloor(floor.section(':', 0, 0));
            for (const QString &name : floor.section(':', 1).split(',', Qt::SkipEmptyParts)) tables[name] = addTable(id, name);
        }
        dialogs->answer<PagerAsk>(QStringLiteral("9"));
        runTask(landing->eatIn());
        if (table == "-") {
            QTest::qWait(20);
            QVERIFY(menus.isEmpty());
            QCOMPARE(dialogs->countOf<PagerAsk>(), 0);
            return;
        }
        QTRY_COMPARE(menus.size(), 1);
        QCOMPARE(menus[0].orderType, QString("kiosk_dine_in"));
        if (table.isEmpty()) {
            QVERIFY(!menus[0].tableId.isValid());
            QVERIFY(!menus[0].pager.isValid());  // no floor: no prompt either
        } else {
            QCOMPARE(menus[0].tableId.toLongLong(), tables[table]);
            QCOMPARE(menus[0].pager, QVariant("9"));
        }
    }

    // Each tap hides the prompt 10 s after it: a second tap does not extend it.
    void promptHidesTenSecondsAfterTheTapThatShowedIt()
    {
        // 3 s; half of it between the taps: that much may a loaded machine
        // run the first tap's timer late and still tell it from an extension.
        Timing::setScale(0.3);
        makeLanding();
        QCOMPARE(LandingController::kPromptShown, std::chrono::milliseconds(10'000));
        const int shown = Timing::scaled(LandingController::kPromptShown);
        QElapsedTimer clock;
        clock.start();
        landing->tapAnywhere();
        QVERIFY(landing->promptShown());
        QTest::qWait(shown / 2);
        QVERIFY(landing->promptShown());
        landing->tapAnywhere();
        const qint64 second = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!landing->promptShown(), 4 * shown);
        // A timer this long may fire up to 5 % early.
        QVERIFY2(clock.elapsed() - second < shown * 95 / 100, "the second tap extended the prompt");
        QVERIFY(menus.isEmpty());
    }

    // Without a menu on this terminal the landing offers no order.
    void withoutAMenuNothingIsOffered()
    {
        makeLanding();
        landing->menuAvailable = [] { return false; };
        landing->tapAnywhere();
        QVERIFY(!landing->promptShown());
        runTask(landing->takeOut());
        runTask(landing->eatIn());
        runTask(Pref::setPrefBool("ENABLE_TABLE", false));
        landing->tapAnywhere();
        QTest::qWait(20);
        QVERIFY(menus.isEmpty());
    }

    // Every build asks again, one request at a time; a failed one keeps the
    // list on screen.
    void eachBuildAsksAgainAndKeepsTheLastList()
    {
        makeLanding();
        backend->serve(path, goodAnswer());
        landing->refresh();
        landing->refresh();
        QVERIFY(landing->isFetching());
        QTRY_VERIFY(!landing->isFetching());
        QCOMPARE(backend->requestsTo(path).size(), 1);
        QCOMPARE(ids(landing->images()), (std::vector<qint64>{7, 8}));

        backend->fail(path, FakeBackend::Failure::Status500);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: no answer"));
        landing->tapAnywhere();
        QTRY_COMPARE(backend->requestsTo(path).size(), 2);
        QTRY_VERIFY(!landing->isFetching());
        QCOMPARE(ids(landing->images()), (std::vector<qint64>{7, 8}));
    }

    // The screen: pictures with the first headline, the prompt after a tap,
    // "EAT IN" to the menu by its route name; no way back.
    void screenShowsPicturesPromptAndOpensTheMenu()
    {
        auto *effects = new RecordingWindowEffects;
        Get::putReplaceable<WindowEffects>(effects);
        Json answer = goodAnswer();
        backend->serveRaw("/pictures/a.png", png(QColor(0xFF8D6E63)), "image/png");
        backend->serveRaw("/pictures/b.png", png(QColor(0xFF5D4037)), "image/png");
        answer["data"][0]["path"] = (backend->baseUrl() + "/pictures/a.png").toStdString();
        answer["data"][1]["path"] = (backend->baseUrl() + "/pictures/b.png").toStdString();
        backend->serve(path, answer);
        LandingScreen *screen = showLanding();
        QTRY_VERIFY(shown("landing.stage"));
        QCOMPARE(effects->overlaysHidden, 1);
        auto *carousel = find<Carousel>("landing.carousel");
        QTRY_COMPARE(carousel->count(), 2);
        QCOMPARE(find<QLabel>("landing.headline.one")->text(), QString("FRESH"));
        QCOMPARE(find<QLabel>("landing.headline.two")->text(), QString("BURGERS"));
        QVERIFY(!shown("landing.prompt"));

        QTest::keyClick(screen, Qt::Key_Escape);
        QCOMPARE(ui->nav()->currentRouteName(), QString("/LandingScreen"));

        QTest::mouseClick(carousel, Qt::LeftButton, {}, QPoint(40, 500));
        QTRY_VERIFY(shown("landing.prompt"));
        QVERIFY(shown("landing.eatIn"));
        QCOMPARE(find<QLabel>("landing.prompt.text")->text(), QString("HOW WOULD YOU LIKE YOUR ORDER ?"));
        QVERIFY(ui->tap("landing.eatIn"));
        QTRY_COMPARE(ui->nav()->currentRouteName(), QString("/KioskHome"));
        QCOMPARE(menuPages.size(), 1);
        QCOMPARE(menuPages[0].value("orderType").toString(), QString("kiosk_dine_in"));
        QCOMPARE(effects->overlaysHidden, 1);
    }

    // The carousel's period follows the setting; below 1 s it holds still.
    void carouselTurnsWithTheSetting_data()
    {
        QTest::addColumn<QVariant>("stored");  // invalid: unset
        QTest::addColumn<int>("periodSeconds");
        QTest::addColumn<bool>("turns");
        QTest::newRow("unset") << QVariant() << 60 << true;
        QTest::newRow("5") << QVariant("5") << 5 << true;
        QTest::newRow("0") << QVariant("0") << 0 << false;
        QTest::newRow("-3") << QVariant("-3") << -3 << false;
        QTest::newRow("text") << QVariant("fast") << 0 << false;
    }
    void carouselTurnsWithTheSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, periodSeconds);
        QFETCH(bool, turns);
        if (stored.isValid()) runTask(Pref::setPref("KiskImageRotationDuration", stored.toString()));
        backend->serve(path, goodAnswer());
        showLanding();
        auto *carousel = find<Carousel>("landing.carousel");
        QTRY_COMPARE(carousel->count(), 2);
        QCOMPARE(carousel->period(), std::chrono::milliseconds(periodSeconds * 1000));
        QCOMPARE(carousel->isTurning(), turns);
    }

    // Offline: only the notice; no list yet: only the waiting text, and taps do nothing.
    void offlineAndWaitingShowOnlyTheirText()
    {
        backend->fail(path, FakeBackend::Failure::Status500);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: no answer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("landing pictures: "));
        LandingScreen *screen = showLanding();
        QTRY_VERIFY(!screen->controller()->isFetching());
        QVERIFY(shown("landing.waiting"));
        QVERIFY(!shown("landing.stage"));
        QTest::mouseClick(find("landing.waiting"), Qt::LeftButton);
        QVERIFY(!screen->controller()->promptShown());

        connection->set(false);
        QTRY_VERIFY(shown("landing.offline"));
        QCOMPARE(find<QLabel>("landing.offline.text")->text(),
            QString("Looks like Kisok is not getting internet connection, \n Please try restart the kisok or Check you internet Modem"));
        connection->set(true);
        QTRY_VERIFY(shown("landing.waiting"));
    }

    void screenshot_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("state");
        for (const char *state : {"pictures", "prompt", "offline", "nolist", "empty"}) {
            QTest::addRow("%s dark", state) << true << state;
            QTest::addRow("%s light", state) << false << state;
        }
    }
    void screenshot()
    {
        QFETCH(bool, dark);
        QFETCH(QString, state);
        Json answer = goodAnswer();
        backend->serveRaw("/pictures/a.png", png(QColor(0xFF8D6E63)), "image/png");
        answer["data"][0]["path"] = (backend->baseUrl() + "/pictures/a.png").toStdString();
        if (state == "nolist") {
            backend->fail(path, FakeBackend::Failure::Status500);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kiosk images: no answer"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("landing pictures: "));
        } else if (state == "empty") {
            backend->serve(path, Json{{"data", Json::array()}});
        } else {
            backend->serve(path, answer);
        }
        LandingScreen *screen = showLanding(true, dark);
        QTRY_VERIFY(!screen->controller()->isFetching());
        if (state == "pictures" || state == "prompt") QTRY_COMPARE(find<Carousel>("landing.carousel")->count(), 2);
        if (state == "prompt") {
            screen->controller()->tapAnywhere();
            QTRY_VERIFY(shown("landing.prompt"));
        }
        if (state == "offline") {
            connection->set(false);
            QTRY_VERIFY(shown("landing.offline"));
        }
        QTest::qWait(1200);  // the entrance has ended
        ui->shoot(QStringLiteral("kiosk-landing-%1-%2").arg(state, dark ? "dark" : "light"));
    }

    // A kiosk terminal unlocked at its lock screen shows the landing, and
    // "EAT IN" opens the menu by its name.
    void kioskTerminalUnlocksToTheLanding()
    {
        Timing::setScale(1e-3);  // the splash
        for (const char *key : {"USER_LOGGED", "TERMINAL_LOGGED"}) runTask(Pref::setPrefBool(key, true));
        runTask(Pref::setPref("MASTER_ID", "5"));
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
        Get::putReplaceable<DialogHost>(new ScriptedDialogHost);
        Get::putReplaceable<ConnectionStatus>(new FakeConnection);
        backend->serve(path, goodAnswer());
        const std::optional<Flavor> flavour = Config::appFlavor;
        Config::appFlavor = Flavor::KIOSK;
        auto root = std::make_unique<Kovra>();
        RouteTable table = Route::route();
        QVERIFY(table.count("/LandingScreen"));
        table[KovraTexts::lockRoute] = [](const QJsonObject &) { return new QWidget(); };
        table[KioskMenuArguments::route] = [this](const QJsonObject &arguments) {
            menuPages << arguments;
            return new QWidget();
        };
        root->setRouteTable(table);
        root->resize(1280, 800);
        root->show();
        root->start();
        QTRY_COMPARE_WITH_TIMEOUT(root->navigator()->currentRouteName(), KovraTexts::lockRoute, 10'000);
        root->navigator()->pop(true);  // the PIN passed
        QTRY_COMPARE(root->navigator()->routeNames(), QStringList{"/LandingScreen"});
        QVERIFY(qobject_cast<LandingScreen *>(root->navigator()->topRoute()));
        QVERIFY(root->navigator()->lastMissingRoute().name.isEmpty());
        auto *stage = root->findChild<QWidget *>("landing.stage");
        QTRY_VERIFY(stage && stage->isVisible());
        QTest::mouseClick(root->findChild<Carousel *>("landing.carousel"), Qt::LeftButton, {}, QPoint(40, 500));
        auto *eatIn = root->findChild<QPushButton *>("landing.eatIn");
        QTRY_VERIFY(eatIn->isVisible());
        QTest::mouseClick(eatIn, Qt::LeftButton);
        QTRY_COMPARE(root->navigator()->currentRouteName(), KioskMenuArguments::route);
        QCOMPARE(menuPages.value(0).value("orderType").toString(), QString("kiosk_dine_in"));
        root.reset();
        Config::appFlavor = flavour;
    }
};

QTEST_MAIN(TestKioskLanding)
#include "tst_kiosk_landing.moc"
