#include "settings/ui/SettingsScreens.h"

#include "platform/Get.h"
#include "platform/WindowsOSK.h"
#include "settings/ui/AddOnnFeatures.h"
#include "settings/ui/AdminTools.h"
#include "settings/ui/AdminToolsDialogs.h"
#include "settings/ui/CategoryGrouping.h"
#include "settings/ui/DefaultPriceTag.h"
#include "settings/ui/Diaganosis.h"
#include "settings/ui/DineInTableTakeAway.h"
#include "settings/ui/GeneralSetting.h"
#include "settings/ui/ImageUploadingScreen.h"
#include "settings/ui/MultiSelectDialog.h"
#include "settings/ui/OnScreenKeyboard.h"
#include "settings/ui/OrderSettings.h"
#include "settings/ui/RestartDialog.h"
#include "settings/ui/ScaleWidget.h"
#include "settings/ui/ScreenConfigure.h"
#include "settings/ui/SearchScreen.h"
#include "settings/ui/SettingsScreen.h"
#include "settings/ui/TerminalScreen.h"
#include "settings/ui/TerminalScreenOptions.h"
#include "settings/ui/WeightDialog.h"
#include "shell/ui/ScreenRegistry.h"

namespace {
// The system's own touch keyboard on Windows.
class WindowsTouchKeyboard final : public TouchKeyboard {
public:
    void show() override { m_osk.show(); }
    void close() override { m_osk.close(); }

private:
    WindowsOSK m_osk;
};
}  // namespace

void registerSettingsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/terminal"), [](const QJsonObject &arguments) -> QWidget * { return new TerminalScreen(arguments); });
    screens.route(QStringLiteral("/settings"), [](const QJsonObject &) -> QWidget * { return new SettingsScreen(); });
    screens.route(QStringLiteral("/SearchScreen"), [](const QJsonObject &) -> QWidget * { return new SearchScreen(); });
    screens.route(QStringLiteral("/GeneralSetting"), [](const QJsonObject &) -> QWidget * { return new GeneralSetting(); });
    screens.route(QStringLiteral("/OrderSettings"), [](const QJsonObject &) -> QWidget * { return new OrderSettings(); });
    screens.route(QStringLiteral("/CategoryGrouping"), [](const QJsonObject &) -> QWidget * { return new CategoryGrouping(); });
    screens.route(QStringLiteral("/DefaultPriceTag"), [](const QJsonObject &) -> QWidget * { return new DefaultPriceTag(); });
    screens.route(QStringLiteral("/DineInTableTakeAway"), [](const QJsonObject &) -> QWidget * { return new DineInTableTakeAway(); });
    screens.route(QStringLiteral("/TerminalScreenOptions"), [](const QJsonObject &) -> QWidget * { return new TerminalScreenOptions(); });
    screens.route(QStringLiteral("/ScreenConfigure"), [](const QJsonObject &) -> QWidget * { return new ScreenConfigure(); });
    screens.route(QStringLiteral("/AddOnnFeatures"), [](const QJsonObject &) -> QWidget * { return new AddOnnFeatures(); });
    screens.route(QStringLiteral("/ImageUploadingScreen"), [](const QJsonObject &arguments) -> QWidget * {
        return new ImageUploadingScreen(arguments.value(QStringLiteral("code")).toString());
    });
    // Opened from Admin Tools' "Scale weight".
    screens.route(QStringLiteral("/ScaleWidget"), [](const QJsonObject &) -> QWidget * { return new ScaleWidget(); });
    // Pushed by the admin-code dialog over itself.
    screens.route(QStringLiteral("/AdminTools"), [](const QJsonObject &) -> QWidget * { return new AdminTools(); });
    screens.route(QStringLiteral("/Diaganosis"), [](const QJsonObject &) -> QWidget * { return new Diaganosis(); });

    screens.dialog<WeightAsk>(&WeightDialog::build);
    screens.dialog<RestartAsk>(&RestartDialog::build);
    screens.dialog<WipeAsk>(&AdminToolsDialogs::buildWipe);
    screens.dialog<KitchenClearAsk>(&AdminToolsDialogs::buildKitchenClear);

    screens.windowSeam([] {
        if (Win32Windows::user32()) Get::put<TouchKeyboard>(new WindowsTouchKeyboard());
        // This machine has no touch keyboard of its own.
        else Get::put<TouchKeyboard>(new OnScreenTouchKeyboard());
        Get::put<DeviceTools>(new RestartDialogTools());
        Get::put<MultiSelectPrompt>(new MultiSelectDialogs());
        Get::put<TerminalSelectionPrompt>(new TerminalSelectionDialogs());
    });
}
