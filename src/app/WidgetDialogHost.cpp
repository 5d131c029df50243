#include "app/WidgetDialogHost.h"

#include "app/AppScreens.h"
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
#include "customers/ui/VoucherDialog.h"
#include "kiosk/ui/PagerDialogPopUp.h"
#include "payment/ui/GratuityDialog.h"
#include "payment/ui/LineMenu.h"
#include "payment/ui/NumberSelectionDialog.h"
#include "payment/ui/PaymentButtons.h"
#include "payment/ui/PaymentRecordsUI.h"
#include "payment/ui/PaymentTypeSelection.h"
#include "payment/ui/SplitDialog.h"
#include "payment/ui/SurchargeDialog.h"
#include "platform/ui/CardDialog.h"
#include "platform/ui/Navigator.h"
#include "print/ui/PrintAlertDialog.h"
#include "print/ui/PrintFailedDialog.h"
#include "settings/ui/WeightDialog.h"
#include "shell/DialogLink.h"
#include "shell/ui/ScreenRegistry.h"
#include "tables/ui/SelectTicket.h"
#include "terminals/ui/PinDialog.h"
#include "terminals/ui/WindcaveProgressDialog.h"
#include "till/ui/ProductSearch.h"
#include "till/ui/SearchProduct.h"

#include <QDebug>

namespace {
// Closes `dialog` with `answer` if it is still on its navigator.
void answer(QDialog *dialog, const QVariant &value)
{
    Navigator::close(dialog, value);
}

// The dialog for a request, and how the navigator shows it.
CardDialog *build(const DialogRequest &r, RouteOptions *options)
{
    options->barrierDismissible = false;
    CardDialog *dialog = nullptr;
    switch (r.kind) {
    // The cart's order-entry dialogs.
    case DialogKind::AskPrice:
        dialog = AskPrice::build(r, options);
        break;
    case DialogKind::Weight:
        dialog = WeightDialog::build(r, options);
        break;
    case DialogKind::Size:
        dialog = ProductSizeDialog::build(r, options);
        break;
    case DialogKind::KitchenNote:
    case DialogKind::TicketNote:
        dialog = Note::build(r, options);
        break;
    case DialogKind::PriceTag:
        dialog = PriceTagDialog::build(r, options);
        break;
    case DialogKind::PromoPicker:
        dialog = PromoPickerDialog::build(r, options);
        break;
    case DialogKind::RemoveProductOrPromo:
        dialog = RemoveProductOrPromoDialog::build(r, options);
        break;
    // Not dialogs: show() puts them on the navigator.
    case DialogKind::Pager:
        break;
    case DialogKind::PrintFailed:
        dialog = PrintFailedDialog::build(r, options);
        break;
    case DialogKind::SelectTicket:
        dialog = SelectTicket::build(r, options);
        break;
    case DialogKind::ChangePrice:
        dialog = ChangePriceDialog::build(r, options);
        break;
    case DialogKind::ChangeQuantity:
        dialog = ChangeQuantityDialog::build(r, options);
        break;
    case DialogKind::Discount:
        dialog = DiscountDialog::build(r, options);
        break;
    case DialogKind::VoidReason:
        dialog = VoidReasonDialog::build(r, options);
        break;
    case DialogKind::ProductSearch:
        dialog = ProductSearch::build(r, options);
        break;
    case DialogKind::SearchProduct:
        dialog = SearchProduct::build(r, options);
        break;
    case DialogKind::PrintAlert:
        dialog = PrintAlertDialog::build(r, options);
        break;
    case DialogKind::FastCash:
        dialog = PaymentButtons::build(r, options);
        break;
    case DialogKind::PayItNowQr:
        dialog = PinDialog::build(r, options);
        break;
    case DialogKind::TenderPicker:
        dialog = PaymentTypeSelection::build(r, options);
        break;
    case DialogKind::PaymentRecords:
        dialog = PaymentRecordsUI::build(r, options);
        break;
    case DialogKind::SplitCount:
        dialog = SplitDialog::build(r, options);
        break;
    case DialogKind::Surcharge:
        dialog = SurchargeDialog::build(r, options);
        break;
    case DialogKind::Gratuity:
        dialog = GratuityDialog::build(r, options);
        break;
    case DialogKind::NumberSelection:
        dialog = NumberSelectionDialog::build(r, options);
        break;
    case DialogKind::WindcaveProgress:
        dialog = WindcaveProgressDialog::build(r, options);
        break;
    case DialogKind::LineMenu:
        dialog = LineMenu::build(r, options);
        break;
    case DialogKind::Voucher:
        dialog = VoucherDialog::build(r, options);
        break;
    }
    return dialog;
}
}  // namespace

WidgetDialogHost::WidgetDialogHost(const ScreenRegistry *screens) : m_screens(screens ? *screens : appScreens()) {}

QCoro::Task<std::any> WidgetDialogHost::open(DialogAsking asking)
{
    auto *context = qobject_cast<QWidget *>(asking.place.context.data());
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    const auto drop = [&asking] {
        if (asking.discard) asking.discard();
    };
    if (!nav) {
        qWarning().noquote() << "No window to show the dialog" << asking.name << "on:" << asking.message;
        drop();
        co_return std::any();
    }
    if (asking.place.link && asking.place.link->isCloseRequested()) {
        drop();
        co_return std::any();
    }
    const ScreenRegistry::Opener *opener = m_screens.openerFor(asking.type);
    if (!opener) {
        qWarning().noquote() << "No dialog drawn for" << asking.name;
        drop();
        co_return std::any();
    }
    co_return co_await (*opener)(asking, *nav);
}

QCoro::Task<QVariant> WidgetDialogHost::show(DialogRequest request)
{
    auto *context = qobject_cast<QWidget *>(request.context.data());
    Navigator *nav = context ? Navigator::of(context) : Navigator::root();
    if (!nav) {
        qWarning().noquote() << "No window to show the dialog" << dialogKindName(request.kind) << "on:" << request.message.text;
        co_return QVariant();
    }
    const std::shared_ptr<DialogLink> link = request.link;
    if (link && link->isCloseRequested()) co_return QVariant();
    if (request.kind == DialogKind::Pager) {
        // A full-screen page opened in the manner of a dialog.
        co_return co_await nav->push(new PagerDialogPopUp());
    }
    RouteOptions options;
    CardDialog *dialog = build(request, &options);
    if (!dialog) {
        qWarning().noquote() << "No dialog drawn for" << dialogKindName(request.kind);
        co_return QVariant();
    }
    if (!link) co_return co_await nav->showDialog(dialog, options);
    // Only this dialog leaves the stack, wherever it stands in it.
    QObject::connect(link.get(), &DialogLink::closeRequested, dialog, [dialog] { answer(dialog, QVariant()); });
    link->setOpen(true);
    const QVariant result = co_await nav->showDialog(dialog, options);
    link->setOpen(false);
    co_return result;
}
