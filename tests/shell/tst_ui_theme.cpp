#include "app/MainWindow.h"
#include "platform/Get.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/ResponsiveScaler.h"
#include "shell/colors.h"
#include "shell/ui/Page.h"
#include "shell/ui/UiUtil.h"
#include "platform/ui/TouchButton.h"
#include "shell/ui/utils.h"
#include "payment/PaymentTexts.h"
#include "settings/TerminalTexts.h"
#include "state/KovraController.h"
#include "state/GlobalStateController.h"
#include "support/TestEnv.h"

#include <QGlyphRun>
#include <QLabel>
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
        QTest::newRow("kiosk ground") << "kioskGround" << c(0xFFFFFFFF) << c(0xFF000000);
        QTest::newRow("kiosk accent") << "kioskAccent" << c(0xFF000000) << c(0xFFF2B126);
        QTest::newRow("kiosk on accent") << "kioskOnAccent" << c(0xFFFFFFFF) << c(0xFF000000);
        QTest::newRow("kiosk panel") << "kioskPanel" << c(0xFFFFFFFF) << c(0xFF222222);
        QTest::newRow("kiosk bar") << "kioskBar" << c(0xFF000000) << c(0xFF404040);
        QTest::newRow("kiosk on bar") << "kioskOnBar" << c(0xFFFFFFFF) << c(0xFFFFFFFF);
        QTest::newRow("kiosk bar action") << "kioskBarAction" << c(0xFFFF4800) << c(0xFFF2B126);
        QTest::newRow("kiosk on bar action") << "kioskOnBarAction" << c(0xFFFFFFFF) << c(0xFF000000);
        QTest::newRow("kiosk bar price") << "kioskBarPrice" << c(0xFFFFFFFF) << c(0xFFF3F8A9);
        QTest::newRow("kiosk bar badge") << "kioskBarBadge" << c(0xFFFFFFFF) << c(0xFFF2B126);
        QTest::newRow("kiosk price") << "kioskPrice" << c(0xFF7C001F) << c(0xFFF3F8A9);
        QTest::newRow("kiosk selected") << "kioskSelected" << c(0xFFFF4800) << c(0xFFF2B126);
        QTest::newRow("kiosk selected edge") << "kioskSelectedEdge" << c(0xFF000000) << c(0xFF000000);
        QTest::newRow("kiosk entry") << "kioskEntry" << c(0xFFFFFFFF) << c(0x00000000);
        QTest::newRow("kiosk entry selected") << "kioskEntrySelected" << c(0xFFFFFFFF) << c(0xFF404040);
        QTest::newRow("kiosk banner") << "kioskBanner" << c(0xFF7C001F) << c(0xFFF2B126);
        QTest::newRow("kiosk on banner") << "kioskOnBanner" << c(0xFFFFFFFF) << c(0xFF000000);
        QTest::newRow("kiosk tag strip") << "kioskTagStrip" << c(0xFFF0F5F5) << c(0xFF222222);
        QTest::newRow("kiosk tag text") << "kioskTagText" << c(0xFF000000) << c(0xFFFFFFFF);
        QTest::newRow("kiosk placeholder") << "kioskPlaceholder" << c(0x1F000000) << c(0x00000000);
        QTest::newRow("kiosk field") << "kioskField" << c(0xFFFFFFFF) << c(0xFF111111);
        QTest::newRow("kiosk field edge") << "kioskFieldEdge" << c(0xFFBBBBBB) << c(0xFF555555);
        QTest::newRow("kiosk keyboard") << "kioskKeyboard" << c(0xFFE6E6E6) << c(0xFF1A1A1A);
        QTest::newRow("kiosk tile") << "kioskTile" << c(0xFFFFFFFF) << c(0xFF404040);
        QTest::newRow("kiosk count") << "kioskCount" << c(0x8C7C001F) << c(0xFFF3F8A9);
        QTest::newRow("kiosk choice") << "kioskChoice" << c(0xFFFFFFFF) << c(0xFFF2B126);
        QTest::newRow("kiosk picked") << "kioskPicked" << c(0xFFFF4800) << c(0xFFF3F8A9);
        QTest::newRow("kiosk edge") << "kioskEdge" << c(0x42000000) << c(0x8AFFFFFF);
        QTest::newRow("kiosk off") << "kioskOff" << c(0xFFBDBDBD) << c(0xFF404040);
        QTest::newRow("kiosk on off") << "kioskOnOff" << c(0xFF616161) << c(0xFF9E9E9E);
        QTest::newRow("kiosk cell") << "kioskCell" << c(0xFFF2F2F2) << c(0xFF222222);
        QTest::newRow("kiosk cell edge") << "kioskCellEdge" << c(0xFFDDDDDD) << c(0xFF222222);
        QTest::newRow("kiosk shadow") << "kioskShadow" << c(0x3C000000) << c(0x00000000);
        QTest::newRow("kiosk sheet") << "kioskSheet" << c(0xFFFFFFFF) << c(0xFF262626);
        QTest::newRow("kiosk option") << "kioskOption" << c(0xFFFFFFFF) << c(0xFF3A3A3A);
        QTest::newRow("kiosk note") << "kioskNote" << c(0x80000000) << c(0xFFFFFFFF);
        QTest::newRow("kiosk confirm") << "kioskConfirm" << c(0x80000000) << c(0xFFB07D10);
        QTest::newRow("kiosk remove") << "kioskRemove" << c(0xFF8B0000) << c(0xFF8B0000);
        QTest::newRow("paper") << "paper" << c(0xFFFFFFFF) << c(0xFFFFFFFF);
        QTest::newRow("band") << "band" << c(0x0E000000) << c(0x18FFFFFF);
        QTest::newRow("band stripe") << "bandStripe" << c(0x12000000) << c(0x14FFFFFF);
        QTest::newRow("dim") << "dim" << c(0x5A000000) << c(0x5A000000);
        QTest::newRow("action edge") << "actionEdge" << c(0x78FFFFFF) << c(0x78FFFFFF);
        QTest::newRow("notice") << "notice" << c(0xFF9C27B0) << c(0xFFCE93D8);
        QTest::newRow("settings tile") << "settingsTile" << c(0xCCE7E2E1) << c(0xCC6E6E6E);
        QTest::newRow("tile icon") << "tileIcon" << c(0xFF757575) << c(0xFFBDBDBD);
        QTest::newRow("hour even") << "hourEven" << c(0xFFFFFFFF) << c(0xFF1A1A1A);
        QTest::newRow("hour odd") << "hourOdd" << c(0xFFF1F1F1) << c(0xFF2A2A2A);
        QTest::newRow("grid line") << "gridLine" << c(0x28000000) << c(0x32FFFFFF);
        QTest::newRow("row shade") << "rowShade" << c(0x0C000000) << c(0x0EFFFFFF);
        QTest::newRow("booking") << "booking" << c(0xFF37474F) << c(0xFF455A64);
        QTest::newRow("booking edge") << "bookingEdge" << QColor() << c(0x78FFFFFF);
        QTest::newRow("day cell") << "dayCell" << c(0xFFFFFFFF) << c(0xFF303030);
        QTest::newRow("day outside") << "dayOutside" << c(0xFFE4E4E4) << c(0xFF121212);
        QTest::newRow("kds card") << "kdsCard" << c(0xFFFFFFFF) << c(0x1FFFFFFF);
        QTest::newRow("kds card edge") << "kdsCardEdge" << c(0x3C000000) << c(0x87FFFFFF);
        QTest::newRow("kds muted") << "kdsMuted" << c(0xDE000000) << c(0xB2FFFFFF);
        QTest::newRow("kds voided") << "kdsVoided" << c(0xFFBDBDBD) << c(0xFFBDBDBD);
        QTest::newRow("kds expand") << "kdsExpand" << c(0x33FFFFFF) << c(0x33FFFFFF);
        QTest::newRow("kds stamp shade") << "kdsStampShade" << c(0x1E000000) << c(0x1E000000);
        QTest::newRow("kds glow") << "kdsGlow" << c(0xFFFFFF00) << c(0xFFFFFF00);
        QTest::newRow("kds category") << "kdsCategory" << c(0xFFEEEEEE) << c(0xFFEEEEEE);
        QTest::newRow("kds category edge") << "kdsCategoryEdge" << c(0xFFD67924) << c(0xFFD67924);
        QTest::newRow("kds field") << "kdsField" << c(0xFF000000) << c(0xFF000000);
        QTest::newRow("kds field edge") << "kdsFieldEdge" << c(0xFF666666) << c(0xFF666666);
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
            {"kioskKeyEdge", &T::kioskKeyEdge}, {"kioskGround", &T::kioskGround}, {"kioskAccent", &T::kioskAccent},
            {"kioskOnAccent", &T::kioskOnAccent}, {"kioskPanel", &T::kioskPanel}, {"kioskBar", &T::kioskBar},
            {"kioskOnBar", &T::kioskOnBar}, {"kioskBarAction", &T::kioskBarAction},
            {"kioskOnBarAction", &T::kioskOnBarAction}, {"kioskBarPrice", &T::kioskBarPrice},
            {"kioskBarBadge", &T::kioskBarBadge}, {"kioskPrice", &T::kioskPrice},
            {"kioskSelected", &T::kioskSelected}, {"kioskSelectedEdge", &T::kioskSelectedEdge},
            {"kioskEntry", &T::kioskEntry}, {"kioskEntrySelected", &T::kioskEntrySelected},
            {"kioskBanner", &T::kioskBanner}, {"kioskOnBanner", &T::kioskOnBanner},
            {"kioskTagStrip", &T::kioskTagStrip}, {"kioskTagText", &T::kioskTagText},
            {"kioskPlaceholder", &T::kioskPlaceholder}, {"kioskField", &T::kioskField},
            {"kioskFieldEdge", &T::kioskFieldEdge}, {"kioskKeyboard", &T::kioskKeyboard},
            {"kioskTile", &T::kioskTile}, {"kioskCount", &T::kioskCount}, {"kioskChoice", &T::kioskChoice},
            {"kioskPicked", &T::kioskPicked}, {"kioskEdge", &T::kioskEdge}, {"kioskOff", &T::kioskOff},
            {"kioskOnOff", &T::kioskOnOff}, {"kioskCell", &T::kioskCell}, {"kioskCellEdge", &T::kioskCellEdge},
            {"kioskShadow", &T::kioskShadow}, {"kioskSheet", &T::kioskSheet}, {"kioskOption", &T::kioskOption},
            {"kioskNote", &T::kioskNote}, {"kioskConfirm", &T::kioskConfirm}, {"kioskRemove", &T::kioskRemove},
            {"paper", &T::paper}, {"band", &T::band}, {"bandStripe", &T::bandStripe}, {"dim", &T::dim},
            {"actionEdge", &T::actionEdge}, {"notice", &T::notice}, {"settingsTile", &T::settingsTile},
            {"tileIcon", &T::tileIcon}, {"hourEven", &T::hourEven}, {"hourOdd", &T::hourOdd},
            {"gridLine", &T::gridLine}, {"rowShade", &T::rowShade}, {"booking", &T::booking},
            {"bookingEdge", &T::bookingEdge}, {"dayCell", &T::dayCell}, {"dayOutside", &T::dayOutside},
            {"kdsCard", &T::kdsCard}, {"kdsCardEdge", &T::kdsCardEdge}, {"kdsMuted", &T::kdsMuted},
            {"kdsVoided", &T::kdsVoided}, {"kdsExpand", &T::kdsExpand}, {"kdsStampShade", &T::kdsStampShade},
            {"kdsGlow", &T::kdsGlow}, {"kdsCategory", &T::kdsCategory}, {"kdsCategoryEdge", &T::kdsCategoryEdge},
            {"kdsField", &T::kdsField}, {"kdsFieldEdge", &T::kdsFieldEdge}};
        QFETCH(QString, role);
        QFETCH(QColor, light);
        QFETCH(QColor, dark);
        const auto argb = [](const QColor &colour) { return colour.isValid() ? colour.name(QColor::HexArgb) : QString(); };
        QCOMPARE(argb(UiUtil::lightTheme().*members.at(role)), argb(light));
        QCOMPARE(argb(UiUtil::darkTheme().*members.at(role)), argb(dark));
        setDark(true);
        QCOMPARE(argb(UiUtil::theme().*members.at(role)), argb(dark));
    }

    // A switch restyles a page on show: its scaffold, its labels and buttons,
    // and what it bound to roles, but keeps a colour it set of its own since.
    void aSwitchRestylesWhatFollowsTheTheme()
    {
        setDark(true);
        Page page(QStringLiteral("probe"));
        QLabel *text = page.label(QStringLiteral("Text"), 18, QStringLiteral("text"));
        TouchButton *plain = page.button(QStringLiteral("Plain"), QStringLiteral("plain"));
        TouchButton *own = page.button(QStringLiteral("Own"), QStringLiteral("own"));
        own->setBackground(QColor(0xFF123456));
        auto *price = new QLabel(page.content());
        UiUtil::setInk(price, &UiUtil::ThemeColors::kioskPrice, 20);
        auto *note = new QLabel(page.content());
        UiUtil::setInk(note, &UiUtil::ThemeColors::text);
        UiUtil::setInk(note, UiUtil::theme().success);
        auto *box = new QWidget(page.content());
        box->setObjectName(QStringLiteral("probe.box"));
        UiUtil::setBoxStyle(box, &UiUtil::ThemeColors::surface, 4);
        auto *chip = new TouchButton(QString(), page.content());
        UiUtil::paint(chip, &UiUtil::ThemeColors::kioskAccent, &UiUtil::ThemeColors::kioskOnAccent);
        int applied = 0;
        UiUtil::onTheme(&page, [&applied](const UiUtil::ThemeColors &) { ++applied; });
        QCOMPARE(applied, 1);

        setDark(false);
        const UiUtil::ThemeColors light = UiUtil::lightTheme();
        QCOMPARE(applied, 2);
        QCOMPARE(page.colors().dark, false);
        QCOMPARE(page.palette().color(QPalette::Window), light.pageBackground);
        QCOMPARE(page.titleBar()->palette().color(QPalette::Window), light.appBar);
        QCOMPARE(text->palette().color(QPalette::WindowText), light.text);
        QCOMPARE(page.findChild<QLabel *>(QStringLiteral("probe.title.text"))->palette().color(QPalette::WindowText), light.text);
        QCOMPARE(plain->background(), light.buttonBackground);
        QCOMPARE(plain->labelColor(), light.text);
        QCOMPARE(own->background(), QColor(0xFF123456));
        QCOMPARE(price->palette().color(QPalette::WindowText), light.kioskPrice);
        QCOMPARE(price->font().pixelSize(), 20);
        QCOMPARE(note->palette().color(QPalette::WindowText), light.success);
        QVERIFY2(box->styleSheet().contains(light.surface.name(QColor::HexArgb)), qPrintable(box->styleSheet()));
        QCOMPARE(chip->background(), light.kioskAccent);
        QCOMPARE(chip->labelColor(), light.kioskOnAccent);

        setDark(true);
        QCOMPARE(chip->background(), UiUtil::darkTheme().kioskAccent);
        QCOMPARE(text->palette().color(QPalette::WindowText), UiUtil::darkTheme().text);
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
