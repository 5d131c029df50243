#include "app/MainWindow.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ResponsiveScaler.h"
#include "shell/colors.h"
#include "shell/ui/UiUtil.h"
#include "shell/ui/utils.h"
#include "payment/PaymentTexts.h"
#include "settings/TerminalTexts.h"
#include "state/KovraController.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QScreen>
#include <QTest>
#include <QTextLayout>
#include <map>

using Json = nlohmann::ordered_json;
Q_DECLARE_METATYPE(std::optional<QColor>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(DeviceScreenType)

class TestUiTheme : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnv> env;

    void setDark(bool dark) { runTask(Get::find<GlobalStateController>()->setTheme(dark)); }

private Q_SLOTS:
    void init()
    {
        env = std::make_unique<TestEnv>();
        Get::lazyPut<GlobalStateController>([] { return new GlobalStateController(); });
    }
    void cleanup() { env.reset(); }

    void getColor_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<std::optional<QColor>>("expected");
        using C = std::optional<QColor>;
        QTest::newRow("#rrggbb") << std::optional<QString>("#1A2B3C") << C(QColor::fromRgba(0xFF1A2B3C));
        QTest::newRow("rrggbb") << std::optional<QString>("1a2b3c") << C(QColor::fromRgba(0xFF1A2B3C));
        QTest::newRow("aarrggbb") << std::optional<QString>("801A2B3C") << C(QColor::fromRgba(0x801A2B3C));
        QTest::newRow("#aarrggbb") << std::optional<QString>("#801A2B3C") << C(QColor::fromRgba(0x801A2B3C));
        QTest::newRow("not hexadecimal") << std::optional<QString>("xyz") << C();
        QTest::newRow("empty") << std::optional<QString>("") << C();
        QTest::newRow("absent") << std::optional<QString>() << C();
        QTest::newRow("0x prefix") << std::optional<QString>("0x1A2B3C") << C();
    }
    void getColor()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(std::optional<QColor>, expected);
        const auto actual = utils::getColor(text);
        QCOMPARE(actual.has_value(), expected.has_value());
        if (expected) QCOMPARE(actual->rgba(), expected->rgba());
    }

    void invertColor_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("white") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("grey 800") << UiUtil::color(UiUtil::Colors::grey800) << QColor(Qt::white);
        QTest::newRow("black") << QColor(Qt::black) << QColor(Qt::white);
        QTest::newRow("yellow") << UiUtil::color(UiUtil::Colors::yellow) << QColor(Qt::black);
        // Luminance 0.2158 (sRGB, not the plain average): white label.
        QTest::newRow("mid grey") << QColor(128, 128, 128) << QColor(Qt::white);
        QTest::newRow("alpha ignored") << QColor(255, 255, 255, 10) << QColor(Qt::black);
    }
    void invertColor()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, expected);
        QCOMPARE(utils::invertColor(colour), expected);
    }

    void kioskColours_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("config");  // JSON, or empty for no configuration
        QTest::addColumn<QString>("text");    // "#aarrggbb" or empty for none
        QTest::addColumn<QString>("panel");
        QTest::newRow("no configuration") << false << "" << "" << "";
        QTest::newRow("light, no panel colour") << false << "{}" << "" << "#ffffffff";
        QTest::newRow("dark, no panel colour") << true << "{}" << "" << "#ff222222";
        QTest::newRow("both given") << true << R"({"kiosk_font":"#1A2B3C","container_background_color":"801A2B3C"})"
                                    << "#ff1a2b3c" << "#801a2b3c";
        QTest::newRow("unreadable panel, light") << false << R"({"container_background_color":"zz"})" << "" << "#ffffffff";
        QTest::newRow("unreadable panel, dark") << true << R"({"container_background_color":"zz","kiosk_font":"xyz"})" << ""
                                               << "#ff222222";
        QTest::newRow("null values") << true << R"({"container_background_color":null,"kiosk_font":null})" << ""
                                     << "#ff222222";
    }
    void kioskColours()
    {
        QFETCH(bool, dark);
        QFETCH(QString, config);
        QFETCH(QString, text);
        QFETCH(QString, panel);
        setDark(dark);
        std::optional<Json> map;
        if (!config.isEmpty()) map = Json::parse(config.toStdString());
        const auto name = [](const std::optional<QColor> &c) { return c ? c->name(QColor::HexArgb) : QString(); };
        QCOMPARE(name(utils::getKioskTextColor(map)), text);
        QCOMPARE(name(utils::getKioskContainerBackground(map)), panel);
    }

    void deviceType_data()
    {
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<DeviceScreenType>("expected");
        QTest::newRow("shorter side 951") << QSizeF(1920, 951) << DeviceScreenType::Desktop;
        QTest::newRow("exactly 950") << QSizeF(950, 1600) << DeviceScreenType::Tablet;
        QTest::newRow("601") << QSizeF(601, 900) << DeviceScreenType::Tablet;
        QTest::newRow("exactly 600") << QSizeF(1024, 600) << DeviceScreenType::Mobile;
        QTest::newRow("phone") << QSizeF(390, 844) << DeviceScreenType::Mobile;
    }
    void deviceType()
    {
        QFETCH(QSizeF, screen);
        QFETCH(DeviceScreenType, expected);
        QCOMPARE(toString(UiUtil::getDeviceType(screen)), toString(expected));
    }

    void buttonStyleAndThemeTests_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void buttonStyleAndThemeTests()
    {
        QFETCH(bool, dark);
        setDark(dark);
        QCOMPARE(UiUtil::isDarkTheme(), dark);
        QCOMPARE(UiUtil::isDark(), dark);
        const UiUtil::ButtonStyle style = UiUtil::getButtonStyle();
        QCOMPARE(style.background, UiUtil::color(dark ? 0xFF424242 : 0xFFF5F5F5));
        QCOMPARE(style.radius, 5.0);
        QCOMPARE(style.borderWidth, 1.0);
        QCOMPARE(style.border, UiUtil::color(0xFF9E9E9E));
        QCOMPARE(style.withBackground(Qt::red).background, QColor(Qt::red));
        QCOMPARE(UiUtil::getKioskStyle(QColor(Qt::blue)), dark ? QColor(Qt::blue) : QColor(Qt::white));
        const UiUtil::ThemeColors t = UiUtil::theme();
        QCOMPARE(t.text, dark ? QColor(Qt::white) : QColor(Qt::black));
        QCOMPARE(t.pageBackground, UiUtil::color(dark ? 0xFF212121 : 0xFFDBD9D9));
        QCOMPARE(t.appBar, UiUtil::color(dark ? 0xFF424242 : 0xFFFFFFFF));
        QCOMPARE(t.cancelLabel, UiUtil::color(dark ? 0xFFFFEB3B : 0xFF000000));
    }

    // The roles the screens share keep the colours those screens have always shown.
    void roles_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QColor>("light");
        QTest::addColumn<QColor>("dark");  // invalid: no colour (no edge drawn)
        const auto c = [](QRgb argb) { return QColor::fromRgba(argb); };
        QTest::newRow("success") << "success" << c(0xFF4CAF50) << c(0xFF4CAF50);
        QTest::newRow("danger") << "danger" << c(0xFFF44336) << c(0xFFF44336);
        QTest::newRow("warning") << "warning" << c(0xFFFF9800) << c(0xFFFF9800);
        QTest::newRow("brand") << "brand" << c(0xFFFF8100) << c(0xFFFF8100);
        QTest::newRow("surface") << "surface" << c(0xFFFFFFFF) << c(0xFF424242);
        QTest::newRow("divider") << "divider" << c(0xFFE0E0E0) << c(0xFF616161);
        QTest::newRow("secondary text") << "secondaryText" << c(0xFF616161) << c(0xB3FFFFFF);
        QTest::newRow("muted text") << "mutedText" << c(0x42000000) << c(0x3DFFFFFF);
        QTest::newRow("tile edge") << "tileEdge" << c(0xFF9E9E9E) << c(0x80FFFFFF);
        QTest::newRow("key edge") << "keyEdge" << c(0xFF9E9E9E) << QColor();
        QTest::newRow("scrim") << "scrim" << c(0x8A000000) << c(0x8A000000);
        QTest::newRow("cover") << "cover" << c(0x73000000) << c(0x73000000);
        QTest::newRow("urgent") << "urgent" << c(0xFFB71C1C) << c(0xFFB71C1C);
        QTest::newRow("accent") << "accent" << c(0xFFFFEB3B) << c(0xFFFFEB3B);
        QTest::newRow("table badge") << "tableBadge" << c(0xFF424242) << c(0xFF424242);
        QTest::newRow("caption") << "caption" << c(0xFF9E9E9E) << c(0xFF9E9E9E);
        QTest::newRow("title cross") << "titleCross" << c(0xFF000000) << c(0xFFF44336);
        QTest::newRow("title tick") << "titleTick" << c(0xFF000000) << c(0xFF4CAF50);
        QTest::newRow("bar cross") << "barCross" << c(0xFF424242) << c(0xFFF44336);
        QTest::newRow("bar tick") << "barTick" << c(0xFF424242) << c(0xFF4CAF50);
        QTest::newRow("success key") << "successKey" << c(0xFFF5F5F5) << c(0x804CAF50);
        QTest::newRow("danger key") << "dangerKey" << c(0xFFF5F5F5) << c(0x80F44336);
        QTest::newRow("neutral key") << "neutralKey" << c(0xFF616161) << c(0xFF616161);
        QTest::newRow("choice button") << "choiceButton" << c(0xFFF5F5F6) << c(0x42000000);
        QTest::newRow("kiosk key") << "kioskKey" << c(0xFF000000) << c(0xFF000000);
        QTest::newRow("row rule") << "rowRule" << c(0xFFE0E0E0) << c(0xFFE0E0E0);
        QTest::newRow("soft edge") << "softEdge" << c(0x28000000) << c(0x28FFFFFF);
        QTest::newRow("picked edge") << "pickedEdge" << c(0xFFF44336) << c(0xFFF44336);
        QTest::newRow("kiosk key edge") << "kioskKeyEdge" << QColor() << c(0xFF9E9E9E);
    }
    void roles()
    {
        using T = UiUtil::ThemeColors;
        static const std::map<QString, QColor T::*> members{{"success", &T::success}, {"danger", &T::danger},
            {"warning", &T::warning}, {"brand", &T::brand}, {"surface", &T::surface}, {"divider", &T::divider},
            {"secondaryText", &T::secondaryText}, {"mutedText", &T::mutedText}, {"tileEdge", &T::tileEdge},
            {"keyEdge", &T::keyEdge}, {"scrim", &T::scrim}, {"cover", &T::cover}, {"urgent", &T::urgent},
            {"accent", &T::accent}, {"tableBadge", &T::tableBadge}, {"caption", &T::caption},
            {"titleCross", &T::titleCross}, {"titleTick", &T::titleTick}, {"barCross", &T::barCross},
            {"barTick", &T::barTick}, {"successKey", &T::successKey}, {"dangerKey", &T::dangerKey},
            {"neutralKey", &T::neutralKey}, {"choiceButton", &T::choiceButton}, {"kioskKey", &T::kioskKey},
            {"rowRule", &T::rowRule}, {"softEdge", &T::softEdge}, {"pickedEdge", &T::pickedEdge},
            {"kioskKeyEdge", &T::kioskKeyEdge}};
        QFETCH(QString, role);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        const auto argb = [](const QColor &colour) { return colour.isValid() ? colour.name(QColor::HexArgb) : QString(); };
        QCOMPARE(argb(UiUtil::lightTheme().*members.at(role)), argb(light));
        QCOMPARE(argb(UiUtil::darkTheme().*members.at(role)), argb(dark));
        setDark(true);
        QCOMPARE(argb(UiUtil::theme().*members.at(role)), argb(dark));
    }

    void noCentralStateMeansLight()
    {
        Get::reset();
        QVERIFY(!UiUtil::isDarkTheme());
        QCOMPARE(UiUtil::getButtonStyle().background, UiUtil::color(0xFFF5F5F5));
    }

    void windowFollowsTheTheme()
    {
        setDark(false);
        MainWindow window;
        QCOMPARE(window.objectName(), QStringLiteral("mainWindow"));
        QCOMPARE(window.palette().color(QPalette::Window), UiUtil::color(0xFFDBD9D9));
        setDark(true);
        QCOMPARE(window.palette().color(QPalette::Window), UiUtil::color(0xFF212121));
        QCOMPARE(window.palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(window.navigator()->palette().color(QPalette::WindowText), QColor(Qt::white));  // pages inherit
        QCOMPARE(Navigator::root(), window.navigator());
    }

    void responsiveScaling()
    {
        MainWindow window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(!window.isResponsive());
        QCoreApplication::processEvents();
        QCOMPARE(window.navigator()->width(), 1000);

        window.setResponsive(true);
        QCoreApplication::processEvents();
        auto *scaler = window.findChild<ResponsiveScaler *>();
        QVERIFY(scaler);
        QCOMPARE(window.navigator()->width(), 1366);  // laid out at the minimum width ...
        QCOMPARE(scaler->scale(), 1000.0 / 1366.0);  // ... and scaled to the window
        QCOMPARE(window.navigator()->height(), qRound(700 * 1366.0 / 1000.0));

        window.resize(1600, 900);  // wider than the minimum: its own size
        QCoreApplication::processEvents();
        QCOMPARE(window.navigator()->width(), 1600);
        QCOMPARE(scaler->scale(), 1.0);

        window.setResponsive(false);
        QCoreApplication::processEvents();
        QVERIFY(!window.findChild<ResponsiveScaler *>());
        QCOMPARE(window.centralWidget(), window.navigator());
        QCOMPARE(window.navigator()->width(), 1600);
    }

    // The window takes its screen's whole geometry itself (no window manager
    // may be there to give it) and, leaving, the geometry it had before.
    void fullScreenTakesTheScreenAndGivesItBack()
    {
        MainWindow window;
        window.setGeometry(100, 80, 500, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        window.setFullScreen(true);
        QTRY_COMPARE(window.geometry(), window.screen()->geometry());
        QVERIFY(window.isFullScreen());
        window.toggleFullScreen();
        QTRY_COMPARE(window.geometry(), before);
        QVERIFY(!window.isFullScreen());
    }

    // Every symbol and emoji the screens draw has a glyph in an installed
    // font, so none shows as a box.
    void symbolsHaveGlyphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("kiosk's lost relay") << KovraTexts::kioskLost;
        QTest::newRow("no terminals") << TerminalTexts::noTerminals;
        QTest::newRow("support") << TerminalTexts::support;
        QTest::newRow("back key") << paymenttexts::backKey;
        QTest::newRow("icons drawn as text") << QStringLiteral("\u22EE \u2630 \u21BB \u2709 \u21AA \u25BE \u2699 \u263A \u275A \u25CF \u2192 \u203A");
        QTest::newRow("a menu's names") << QStringLiteral("Caf\u00E9 cr\u00E8me \U0001F355 \U0001F354 \u2615 \U0001F37A");
    }
    void symbolsHaveGlyphs()
    {
        QFETCH(QString, text);
        // Line breaks are the label's business, not a glyph.
        QTextLayout layout(QString(text).replace(u'\n', u' '), UiUtil::themeFont());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns())
            for (const quint32 glyph : run.glyphIndexes())
                QVERIFY2(glyph != 0, qPrintable(run.rawFont().familyName() + QStringLiteral(" has no glyph in: ") + text));
    }
};

QTEST_MAIN(TestUiTheme)
#include "tst_ui_theme.moc"
