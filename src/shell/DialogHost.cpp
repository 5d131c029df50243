#include "shell/DialogHost.h"

#include "platform/Get.h"

#include <QDebug>

namespace {
class NoDialogHost : public DialogHost {
public:
    QCoro::Task<QVariant> show(DialogRequest request) override
    {
        qWarning().noquote() << "No dialog host to show" << dialogKindName(request.kind) << "on:" << request.message.text;
        co_return QVariant();
    }
    QCoro::Task<std::any> open(DialogAsking asking) override
    {
        qWarning().noquote() << "No dialog host to show" << asking.name << "on:" << asking.message;
        if (asking.discard) asking.discard();
        co_return std::any();
    }
};
}  // namespace

QCoro::Task<std::any> DialogHost::open(DialogAsking asking)
{
    qWarning().noquote() << "This dialog host does not show" << asking.name << "on:" << asking.message;
    if (asking.discard) asking.discard();
    co_return std::any();
}

DialogHost &DialogHost::current()
{
    if (auto *host = Get::find<DialogHost>()) return *host;
    static NoDialogHost none;
    return none;
}

QString dialogKindName(DialogKind kind)
{
    switch (kind) {
    case DialogKind::AskPrice: return QStringLiteral("AskPrice");
    case DialogKind::Weight: return QStringLiteral("WeightDialog");
    case DialogKind::Size: return QStringLiteral("ProductSizeDialog");
    case DialogKind::KitchenNote: return QStringLiteral("Note");
    case DialogKind::PriceTag: return QStringLiteral("PriceTagDialog");
    case DialogKind::PrintFailed: return QStringLiteral("PrinterDialog");
    case DialogKind::PromoPicker: return QStringLiteral("PromoPicker");
    case DialogKind::RemoveProductOrPromo: return QStringLiteral("RemoveProductOrPromo");
    case DialogKind::TicketNote: return QStringLiteral("TicketNote");
    case DialogKind::Pager: return QStringLiteral("PagerDialogPopUp");
    case DialogKind::SelectTicket: return QStringLiteral("SelectTicket");
    case DialogKind::ChangePrice: return QStringLiteral("ChangePriceDialog");
    case DialogKind::ChangeQuantity: return QStringLiteral("ChangeQuantityDialog");
    case DialogKind::Discount: return QStringLiteral("DiscountDialog");
    case DialogKind::VoidReason: return QStringLiteral("VoidReasonDialog");
    case DialogKind::ProductSearch: return QStringLiteral("ProductSearch");
    case DialogKind::SearchProduct: return QStringLiteral("SearchProduct");
    case DialogKind::PrintAlert: return QStringLiteral("printAlert");
    case DialogKind::FastCash: return QStringLiteral("PaymentButtons");
    case DialogKind::PayItNowQr: return QStringLiteral("payItNowQr");
    case DialogKind::TenderPicker: return QStringLiteral("PaymentTypeSelection");
    case DialogKind::PaymentRecords: return QStringLiteral("PaymentRecordsUI");
    case DialogKind::SplitCount: return QStringLiteral("SplitDialog");
    case DialogKind::Surcharge: return QStringLiteral("SurchargeDialog");
    case DialogKind::Gratuity: return QStringLiteral("GratuityDialog");
    case DialogKind::NumberSelection: return QStringLiteral("NumberSelectionDialog");
    case DialogKind::WindcaveProgress: return QStringLiteral("WindcaveProgress");
    case DialogKind::LineMenu: return QStringLiteral("selectMoreOptions");
    case DialogKind::Voucher: return QStringLiteral("VoucherDialog");
    }
    return QString();
}
