// The settings hub and General settings: which tiles show in which flavour,
// that each opens its page, and the footer. PNGs of both in both themes.
#include "platform/ui/Navigator.h"
#include "settings/SettingsHub.h"
#include "settings/ui/SettingsScreen.h"
#include "settings/ui/SettingsWidget.h"
#include "settings/SettingsFixture.h"
#include "shell/Pref.h"
#include "shifts/LockScreenController.h"
#include "shifts/PackageInfo.h"
#include "support/ScriptedPin.h"
#include "support/ui/DialogWindow.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {
QList<int> numbers(const QList<SettingsTile> &tiles)
{
    QList<int> out;
    for (const SettingsTile &t : tiles) out << t.number;
    return out;
}

bool visible(const DialogWindow &w, const QString &name)
{
    auto *widget = w.find<QWidget>(name);
    return widget && widget->isVisible();
}
}  // namespace

class TestSettingsHub : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsFixture> f;
    std::unique_ptr<DialogWindow> w;

    void open(Flavor flavor)
    {
        w.reset();
        f = std::make_unique<SettingsFixture>(flavor);
        w = std::make_unique<DialogWindow>();
    }

private Q_SLOTS:
    void cleanup()
    {
        w.reset();
        f.reset();
    }

    void tilesByFlavourAndRoutes_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> all{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        QList<int> kiosk = all;
        kiosk.insert(5, 6);
        QTest::newRow("every page, KOVRA") << Flavor::KOVRA << QStringList{"*"} << all;
        QTest::newRow("every page, KIOSK: Orders after grouping") << Flavor::KIOSK << QStringList{"*"} << kiosk;
        QTest::newRow("every page, KDS") << Flavor::KDS << QStringList{"*"} << all;
        QTest::newRow("none") << Flavor::KIOSK << QStringList{} << QList<int>{};
        QTest::newRow("some, KOVRA") << Flavor::KOVRA << QStringList{"/GeneralSetting", "/OrderScreen", "/AdminTools"} << QList<int>{1, 10};
        QTest::newRow("some, KIOSK") << Flavor::KIOSK << QStringList{"/OrderScreen", "/LabelGroupPrint"} << QList<int>{6, 15};
    }
    void tilesByFlavourAndRoutes()
    {
        QFETCH(Flavor, flavor);
        QFETCH(QStringList, routes);
        const SettingsHub::Registered registered = [routes](const QString &r) { return routes == QStringList{"*"} || routes.contains(r); };
        const QList<SettingsTile> tiles = SettingsHub::tiles(flavor, registered);
        QFETCH(QList<int>, expected);
        QCOMPARE(numbers(tiles), expected);
        // Pure: asked again, the same.
        QCOMPARE(numbers(SettingsHub::tiles(flavor, registered)), expected);
        for (const SettingsTile &t : tiles)
            if (t.number == 4) QCOMPARE(t.arguments.value("pickerMode").toBool(true), false);
    }

    void hubOnThisTerminal_data()
    {
        QTest::addColumn<Flavor>("flavor");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("KOVRA light") << Flavor::KOVRA << false << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        QTest::newRow("KOVRA dark") << Flavor::KOVRA << true << QList<int>{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        QTest::newRow("KIOSK light") << Flavor::KIOSK << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
        QTest::newRow("KIOSK dark") << Flavor::KIOSK << true << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    }
    void hubOnThisTerminal()
    {
        QFETCH(Flavor, flavor);
        QFETCH(bool, dark);
        open(flavor);
        w->setDark(dark);
        runTask(Pref::setPref("termoinal_name", "Front"));
        runTask(Pref::setPref("USER_NAME", "cafe"));
        spawn(w->nav()->pushNamed("/settings"), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "settings.tile.1"));
        QFETCH(QList<int>, shown);
        for (int n = 1; n <= 15; ++n) QCOMPARE(w->find<QWidget>(QString("settings.tile.%1").arg(n)) != nullptr, shown.contains(n));
        const QString footer = w->find<QLabel>("settings.footer")->text();
        QCOMPARE(footer, LockScreenController::statusLine(PackageInfo::buildNumber(), PackageInfo::version()));
        QVERIFY(footer.startsWith(flavorName(flavor) + " **  Front ** cafe ** ! Local Sync false 5 ** "));
        w->shoot(QString("settings-hub-%1-%2").arg(flavorName(flavor), dark ? "dark" : "light"));
    }

    void tilesOpenTheirPages_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<QString>("route");
        QTest::newRow("Printers & Settings") << QStringList{"settings.tile.2"} << "/PrintOptions";
        QTest::newRow("EFTPOS / PAYMENT") << QStringList{"settings.tile.3"} << "/EFTPOSPaymentSettings";
        QTest::newRow("Category Grouping") << QStringList{"settings.tile.5"} << "/CategoryGrouping";
        QTest::newRow("Set Price Tag") << QStringList{"settings.tile.7"} << "/DefaultPriceTag";
        QTest::newRow("Cloud Reports") << QStringList{"settings.tile.14"} << "/CloudReports";
        QTest::newRow("Diaganosis") << QStringList{"settings.tile.8"} << "/Diaganosis";
        QTest::newRow("Kiosk Settings") << QStringList{"settings.tile.12"} << "/KioskSettings";
        QTest::newRow("Online Options") << QStringList{"settings.tile.13"} << "/OnlineOrderOptions";
        QTest::newRow("Order Settings") << QStringList{"settings.tile.1", "generalSettings.tile.1"} << "/OrderSettings";
        QTest::newRow("DINEIN/TABLE/TAKEAWAY") << QStringList{"settings.tile.1", "generalSettings.tile.3"} << "/DineInTableTakeAway";
        QTest::newRow("Shift Options") << QStringList{"settings.tile.1", "generalSettings.tile.4"} << "/ShiftOptions";
        QTest::newRow("Paylater Migration") << QStringList{"settings.tile.1", "generalSettings.tile.5"} << "/PaylaterMigrationWizard";
        QTest::newRow("search") << QStringList{"settings.search"} << "/SearchScreen";
        QTest::newRow("Screen Options") << QStringList{"settings.tile.1", "generalSettings.tile.2"} << "/TerminalScreenOptions";
        QTest::newRow("Add Onn Features") << QStringList{"settings.tile.11"} << "/AddOnnFeatures";
    }
    void tilesOpenTheirPages()
    {
        open(Flavor::KOVRA);
        QFETCH(QStringList, taps);
        QFETCH(QString, route);
        spawn(w->nav()->pushNamed("/settings"), QStringLiteral("test"));
        for (const QString &tap : taps) QVERIFY(w->tap(tap));
        QTRY_COMPARE(w->nav()->currentRouteName(), route);
        QCOMPARE(w->nav()->lastMissingRoute().name, QString());
    }

    // The shift panel's clock and the time sheet's title open the hub behind
    // the same gate as the menus.
    void longPressPassesThePinGate_data()
    {
        QTest::addColumn<bool>("passes");
        QTest::newRow("valid PIN") << true;
        QTest::newRow("refused") << false;
    }
    void longPressPassesThePinGate()
    {
        QFETCH(bool, passes);
        open(Flavor::KOVRA);
        auto *pin = new ScriptedPin();
        pin->answer = passes;
        Get::put<LockScreenOpener>(pin);
        auto *page = new QWidget();
        spawn(w->nav()->push(page), QStringLiteral("test"));
        spawn(SettingsScreen::openBehindPin(page), QStringLiteral("test"));
        QTRY_COMPARE(pin->asked, QStringList{"Settings"});
        if (passes)
            QTRY_COMPARE(w->nav()->currentRouteName(), QString("/settings"));
        else
            QCOMPARE(w->nav()->topRoute(), page);
    }

    void generalSettings_data() { addThemeRows(); }
    void generalSettings()
    {
        open(Flavor::KOVRA);
        QFETCH(bool, dark);
        w->setDark(dark);
        spawn(w->nav()->pushNamed("/GeneralSetting"), QStringLiteral("test"));
        QTRY_VERIFY(visible(*w, "generalSettings.tile.1"));
        QCOMPARE(w->find<SettingsWidget>("generalSettings.tile.1")->title(), QString("Order Settings"));
        w->shoot(QString("settings-general-%1").arg(dark ? "dark" : "light"));
    }

    void tileWidth_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("width");
        QTest::newRow("499: half") << 499 << 249;
        QTest::newRow("500: a quarter") << 500 << 125;
        QTest::newRow("1280") << 1280 << 320;
    }
    void tileWidth()
    {
        QFETCH(int, screen);
        QFETCH(int, width);
        QCOMPARE(SettingsWidget::widthFor(screen), width);
    }

    // Every tile's picture shows as a picture: a glyph the terminal's fonts
    // hold and that is not a bare frame, or one drawn of lines. Painted, it
    // leaves ink in the tile.
    void tilePicturesAreNoBoxes()
    {
        const SettingsHub::Registered every = [](const QString &) { return true; };
        QList<SettingsTile> tiles = SettingsHub::tiles(Flavor::KIOSK, every);
        tiles << SettingsHub::generalTiles(every);
        QFont font;
        font.setPixelSize(40);
        const QFontMetrics metrics(font);
        const QList<char32_t> frames{0x25A1, 0x25AD, 0x25AF, 0x25AE, 0x25AC};
        for (const SettingsTile &t : tiles) {
            const QString glyph = SettingsWidget::pictureGlyph(t.image);
            for (const char32_t c : glyph.toUcs4()) {
                QVERIFY2(metrics.inFontUcs4(c), qPrintable(t.title + ": no font holds its glyph"));
                QVERIFY2(!frames.contains(c), qPrintable(t.title + ": a bare frame"));
            }
            QImage picture(50, 50, QImage::Format_ARGB32);
            picture.fill(Qt::white);
            QPainter p(&picture);
            SettingsWidget::paintPicture(p, QRectF(0, 0, 50, 50), t.image, Qt::black);
            p.end();
            int inked = 0;
            for (int y = 0; y < 50; ++y)
                for (int x = 0; x < 50; ++x) inked += qGray(picture.pixel(x, y)) < 128;
            QVERIFY2(inked > 40, qPrintable(t.title + ": nothing drawn"));
        }
    }
};

QTEST_MAIN(TestSettingsHub)
#include "tst_settings_hub.moc"
