// Each flavour with a first screen of its own, started as main starts it, in
// this process, with the back-end and the event server on loopback: what its
// pieces look up in the locator at run time is there, every route a menu,
// app bar, hub tile or settings-search row opens is registered, and no
// feature it has says that it is not on this terminal.
#include "app/Route.h"
#include "events/EventController.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "platform/ui/RouteMisses.h"
#include "settings/SearchScreenController.h"
#include "settings/SettingsHub.h"
#include "settings/search_constants.h"
#include "shell/Config.h"
#include "shell/FirstScreen.h"
#include "shell/Pref.h"
#include "support/LocatorMisses.h"
#include "support/LogCapture.h"
#include "support/TestEnv.h"
#include "support/ui/RoadVenue.h"

#include <QSet>
#include <QTest>

namespace {
QString sorted(const QSet<QString> &set)
{
    QStringList list(set.begin(), set.end());
    list.sort();
    return list.join(QStringLiteral(", "));
}
}  // namespace

class TestFullTerminal : public QObject {
    Q_OBJECT
    std::unique_ptr<RoadVenue> venue;

private Q_SLOTS:
    void cleanup()
    {
        RouteMisses::setWatch({});
        venue.reset();
    }

    void everyPieceFindsWhatItNeeds_data()
    {
        QTest::addColumn<QString>("flavour");
        for (const char *f : {"KOVRA", "KOVRA_RETAIL", "KOVRA_ONLINE_ORDERING", "KIOSK", "KDS", "TIME_CLOCK"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void everyPieceFindsWhatItNeeds()
    {
        QFETCH(QString, flavour);
        const std::optional<Flavor> flavor = flavorFromName(flavour);
        QVERIFY(flavor);
        venue = std::make_unique<RoadVenue>();
        QVERIFY2(venue->error().isEmpty(), qPrintable(venue->error()));
        // As a venue sets it up: the stored flavour replaces the build's.
        runTask(Pref::setPref("SELECTED_FLAVOR", flavour));
        LogCapture log;
        LocatorMisses misses;
        QSet<QString> routesMissing;
        RouteMisses::setWatch([&routesMissing](const QString &name) { routesMissing.insert(name); });

        // Registration hands over to the flavour's own first screen; a
        // restart must come back to the same one.
        bool started = venue->startUpTo(firstScreen(*flavor, false).route);
        if (started && *flavor == Flavor::KDS) {
            // What the teardown asks of the emptying locator is no gap.
            misses.stop();
            venue->road().shutDown();
            misses.resume();
            started = venue->restartTo(firstScreen(*flavor, false).route);
        }
        if (started) {
            QVERIFY(Config::flavor() == *flavor);
            QTRY_VERIFY_WITH_TIMEOUT(Get::find<EventController>()->isConnected(), 20'000);
            // Past the first pending online-order check and a few socket checks.
            QTest::qWait(Timing::scaled(65'000));
        }
        misses.stop();

        // The routes the hub's tiles, the General page's tiles and the
        // settings search open, whether or not a tile shows.
        const auto every = [](const QString &) { return true; };
        QSet<QString> entries;
        for (const SettingsTile &t : SettingsHub::tiles(*flavor, every)) entries.insert(t.route);
        for (const SettingsTile &t : SettingsHub::generalTiles(every)) entries.insert(t.route);
        for (const SearchModel &m : globalSearchList()) entries.insert(SearchScreenController::routeOf(m.page));
        QSet<QString> unregistered;
        for (const QString &route : entries)
            if (!Route::route().count(route)) unregistered.insert(route);

        QStringList faults;
        for (const LogCapture::Line &line : log.lines())
            if (line.text.contains("is not on this terminal") || line.text.startsWith("Start-up:")) faults << line.text;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(misses.names().isEmpty(), qPrintable(misses.text()));
        QVERIFY2(unregistered.isEmpty(), qPrintable("opened by an entry, not registered: " + sorted(unregistered)));
        QVERIFY2(routesMissing.isEmpty(), qPrintable("asked for, not registered: " + sorted(routesMissing)));
        QVERIFY2(started, "the first screen never came");
    }
};

QTEST_MAIN(TestFullTerminal)
#include "tst_full_terminal.moc"
