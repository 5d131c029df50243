#include "cart/ui/ChangeQuantityDialog.h"

#include "cart/OrderEntryDialogs.h"
#include "platform/ui/Navigator.h"

ChangeQuantityDialog::ChangeQuantityDialog()
    : ChangePriceDialog(QStringLiteral("dlg.changeQuantity"), OrderEntryTexts::enterQuantity, false)
{
}

CardDialog *ChangeQuantityDialog::build(const ChangeQuantityAsk &, RouteOptions *options)
{
    options->barrierDismissible = false;
    return new ChangeQuantityDialog();
}
