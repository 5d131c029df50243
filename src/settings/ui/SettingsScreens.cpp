#include "settings/ui/SettingsScreens.h"

#include "settings/ui/CategoryGrouping.h"
#include "settings/ui/DefaultPriceTag.h"
#include "settings/ui/DineInTableTakeAway.h"
#include "settings/ui/GeneralSetting.h"
#include "settings/ui/MultiSelectDialog.h"
#include "settings/ui/OnScreenKeyboard.h"
#include "settings/ui/OrderSettings.h"
#include "settings/ui/SearchScreen.h"
#include "settings/ui/SettingsScreen.h"
#include "settings/ui/TerminalScreen.h"
#include "settings/ui/WeightDialog.h"
#include "shell/ui/ScreenRegistry.h"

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

    screens.dialog<WeightAsk>(&WeightDialog::build);

    screens.windowSeam([] {
        // This machine has no touch keyboard of its own.
        Get::put<TouchKeyboard>(new OnScreenTouchKeyboard());
        Get::put<MultiSelectPrompt>(new MultiSelectDialogs());
    });
}
