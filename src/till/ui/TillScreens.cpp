#include "till/ui/TillScreens.h"

#include "shell/ui/ScreenRegistry.h"
#include "till/ui/ProductScreen.h"

void registerTillScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/ProductScreen"), [](const QJsonObject &a) -> QWidget * { return ProductScreen::fromArguments(a); });
}
