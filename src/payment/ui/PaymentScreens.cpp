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

namespace {
// A dialog that takes its size from the navigator it opens on (a share of
// the screen): `build` is given that navigator's size.
template <DialogAsk A>
void sizedDialog(ScreenRegistry &screens, CardDialog *(*build)(const A &, RouteOptions *, const QSize &))
{
    screens.opener<A>([build](const A &ask, Navigator &nav, const DialogPlace &place) -> QCoro::Task<QVariant> {
        RouteOptions options;
        QDialog *dialog = build(ask, &options, nav.size());
        co_return co_await ScreenRegistry::showLinked(nav, dialog, std::move(options), place.link);
    });
}
}  // namespace

void registerPaymentScreens(ScreenRegistry &screens)
{
    screens.route(QStringLiteral("/PaymentFlowScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentFlowScreen::fromArguments(a); });
    screens.route(QStringLiteral("/PaymentScreen"), [](const QJsonObject &a) -> QWidget * { return PaymentScreen::fromArguments(a); });

    screens.dialog<FastCashAsk>(&PaymentButtons::build);
    sizedDialog<TenderPickerAsk>(screens, &PaymentTypeSelection::build);
    screens.dialog<PaymentRecordsAsk>(&PaymentRecordsUI::build);
    screens.dialog<SplitCountAsk>(&SplitDialog::build);
    sizedDialog<SurchargeAsk>(screens, &SurchargeDialog::build);
    sizedDialog<GratuityAsk>(screens, &GratuityDialog::build);
    screens.dialog<NumberSelectionAsk>(&NumberSelectionDialog::build);
    screens.dialog<LineMenuAsk>(&LineMenu::build);
}
