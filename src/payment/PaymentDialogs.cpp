#include "payment/PaymentDialogs.h"

#include "shell/DialogHost.h"

namespace PaymentDialogs {
namespace {
std::optional<QString> textAnswer(const QVariant &answer)
{
    if (answer.typeId() != QMetaType::QString) return std::nullopt;
    return answer.toString();
}

DialogRequest requestFor(DialogKind kind, QObject *context)
{
    DialogRequest request;
    request.kind = kind;
    request.context = context;
    return request;
}

QCoro::Task<std::optional<QString>> textFrom(DialogRequest request)
{
    const QVariant answer = co_await DialogHost::current().show(std::move(request));
    co_return textAnswer(answer);
}
}  // namespace

QCoro::Task<std::optional<QString>> fastCash(QString initialAmount, QObject *context)
{
    DialogRequest request = requestFor(DialogKind::FastCash, context);
    request.arguments.insert(QStringLiteral("initialAmount"), initialAmount);
    return textFrom(std::move(request));
}

QCoro::Task<std::optional<QString>> tenderPicker(QStringList paymentTypes, QObject *context)
{
    DialogRequest request = requestFor(DialogKind::TenderPicker, context);
    request.arguments.insert(QStringLiteral("paymentTypes"), paymentTypes);
    return textFrom(std::move(request));
}

QCoro::Task<void> paymentRecords(QList<PaymentRecordObject> records, QObject *context)
{
    DialogRequest request = requestFor(DialogKind::PaymentRecords, context);
    request.arguments.insert(QStringLiteral("records"), recordsArgument(records));
    co_await DialogHost::current().show(std::move(request));
}

QCoro::Task<std::optional<QString>> splitCount(QObject *context)
{
    return textFrom(requestFor(DialogKind::SplitCount, context));
}

QCoro::Task<std::optional<int>> numberSelection(QObject *context)
{
    const QVariant answer = co_await DialogHost::current().show(requestFor(DialogKind::NumberSelection, context));
    if (answer.typeId() != QMetaType::Int) co_return std::nullopt;
    co_return answer.toInt();
}

QVariantList recordsArgument(const QList<PaymentRecordObject> &records)
{
    QVariantList list;
    for (const PaymentRecordObject &r : records) {
        QVariantMap entry{{QStringLiteral("name"), r.name}, {QStringLiteral("amount"), r.amount}};
        if (r.date) entry.insert(QStringLiteral("date"), *r.date);
        list << entry;
    }
    return list;
}

QList<PaymentRecordObject> recordsFromArgument(const QVariant &argument)
{
    QList<PaymentRecordObject> records;
    for (const QVariant &item : argument.toList()) {
        const QVariantMap entry = item.toMap();
        PaymentRecordObject r;
        r.name = entry.value(QStringLiteral("name")).toString();
        r.amount = entry.value(QStringLiteral("amount")).toDouble();
        if (entry.contains(QStringLiteral("date"))) r.date = entry.value(QStringLiteral("date")).toLongLong();
        records << r;
    }
    return records;
}
}  // namespace PaymentDialogs
