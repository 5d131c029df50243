#include "shell/ui/UiUtil.h"

#include "platform/Get.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/FastCashConfirm.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/ShellTexts.h"
#include "shell/UiSeams.h"
#include "state/GlobalStateController.h"

#include <QApplication>
#include <QDebug>
#include <QFontDatabase>
#include <QPointer>
#include <QScrollArea>
#include <cmath>

namespace UiUtil {

QColor color(QRgb argb) { return QColor::fromRgba(argb); }

QColor withOpacity(QRgb argb, double opacity) { return withOpacity(QColor::fromRgba(argb), opacity); }

QColor withOpacity(const QColor &colour, double opacity)
{
    return withAlpha(colour, static_cast<int>(std::lround(255.0 * opacity)));
}

QColor withAlpha(const QColor &colour, int alpha)
{
    QColor c = colour;
    c.setAlpha(alpha);
    return c;
}

namespace {
// The roles that look the same in both themes.
void setFixedRoles(ThemeColors &t)
{
    t.success = color(Colors::green);
    t.successStrong = color(Colors::green800);
    t.danger = color(Colors::red);
    t.dangerStrong = color(Colors::red800);
    t.urgent = color(Colors::darkRed);
    t.alert = color(Colors::brightRed);
    t.voided = color(Colors::darkRed);
    t.voidedLine = withOpacity(Colors::voidSlate, 0.5);
    t.warning = color(Colors::orange);
    t.selectedLine = color(Colors::orange800);
    t.brand = Config::primaryColorDark();
    t.brandLight = Config::primaryColor();
    t.accent = color(Colors::yellow);
    t.sentDivider = color(Colors::amber);
    t.note = color(Colors::yellow800);
    t.link = color(Colors::blue);
    t.overdue = color(Colors::keyClear);
    t.onColour = color(Colors::white);
    t.onLight = color(Colors::black);
    t.barIcon = color(Colors::grey);
    t.numberBadge = color(Colors::grey700);
    t.tableBadge = color(Colors::grey800);
    t.caption = color(Colors::grey);
    t.neutralKey = color(Colors::grey700);
    t.kioskKey = color(Colors::black);
    t.track = color(Colors::grey100);
    t.toggleOff = color(Colors::grey50);
    t.edge = color(Colors::grey);
    t.cardEdge = color(Colors::cssGrey);
    t.faintEdge = withAlpha(color(Colors::black), 40);
    t.rule = color(0x42000000);
    t.rowRule = color(Colors::grey300);
    t.pickedEdge = color(Colors::red);
    t.scrim = withAlpha(color(Colors::black), 138);
    t.cover = withOpacity(Colors::black, 0.45);
    t.shade = color(0x33000000);
    t.lockedShade = color(0x80000000);
    t.bookedShade = color(0x4DFFF176);
    t.inactiveShade = color(0x4DFFB74D);
    t.highlight = withOpacity(Colors::white, 0.5);
    t.stripe = withOpacity(Colors::white, 0.05);
}
}  // namespace

ThemeColors lightTheme()
{
    ThemeColors t;
    t.dark = false;
    t.primary = color(Colors::lightPrimary);
    t.primaryDark = color(Colors::black);
    t.primaryLight = color(Colors::lightPrimary);
    t.pageBackground = color(Colors::lightPage);
    t.canvas = color(Colors::white);
    t.dialogBackground = color(Colors::white);
    t.appBar = color(Colors::white);
    t.bottomBar = color(Colors::white);
    t.text = color(Colors::black);
    t.outlinedBackground = color(Colors::grey200);
    t.outlinedText = color(Colors::grey800);
    t.alertDialogBackground = color(Colors::white);
    t.choiceDialogBackground = color(Colors::white);
    t.cancelLabel = color(Colors::black);
    t.closeIcon = color(Colors::grey700);
    t.keyBackground = color(Colors::grey100);
    t.keyLabel = color(Colors::grey700);
    setFixedRoles(t);
    t.secondaryText = color(Colors::grey700);
    t.mutedText = withOpacity(Colors::black, 0.26);
    t.surface = color(Colors::white);
    t.card = color(Colors::white);
    t.toolBar = color(Colors::grey300);
    t.divider = color(Colors::grey300);
    t.categoryBar = color(Colors::white);
    t.snackBackground = color(Colors::snackDark);
    t.snackText = color(Colors::white);
    t.buttonBackground = color(Colors::grey100);
    t.clearKey = color(Colors::grey100);
    t.saveKey = color(Colors::grey100);
    t.tileEdge = color(Colors::grey);
    t.keyEdge = color(Colors::grey);
    t.digitEdge = color(Colors::grey);
    t.tileOutline = withAlpha(color(Colors::black), 60);
    t.softEdge = withAlpha(color(Colors::black), 40);
    t.kioskKeyEdge = QColor();
    t.titleCross = color(Colors::black);
    t.titleTick = color(Colors::black);
    t.barCross = color(Colors::grey800);
    t.barTick = color(Colors::grey800);
    t.successKey = color(Colors::grey100);
    t.dangerKey = color(Colors::grey100);
    t.choiceButton = color(Colors::choiceLight);
    t.kioskPanel = color(Colors::white);
    return t;
}

ThemeColors darkTheme()
{
    ThemeColors t;
    t.dark = true;
    t.primary = color(Colors::black);
    t.primaryDark = color(Colors::black);
    t.primaryLight = color(Colors::black);
    t.pageBackground = color(Colors::darkSurface);
    t.canvas = color(Colors::black);
    t.dialogBackground = color(Colors::darkSurface);
    t.appBar = color(Colors::grey800);
    t.bottomBar = color(Colors::bottomBarDark);
    t.text = color(Colors::white);
    t.outlinedBackground = color(Colors::grey800);
    t.outlinedText = color(Colors::white);
    t.alertDialogBackground = color(Colors::grey800);
    t.choiceDialogBackground = color(Colors::choiceDark);
    t.cancelLabel = color(Colors::yellow);
    t.closeIcon = color(Colors::red);
    t.keyBackground = color(Colors::keyDark);
    t.keyLabel = color(Colors::white);
    setFixedRoles(t);
    t.secondaryText = withOpacity(Colors::white, 0.7);
    t.mutedText = withOpacity(Colors::white, 0.24);
    t.surface = color(Colors::grey800);
    t.card = color(Colors::cardDark);
    t.toolBar = color(Colors::grey800);
    t.divider = color(Colors::grey700);
    t.categoryBar = withOpacity(Colors::black, 0.5);
    t.snackBackground = color(Colors::grey300);
    t.snackText = color(Colors::black);
    t.buttonBackground = color(Colors::grey800);
    t.clearKey = color(Colors::keyClear);
    t.saveKey = color(Colors::keySave);
    t.tileEdge = withOpacity(Colors::white, 0.5);
    t.keyEdge = QColor();  // dark keys stand out on their own
    t.digitEdge = color(Colors::white);
    t.tileOutline = QColor();
    t.softEdge = withAlpha(color(Colors::white), 40);
    t.kioskKeyEdge = color(Colors::grey);
    t.titleCross = color(Colors::red);
    t.titleTick = color(Colors::green);
    t.barCross = color(Colors::red);
    t.barTick = color(Colors::green);
    t.successKey = withOpacity(Colors::green, 0.5);
    t.dangerKey = withOpacity(Colors::red, 0.5);
    t.choiceButton = withOpacity(Colors::black, 0.26);
    t.kioskPanel = color(Colors::kioskDarkPanel);
    return t;
}

ThemeColors theme() { return themeFor(isDarkTheme()); }

ThemeColors themeFor(bool dark) { return dark ? darkTheme() : lightTheme(); }

QPalette palette(const ThemeColors &c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.pageBackground);
    p.setColor(QPalette::Base, c.canvas);
    p.setColor(QPalette::AlternateBase, c.dialogBackground);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::Button, c.primary);
    p.setColor(QPalette::Highlight, c.text);
    p.setColor(QPalette::HighlightedText, c.canvas);
    p.setColor(QPalette::PlaceholderText, color(Colors::grey));
    p.setColor(QPalette::ToolTipBase, c.dialogBackground);
    p.setColor(QPalette::ToolTipText, c.text);
    return p;
}

QFont themeFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("Poppins"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(18);
    return f;
}

void applyToApplication()
{
    QApplication::setPalette(palette(theme()));
    QApplication::setFont(themeFont());
}

bool isDarkTheme()
{
    const auto *state = Get::find<GlobalStateController>();
    return state && state->isDark();
}

bool isDark() { return isDarkTheme(); }

ButtonStyle ButtonStyle::withBackground(const QColor &c) const
{
    ButtonStyle s = *this;
    s.background = c;
    return s;
}

void ButtonStyle::applyTo(TouchButton *button) const
{
    button->setBackground(background);
    button->setLabelColor(foreground);
    button->setBorder(border, borderWidth);
    button->setRadius(radius);
}

ButtonStyle getButtonStyle()
{
    const ThemeColors t = theme();
    ButtonStyle s;
    s.background = t.buttonBackground;
    s.foreground = t.text;
    s.border = t.edge;
    s.borderWidth = 1;
    s.radius = 5;
    return s;
}

QScrollArea *clearScroll(QWidget *body, QWidget *parent, const QString &name)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(name);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    scroll->viewport()->setAutoFillBackground(false);
    body->setAutoFillBackground(false);
    return scroll;
}

void setBoxStyle(QWidget *widget, const QColor &fill, int radius, const QColor &ink, const QColor &edge)
{
    // By attribute: an id selector cannot take the dots of an object name.
    QString style = QStringLiteral("*[objectName=\"%1\"] { background: %2; border-radius: %3px;")
                        .arg(widget->objectName(), fill.name(QColor::HexArgb))
                        .arg(radius);
    if (ink.isValid()) style += QStringLiteral(" color: %1;").arg(ink.name(QColor::HexArgb));
    if (edge.isValid()) style += QStringLiteral(" border: 1px solid %1;").arg(edge.name(QColor::HexArgb));
    widget->setStyleSheet(style + QStringLiteral(" }"));
}

void setInk(QWidget *widget, const QColor &ink, int pixelSize, std::optional<QFont::Weight> weight)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::WindowText, ink);
    p.setColor(QPalette::ButtonText, ink);
    widget->setPalette(p);
    if (pixelSize <= 0 && !weight) return;
    QFont f = widget->font();
    if (pixelSize > 0) f.setPixelSize(pixelSize);
    if (weight) f.setWeight(*weight);
    widget->setFont(f);
}

QColor getKioskStyle(const QColor &c) { return isDarkTheme() ? c : color(Colors::white); }

DeviceScreenType getDeviceType(const QSizeF &screenSize)
{
    const double shortest = qMin(screenSize.width(), screenSize.height());
    if (shortest > 950) return DeviceScreenType::Desktop;
    if (shortest > 600) return DeviceScreenType::Tablet;
    return DeviceScreenType::Mobile;
}

QCoro::Task<bool> confirmationAlertOnFastcash(QString text, QWidget *context)
{
    co_return co_await utils::confirmationAlertOnFastcash(std::move(text), context);
}

QCoro::Task<void> successAlert()
{
    if (!Pref::getPrefBool(ShellTexts::alertOnSuccessKey, false)) co_return;
    auto *sound = Get::find<AlertSound>();
    if (!sound) {
        qWarning() << "successAlert: no alert-sound player on this terminal; the success sound is not played";
        co_return;
    }
    co_await sound->successAlert();
}

void bringWindowsKeyboard()
{
    auto *keyboard = Get::find<TouchKeyboard>();
    if (!keyboard) {
        qInfo() << "bringWindowsKeyboard: no touch keyboard on this system";
        return;
    }
    keyboard->show();
}

namespace {
const char *const kOwnKeys = "kovraOwnKeys";
}  // namespace

void markOwnKeys(QWidget *widget)
{
    if (widget) widget->setProperty(kOwnKeys, true);
}

bool hasOwnKeys(const QWidget *widget) { return widget && widget->property(kOwnKeys).toBool(); }

QCoro::Task<bool> validateLockScreenPin(std::optional<QString> permission, std::optional<bool> force, bool signOut)
{
    co_return co_await PinGate::validate(std::move(permission), force, signOut);
}

KioskColors kioskColors(bool dark)
{
    KioskColors k;
    k.dark = dark;
    k.onSection = QColor(0xFFFFFFFF);
    if (dark) {
        k.ground = QColor(0xFF000000);
        k.button = QColor(0xFFF2B126);
        k.onButton = QColor(0xFF000000);
        k.card = QColor(0xFF222222);
        k.sectionBar = QColor(0xFF404040);
        k.price = QColor(0xFFF3F8A9);
        k.selected = QColor(0xFFF2B126);
        k.text = QColor(0xFFFFFFFF);
    } else {
        k.ground = QColor(0xFFFFFFFF);
        k.button = QColor(0xFF000000);
        k.onButton = QColor(0xFFFFFFFF);
        k.card = QColor(0xFFFFFFFF);
        k.sectionBar = QColor(0xFF000000);
        k.price = QColor(0xFF7C001F);
        k.selected = QColor(0xFFFF4800);
        k.text = QColor(0xFF000000);
    }
    return k;
}

KioskColors kioskColors() { return kioskColors(isDarkTheme()); }

}  // namespace UiUtil
