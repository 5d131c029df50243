#include "payment/PaymentDialogs.h"

#include "payment/PaymentAsks.h"
#include "shell/DialogHost.h"

namespace PaymentDialogs {

QCoro::Task<std::optional<QString>> fastCash(QString initialAmount, QObject *context)
{
    const FastCashAsk ask{.initialAmount = std::move(initialAmount)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> tenderPicker(QStringList paymentTypes, QObject *context)
{
    const TenderPickerAsk ask{.paymentTypes = std::move(paymentTypes)};
    co_return co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<void> paymentRecords(QList<PaymentRecordObject> records, QObject *context)
{
    const PaymentRecordsAsk ask{.records = std::move(records)};
    co_await DialogHost::current().ask(ask, DialogPlace(context));
}

QCoro::Task<std::optional<QString>> splitCount(QObject *context)
{
    co_return co_await DialogHost::current().ask(SplitCountAsk(), DialogPlace(context));
}

QCoro::Task<std::optional<int>> numberSelection(QObject *context)
{
    co_return co_await DialogHost::current().ask(NumberSelectionAsk(), DialogPlace(context));
}

}  // namespace PaymentDialogs
