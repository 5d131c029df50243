#include "kiosk/ui/KioskScreens.h"

#include "kiosk/CashMachineIntegationController.h"
#include "kiosk/PaymentController.h"
#include "kiosk/SelfkioskController.h"
#include "data/DatabaseController.h"
#include "kiosk/KioskTexts.h"
#include "kiosk/ui/CartWaitDialog.h"
#include "kiosk/ui/ComboDialog.h"
#include "kiosk/ui/ComboQuestionDialog.h"
#include "kiosk/ui/KioskComboDetail.h"
#include "kiosk/ui/CustomerScanningDialogKiosk.h"
#include "kiosk/ui/KioskAlert.h"
#include "kiosk/ui/KioskCart.h"
#include "kiosk/ui/KioskSavingDialog.h"
#include "kiosk/ui/KioskHome.h"
#include "kiosk/ui/AddedToOrderDialog.h"
#include "kiosk/ui/KioskProductDetail.h"
#include "kiosk/ui/PointsOfferDialog.h"
#include "kiosk/ui/SuggesionDialog.h"
#include "kiosk/ui/KioskWelcomeDialog.h"
#include "kiosk/ui/KioskSettings.h"
#include "kiosk/ui/LandingScreen.h"
#include "kiosk/ui/SelfKioskImageUpload.h"
#include "kiosk/ui/SelfKoskSettings.h"
#include "kiosk/ui/PagerDialogPopUp.h"
#include "kiosk/ui/DisclaimerDialog.h"
#include "kiosk/ui/KioskOrderAnimation.h"
#include "kiosk/ui/KioskQuestionDialog.h"
#include "kiosk/ui/OrderPlaced.h"
#include "kiosk/ui/PaymentSelection.h"
#include "shell/ui/ScreenRegistry.h"
#include "till/TillAsks.h"

void registerKioskScreens(ScreenRegistry &screens)
{
    // A full-screen page opened in the manner of a dialog.
    screens.opener<PagerAsk>([](const PagerAsk &, Navigator &nav, const DialogPlace &) {
        return nav.push(new PagerDialogPopUp());
    });

    // The till's notice of a kiosk order.
    screens.dialog<KioskAlertAsk>(&KioskAlert::build);

    // The kiosk's settings pages.
    screens.route(KioskTexts::kioskSettingsRoute, [](const QJsonObject &) -> QWidget * { return new KioskSettings(); });
    screens.route(KioskTexts::selfKioskSettingsRoute, [](const QJsonObject &) -> QWidget * { return new SelfKoskSettings(); });
    screens.route(KioskTexts::imageUploadRoute, [](const QJsonObject &) -> QWidget * { return new SelfKioskImageUpload(); });

    // The kiosk's first screen.
    screens.route(QStringLiteral("/LandingScreen"), [](const QJsonObject &) { return new LandingScreen(); });

    // The idle customer's question.
    screens.dialog<CartWaitAsk>(&CartWaitDialog::build);

    // The kiosk menu, opened by name from the landing's order-type choice.
    screens.route(QStringLiteral("/KioskHome"), [](const QJsonObject &arguments) -> QWidget * { return new KioskHome(arguments); });
    // The menu's customer code prompt, a full-screen page, and its greeting.
    screens.opener<CustomerCodeAsk>([](const CustomerCodeAsk &, Navigator &nav, const DialogPlace &) {
        return nav.push(new CustomerScanningDialogKiosk());
    });
    screens.dialog<KioskWelcomeAsk>(&KioskWelcomeDialog::build);

    // The product page, pushed over the page that asks for it, and its dialogs.
    screens.opener<KioskProductDetailAsk>([](const KioskProductDetailAsk &ask, Navigator &nav, const DialogPlace &) {
        return nav.push(new KioskProductDetail(ask));
    });
    // The same page for a product chosen in a combo's group: its quantity
    // keeps the group within its maximum; it answers the configured product.
    screens.opener<ComboSlotProductAsk>([](const ComboSlotProductAsk &ask, Navigator &nav, const DialogPlace &) {
        const KioskProductDetailAsk page{.product = ask.product,
            .isEdit = false,
            .comboSlot = KioskComboSlot{.max = ask.group.comboGroupObject.max, .chosenUnits = ask.group.total()},
            .orderType = ask.orderType,
            .customer = ask.customer,
            .onSuggestionsChosen = {}};
        return nav.push(new KioskProductDetail(page, KioskProductDetail::Answer::Product));
    });
    screens.dialog<SuggestionAsk>(&SuggesionDialog::build);
    screens.dialog<PointsOfferAsk>(&PointsOfferDialog::build);
    screens.dialog<AddedToOrderAsk>(&AddedToOrderDialog::build);

    // The combo builder, a page answering its groups; its questions; the
    // combo upgrade offered before a product's page.
    screens.opener<ComboBuilderAsk>([](const ComboBuilderAsk &ask, Navigator &nav, const DialogPlace &) {
        return nav.push(new KioskComboDetail(ask));
    });
    screens.dialog<ComboQuestionAsk>(&ComboQuestionDialog::build);
    screens.sizedDialog<ComboUpgradeAsk>(&ComboDialog::build);

    // The cart, a page over the menu, and its coupon saving.
    screens.opener<KioskCartAsk>([](const KioskCartAsk &ask, Navigator &nav, const DialogPlace &) {
        return nav.push(new KioskCart(ask));
    });
    screens.dialog<KioskSavingAsk>(&KioskSavingDialog::build);

    screens.controller(ControllerRow::of<SelfkioskController>("SelfkioskController", Get::Kind::Permanent,
        {"DatabaseController"}, [] { return new SelfkioskController(Get::find<DatabaseController>()); }));

    // The kiosk's card payment.
    screens.controller(ControllerRow::of<PaymentController>("PaymentController", Get::Kind::Permanent,
        {"SmartConnectController", "PrintController"}, [] { return new PaymentController(); }));
    screens.controller(ControllerRow::of<CashMachineIntegationController>("CashMachineIntegationController",
        Get::Kind::Permanent, {}, [] { return new CashMachineIntegationController(); }));

    // The checkout: the disclaimer, the loyalty questions, the payment choice
    // (a page answering its code), the order animation and the thank-you
    // screen, pushed over whatever is shown when the order is stored.
    screens.dialog<DisclaimerAsk>(&DisclaimerDialog::build);
    screens.dialog<KioskQuestionAsk>(&KioskQuestionDialog::build);
    screens.opener<PaymentSelectionAsk>([](const PaymentSelectionAsk &, Navigator &nav, const DialogPlace &) {
        return nav.push(new PaymentSelection());
    });
    screens.dialog<KioskOrderAnimationAsk>(&KioskOrderAnimation::build);
    screens.opener<OrderPlacedAsk>([](const OrderPlacedAsk &ask, Navigator &nav, const DialogPlace &) {
        return nav.push(new OrderPlaced(ask));
    });
}
