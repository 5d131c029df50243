#include "shell/ui/UiUtil.h"

#include "platform/Get.h"
#include "platform/ui/DisplayText.h"
#include "platform/ui/TouchButton.h"
#include "shell/AlertBox.h"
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
#include <cmath>

namespace UiUtil {

QColor color(QRgb argb) { return QColor::fromRgba(argb); }

QColor withOpacity(QRgb argb, double opacity)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlpha(static_cast<int>(std::lround(255.0 * opacity)));
    return c;
}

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
    return t;
}

ThemeColors theme() { return isDarkTheme() ? darkTheme() : lightTheme(); }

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
    const bool dark = isDarkTheme();
    ButtonStyle s;
    s.background = color(dark ? Colors::grey800 : Colors::grey100);
    s.foreground = theme().text;
    s.border = color(Colors::grey);
    s.borderWidth = 1;
    s.radius = 5;
    return s;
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

QCoro::Task<bool> validateLockScreenPin(std::optional<QString> permission, std::optional<bool> force, bool signOut)
{
    co_return co_await PinGate::validate(std::move(permission), force, signOut);
}

}  // namespace UiUtil
