#include "settings/ui/SettingsScreens.h"

#include "settings/ui/OnScreenKeyboard.h"
#include "settings/ui/TerminalScreen.h"
#include "settings/ui/WeightDialog.h"
#include "shell/ui/ScreenRegistry.h"

void registerSettingsScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/terminal"), [](const QJsonObject &arguments) -> QWidget * { return new TerminalScreen(arguments); });

    screens.dialog<WeightAsk>(&WeightDialog::build);

    // This machine has no touch keyboard of its own.
    screens.windowSeam([] { Get::put<TouchKeyboard>(new OnScreenTouchKeyboard()); });
}
