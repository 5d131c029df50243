#include "terminals/PaymentUtil.h"

#include "platform/IdSource.h"
#include "terminals/VerifoneExchange.h"

#include <QObject>
#include <memory>

namespace terminals {

namespace {
QCoro::Task<PaymentStatus> runExchange(VerifoneExchange::Request request)
{
    auto exchange = std::make_unique<VerifoneExchange>(std::move(request));
    const PaymentStatus status = co_await exchange->run();
    co_return status;
}
}  // namespace

QCoro::Task<PaymentStatus> PaymentUtil::triggerPayment(QString cents, QString address, QString port, QString reference,
    std::optional<double> cashOut, bool cashOutOnly, bool customerFacing, bool recheck)
{
    VerifoneExchange::Request r;
    r.mode = VerifoneExchange::Mode::Sale;
    r.host = std::move(address);
    r.port = std::move(port);
    r.reference = std::move(reference);
    r.cents = std::move(cents);
    r.cashOut = cashOut;
    r.cashOutOnly = cashOutOnly;
    r.customerFacing = customerFacing;
    r.statusOnly = recheck;
    const PaymentStatus status = co_await runExchange(std::move(r));
    co_return status;
}

QCoro::Task<PaymentStatus> PaymentUtil::checkPaymentRequestStatus(QObject *context, QString address, QString port,
    QString reference)
{
    VerifoneExchange::Request r;
    r.mode = VerifoneExchange::Mode::Recheck;
    r.host = std::move(address);
    r.port = std::move(port);
    r.reference = std::move(reference);
    r.context = context;
    const PaymentStatus status = co_await runExchange(std::move(r));
    co_return status;
}

QString PaymentUtil::newReference() { return QString::number(IdSource::nextMs()).right(7); }

}  // namespace terminals
