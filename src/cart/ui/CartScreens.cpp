#include "cart/ui/CartScreens.h"

#include "cart/CartAsks.h"
#include "cart/ui/AskPrice.h"
#include "cart/ui/ChangePriceDialog.h"
#include "cart/ui/ChangeQuantityDialog.h"
#include "cart/ui/DiscountDialog.h"
#include "cart/ui/Note.h"
#include "cart/ui/PriceTagDialog.h"
#include "cart/ui/ProductSizeDialog.h"
#include "cart/ui/PromoPickerDialog.h"
#include "cart/ui/RemoveProductOrPromoDialog.h"
#include "cart/ui/VoidReasonDialog.h"
#include "shell/ui/ScreenRegistry.h"

void registerCartScreens(ScreenRegistry &screens)
{
    screens.dialog<AskPriceAsk>(&AskPrice::build);
    screens.dialog<SizeAsk>(&ProductSizeDialog::build);
    screens.dialog<KitchenNoteAsk>(&Note::kitchenNote);
    screens.dialog<TicketNoteAsk>(&Note::ticketNote);
    screens.dialog<PriceTagAsk>(&PriceTagDialog::build);
    screens.dialog<PromoPickerAsk>(&PromoPickerDialog::build);
    screens.dialog<RemoveProductOrPromoAsk>(&RemoveProductOrPromoDialog::build);
    screens.dialog<ChangePriceAsk>(&ChangePriceDialog::build);
    screens.dialog<ChangeQuantityAsk>(&ChangeQuantityDialog::build);
    screens.sizedDialog<DiscountAsk>(&DiscountDialog::build);
    screens.sizedDialog<VoidReasonAsk>(&VoidReasonDialog::build);
}
