#include "payment/ui/PaymentScreens.h"

#include "payment/ui/PaymentFlowScreen.h"
#include "payment/ui/PaymentScreen.h"
#include "shell/ui/ScreenRegistry.h"

void registerPaymentScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/PaymentFlowScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentFlowScreen::fromArguments(a); });
    screens.route(QStringLiteral("/PaymentScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentScreen::fromArguments(a); });
}
