#pragma once
// The theme module: the dark and light colour sets, the shared button style,
// the dark-theme tests and the device-size class. Screens take their colours
// from here only. The dark-theme flag is the central state's `isDark`, read
// each time a colour is asked for (a screen reads it when it is built).
#include "shell/AppEnums.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QFont>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <optional>

class TouchButton;
class QWidget;

namespace UiUtil {

// Fixed colours, 0xAARRGGBB.
namespace Colors {
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb black = 0xFF000000;
inline constexpr QRgb grey = 0xFF9E9E9E;
inline constexpr QRgb grey100 = 0xFFF5F5F5;
inline constexpr QRgb grey200 = 0xFFEEEEEE;
inline constexpr QRgb grey700 = 0xFF616161;
inline constexpr QRgb grey800 = 0xFF424242;
inline constexpr QRgb green = 0xFF4CAF50;
inline constexpr QRgb red = 0xFFF44336;
inline constexpr QRgb yellow = 0xFFFFEB3B;
inline constexpr QRgb darkRed = 0xFFB71C1C;
inline constexpr QRgb kioskDarkPanel = 0xFF222222;
inline constexpr QRgb darkSurface = 0xFF212121;  // dark page and dialog background
inline constexpr QRgb choiceDark = 0xFF44464B;   // two- and three-way question dialogs, dark
inline constexpr QRgb choiceLight = 0xFFF5F5F6;  // their flat buttons, light
inline constexpr QRgb lightPage = 0xFFDBD9D9;    // light page background
inline constexpr QRgb lightPrimary = 0xFFE5E5E5;
inline constexpr QRgb bottomBarDark = 0xFF4C4F55;
inline constexpr QRgb keyDark = 0xFF56585B;
inline constexpr QRgb keyClear = 0xFFD93C3C;
inline constexpr QRgb keySave = 0xFF23BB97;
}  // namespace Colors

QColor color(QRgb argb);
// `argb` with its alpha replaced by round(255 x opacity).
QColor withOpacity(QRgb argb, double opacity);

struct ThemeColors {
    bool dark = false;
    QColor primary;
    QColor primaryDark;
    QColor primaryLight;
    QColor pageBackground;
    QColor canvas;
    QColor dialogBackground;
    QColor appBar;
    QColor bottomBar;
    QColor text;  // text styles, icons, text buttons, unselected controls, indicator
    QColor outlinedBackground;
    QColor outlinedText;
    // The shared dialogs and controls.
    QColor alertDialogBackground;   // "Close" alert and Confirm/Cancel question
    QColor choiceDialogBackground;  // Save/Print question and break dialogs
    QColor cancelLabel;
    QColor closeIcon;
    QColor keyBackground;
    QColor keyLabel;
};
ThemeColors lightTheme();
ThemeColors darkTheme();
ThemeColors theme();  // the current one
QPalette palette(const ThemeColors &colors);
QFont themeFont();  // "Poppins", legible at arm's length
// The current theme's palette and font for the whole application, so windows
// and dialogs made later start in it too.
void applyToApplication();

bool isDarkTheme();  // `isDark` is true
bool isDark();       // the current value of `isDark`

// The standard grey text-button look.
struct ButtonStyle {
    QColor background;
    QColor foreground;
    QColor border;
    qreal borderWidth = 1;
    qreal radius = 5;

    ButtonStyle withBackground(const QColor &c) const;
    void applyTo(TouchButton *button) const;
};
ButtonStyle getButtonStyle();

// The colour in the dark theme, white in the light theme.
QColor getKioskStyle(const QColor &color);

// By the screen's shorter side in logical pixels: above 950 Desktop, above 600 Tablet, else Mobile.
DeviceScreenType getDeviceType(const QSizeF &screenSize);

// With "ALERT_ON_FASTCASH" on, asks the Confirm/Cancel question (text at size 25)
// and gives true only for "Confirm"; with it off, true without asking.
QCoro::Task<bool> confirmationAlertOnFastcash(QString text, QWidget *context);
// With "AlertOnSuccessfullPayments" on, plays the payment-success sound.
QCoro::Task<void> successAlert();
// Shows the operating system's touch keyboard.
void bringWindowsKeyboard();

// The PIN gate every protected action awaits: true when the action may go on
// (shell/PinGate.has the rules). `force` absent means "AUTO_LOGOUT".
QCoro::Task<bool> validateLockScreenPin(std::optional<QString> permission = std::nullopt,
    std::optional<bool> force = std::nullopt, bool signOut = false);

}  // namespace UiUtil
