#include "terminals/PaymentUtil.h"

#include "platform/IdSource.h"
#include "terminals/VerifoneExchange.h"

#include <QObject>
#include <memory>

namespace terminals {

namespace {
// The exchange ends inside one of its own slots (a reply, a tick), where this
// coroutine resumes: it is deleted once that slot has returned.
struct DeleteLater {
    void operator()(QObject *o) const { o->deleteLater(); }
};

QCoro::Task<PaymentStatus> runExchange(VerifoneExchange::Request request)
{
    const std::unique_ptr<VerifoneExchange, DeleteLater> exchange(new VerifoneExchange(std::move(request)));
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
