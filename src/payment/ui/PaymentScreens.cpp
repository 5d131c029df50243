#include "payment/ui/PaymentScreens.h"

#include "payment/ui/GratuityDialog.h"
#include "payment/ui/LineMenu.h"
#include "payment/ui/NumberSelectionDialog.h"
#include "payment/ui/PaymentButtons.h"
#include "payment/ui/PaymentFlowScreen.h"
#include "payment/ui/PaymentRecordsUI.h"
#include "payment/ui/PaymentScreen.h"
#include "payment/ui/PaymentTypeSelection.h"
#include "payment/ui/SplitDialog.h"
#include "payment/ui/SurchargeDialog.h"
#include "shell/ui/ScreenRegistry.h"

void registerPaymentScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/PaymentFlowScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentFlowScreen::fromArguments(a); });
    screens.route(QStringLiteral("/PaymentScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentScreen::fromArguments(a); });

    screens.dialog<FastCashAsk>(&PaymentButtons::build);
    screens.sizedDialog<TenderPickerAsk>(&PaymentTypeSelection::build);
    screens.dialog<PaymentRecordsAsk>(&PaymentRecordsUI::build);
    screens.dialog<SplitCountAsk>(&SplitDialog::build);
    screens.sizedDialog<SurchargeAsk>(&SurchargeDialog::build);
    screens.sizedDialog<GratuityAsk>(&GratuityDialog::build);
    screens.dialog<NumberSelectionAsk>(&NumberSelectionDialog::build);
    screens.dialog<LineMenuAsk>(&LineMenu::build);
}
