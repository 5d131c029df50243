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
#include <memory>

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
    t.kioskOnBar = color(Colors::white);
    t.kioskSelectedEdge = color(Colors::black);
    t.kioskRemove = color(Colors::kioskDarkRed);
    t.paper = color(Colors::white);
    t.dim = color(0x5A000000);
    t.actionEdge = color(0x78FFFFFF);
    t.kdsVoided = color(Colors::grey400);
    t.kdsExpand = color(0x33FFFFFF);
    t.kdsStampShade = color(0x1E000000);
    t.kdsGlow = color(0xFFFFFF00);
    t.kdsCategory = color(Colors::grey200);
    t.kdsCategoryEdge = color(Colors::kdsCategoryEdge);
    t.kdsField = color(Colors::black);
    t.kdsFieldEdge = color(Colors::kdsFieldEdge);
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
    t.kioskGround = color(Colors::white);
    t.kioskAccent = color(Colors::black);
    t.kioskOnAccent = color(Colors::white);
    t.kioskBar = color(Colors::black);
    t.kioskBarAction = color(Colors::kioskOrange);
    t.kioskOnBarAction = color(Colors::white);
    t.kioskBarPrice = color(Colors::white);
    t.kioskBarBadge = color(Colors::white);
    t.kioskPrice = color(Colors::kioskWine);
    t.kioskSelected = color(Colors::kioskOrange);
    t.kioskEntry = color(Colors::white);
    t.kioskEntrySelected = color(Colors::white);
    t.kioskBanner = color(Colors::kioskWine);
    t.kioskOnBanner = color(Colors::white);
    t.kioskTagStrip = color(Colors::kioskTagLight);
    t.kioskTagText = color(Colors::black);
    t.kioskPlaceholder = color(0x1F000000);
    t.kioskField = color(Colors::white);
    t.kioskFieldEdge = color(Colors::kioskFieldLight);
    t.kioskKeyboard = color(Colors::kioskKeyboardLight);
    t.kioskTile = color(Colors::white);
    t.kioskCount = color(0x8C7C001F);
    t.kioskChoice = color(Colors::white);
    t.kioskPicked = color(Colors::kioskOrange);
    t.kioskEdge = color(0x42000000);
    t.kioskOff = color(Colors::grey400);
    t.kioskOnOff = color(Colors::grey700);
    t.kioskCell = color(Colors::kioskCellLight);
    t.kioskCellEdge = color(Colors::kioskCellEdgeLight);
    t.band = color(0x0E000000);
    t.bandStripe = color(0x12000000);
    t.notice = color(Colors::purple);
    t.settingsTile = withOpacity(Colors::settingsTileLight, 0.8);
    t.tileIcon = color(Colors::grey600);
    t.hourEven = t.canvas;
    t.hourOdd = t.canvas.darker(106);
    t.gridLine = color(0x28000000);
    t.rowShade = color(0x0C000000);
    t.booking = color(Colors::blueGrey800);
    t.bookingEdge = QColor();
    t.dayCell = t.canvas;
    t.dayOutside = t.canvas.darker(112);
    t.kdsCard = color(Colors::white);
    t.kdsCardEdge = color(0x3C000000);
    t.kdsMuted = color(0xDE000000);
    t.kioskShadow = color(0x3C000000);
    t.kioskSheet = color(Colors::white);
    t.kioskNote = withOpacity(Colors::black, 0.5);
    t.kioskConfirm = withOpacity(Colors::black, 0.5);
    t.kioskOption = color(Colors::white);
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
    t.kioskGround = color(Colors::black);
    t.kioskAccent = color(Colors::kioskGold);
    t.kioskOnAccent = color(Colors::black);
    t.kioskBar = color(Colors::kioskDarkBar);
    t.kioskBarAction = color(Colors::kioskGold);
    t.kioskOnBarAction = color(Colors::black);
    t.kioskBarPrice = color(Colors::kioskPaleYellow);
    t.kioskBarBadge = color(Colors::kioskGold);
    t.kioskPrice = color(Colors::kioskPaleYellow);
    t.kioskSelected = color(Colors::kioskGold);
    t.kioskEntry = QColor(Qt::transparent);
    t.kioskEntrySelected = color(Colors::kioskDarkBar);
    t.kioskBanner = color(Colors::kioskGold);
    t.kioskOnBanner = color(Colors::black);
    t.kioskTagStrip = color(Colors::kioskDarkPanel);
    t.kioskTagText = color(Colors::white);
    t.kioskPlaceholder = QColor(Qt::transparent);
    t.kioskField = color(Colors::kioskDarkField);
    t.kioskFieldEdge = color(Colors::kioskFieldDark);
    t.kioskKeyboard = color(Colors::kioskKeyboardDark);
    t.kioskTile = color(Colors::kioskDarkBar);
    t.kioskCount = color(Colors::kioskPaleYellow);
    t.kioskChoice = color(Colors::kioskGold);
    t.kioskPicked = color(Colors::kioskPaleYellow);
    t.kioskEdge = color(0x8AFFFFFF);
    t.kioskOff = color(Colors::kioskDarkBar);
    t.kioskOnOff = color(Colors::grey);
    t.kioskCell = color(Colors::kioskDarkPanel);
    t.kioskCellEdge = color(Colors::kioskDarkPanel);
    t.band = color(0x18FFFFFF);
    t.bandStripe = color(0x14FFFFFF);
    t.notice = color(Colors::purple200);
    t.settingsTile = withOpacity(Colors::settingsTileDark, 0.8);
    t.tileIcon = color(Colors::grey400);
    t.hourEven = color(Colors::hourDarkEven);
    t.hourOdd = color(Colors::hourDarkOdd);
    t.gridLine = color(0x32FFFFFF);
    t.rowShade = color(0x0EFFFFFF);
    t.booking = color(Colors::blueGrey700);
    t.bookingEdge = color(0x78FFFFFF);
    t.dayCell = color(Colors::dayDark);
    t.dayOutside = color(Colors::dayDarkOutside);
    t.kdsCard = color(0x1FFFFFFF);
    t.kdsCardEdge = color(0x87FFFFFF);
    t.kdsMuted = color(0xB2FFFFFF);
    t.kioskShadow = QColor(Qt::transparent);
    t.kioskSheet = color(Colors::kioskDarkSheet);
    t.kioskNote = color(Colors::white);
    t.kioskConfirm = color(Colors::kioskDeepGold);
    t.kioskOption = color(Colors::kioskDarkOption);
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

void onTheme(QObject *owner, std::function<void(const ThemeColors &)> apply)
{
    if (!owner || !apply) return;
    apply(theme());
    auto *state = Get::find<GlobalStateController>();
    if (!state) return;  // no central state: the theme cannot switch
    QObject::connect(state, &GlobalStateController::isDarkChanged, owner, [apply = std::move(apply)] { apply(theme()); });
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

void setBoxStyle(QWidget *widget, Role fill, int radius, Role ink, Role edge)
{
    // A style the screen set since is the screen's to keep.
    onTheme(widget, [widget, fill, radius, ink, edge, last = QString()](const ThemeColors &t) mutable {
        if (!last.isNull() && widget->styleSheet() != last) return;
        setBoxStyle(widget, t.*fill, radius, ink ? t.*ink : QColor(), edge ? t.*edge : QColor());
        last = widget->styleSheet();
    });
}

void setInk(QWidget *widget, Role ink, int pixelSize, std::optional<QFont::Weight> weight)
{
    setInk(widget, theme().*ink, pixelSize, weight);
    // An ink the screen set since is the screen's to keep.
    onTheme(widget, [widget, ink, last = widget->palette().color(QPalette::WindowText)](const ThemeColors &t) mutable {
        if (widget->palette().color(QPalette::WindowText) != last) return;
        setInk(widget, t.*ink);
        last = t.*ink;
    });
}

namespace {
// Recolours `button` by `look` on each switch, as long as what it shows is
// still what the last switch gave it: a colour the screen set since (a chosen
// chip, a state) is the screen's to keep.
void keepUp(TouchButton *button, std::function<ButtonStyle(const ThemeColors &)> look)
{
    struct Shown {
        QColor background, label, border;
    };
    const auto shown = [button] { return Shown{button->background(), button->labelColor(), button->borderColor()}; };
    auto last = std::make_shared<Shown>();
    onTheme(button, [button, look = std::move(look), shown, last, first = true](const ThemeColors &t) mutable {
        const Shown now = shown();
        if (!first && (now.background != last->background || now.label != last->label || now.border != last->border))
            return;
        first = false;
        const ButtonStyle s = look(t);
        button->setBackground(s.background);
        button->setLabelColor(s.foreground);
        if (s.border.isValid() || s.borderWidth > 0) button->setBorder(s.border, s.borderWidth);
        *last = shown();
    });
}
}  // namespace

void paint(TouchButton *button, Role background, Role label, Role edge, qreal edgeWidth)
{
    keepUp(button, [background, label, edge, edgeWidth](const ThemeColors &t) {
        ButtonStyle s;
        s.background = t.*background;
        s.foreground = t.*label;
        s.border = edge ? t.*edge : QColor();
        s.borderWidth = edge ? edgeWidth : 0;
        return s;
    });
}

void styleButton(TouchButton *button)
{
    getButtonStyle().applyTo(button);
    keepUp(button, [](const ThemeColors &) { return getButtonStyle(); });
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

}  // namespace UiUtil
