#include "shell/DialogHost.h"

#include "platform/Get.h"

#include <QDebug>

namespace {
class NoDialogHost : public DialogHost {
public:
    QCoro::Task<QVariant> show(DialogRequest request) override
    {
        qWarning().noquote() << "No dialog host to show" << dialogKindName(request.kind) << "on:" << request.message.text;
        if (request.content) request.content->deleteLater();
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
    case DialogKind::Toast: return QStringLiteral("Toast");
    case DialogKind::AlertAlert: return QStringLiteral("alertAlert");
    case DialogKind::ValidateClick: return QStringLiteral("validateClick");
    case DialogKind::ErrorAlert: return QStringLiteral("errorAlert");
    case DialogKind::LoadingDialog: return QStringLiteral("showLoadingDialog");
    case DialogKind::CustomLoading: return QStringLiteral("showCustomLoadingWidget");
    case DialogKind::ShowAlert: return QStringLiteral("showAlert");
    case DialogKind::Notify: return QStringLiteral("notify");
    case DialogKind::ConfirmAlert: return QStringLiteral("confirmAlert");
    case DialogKind::ConfirmAlertThree: return QStringLiteral("confirmAlertThree");
    case DialogKind::LoadingAlert: return QStringLiteral("loadingAlert");
    case DialogKind::PaymentAlert: return QStringLiteral("paymentAlert");
    case DialogKind::PaymentAlertWithoutConfirm: return QStringLiteral("paymentAlertWithoutConfirm");
    case DialogKind::BreakAlert: return QStringLiteral("breakAlert");
    case DialogKind::BreakOptions: return QStringLiteral("breakOptions");
    case DialogKind::BreakEndAlert: return QStringLiteral("breakEndAlert");
    case DialogKind::QueryLastPrintStatus: return QStringLiteral("queryLastPrintStatus");
    case DialogKind::Message: return QStringLiteral("message");
    case DialogKind::Choice: return QStringLiteral("choice");
    case DialogKind::SnackBar: return QStringLiteral("SnackBar");
    }
    return QString();
}
