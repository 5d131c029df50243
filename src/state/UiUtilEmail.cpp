#include "state/UiUtilEmail.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "platform/Get.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/BackOfficeCalls.h"
#include "sync/SyncController.h"

#include <QPointer>

namespace UiUtil {

QString customerAddress(const CustomerObject &customer)
{
    QStringList parts;
    for (const auto &part : {customer.addressLine1, customer.addressLine2, customer.zipCode})
        if (part && !part->trimmed().isEmpty()) parts << part->trimmed();
    return parts.join(QStringLiteral(", "));
}

QCoro::Task<void> sendEmail(TicketsObject ticket)
{
    auto *db = Get::find<DatabaseController>();
    auto *sync = Get::find<SyncController>();
    if (!db || !sync) co_return;
    const std::vector<OrderModel> lines = db->tickets().getTickets(ticket.ticketId);
    ticket.orders = QList<OrderModel>(lines.begin(), lines.end());
    Json map = ticket.toJsonN();
    QPointer<DatabaseController> alive(db);
    const std::vector<PaymentRecordObject> records = co_await db->tickets().getPaymentRecordByTicket(ticket.ticketId);
    if (!alive) co_return;
    Json payments = Json::array();
    for (const PaymentRecordObject &r : records) payments.push_back(r.toJson());
    map["payment_records"] = std::move(payments);
    const std::optional<CustomerObject> customer = db->people().getCustomerByIdSync(ticket.customerId);
    if (customer) {
        map["customer_email"] = customer->email.toStdString();
        map["customer_name"] = customer->name.toStdString();
        map["customer_adddress"] = customerAddress(*customer).toStdString();
    } else {
        const CustomerDataFetchAsk ask;
        const std::optional<CustomerDetails> details = co_await DialogHost::current().ask(ask);
        if (!alive || !details) co_return;
        map["customer_email"] = details->email.toStdString();
        map["customer_name"] = details->name.toStdString();
        map["customer_adddress"] = "";
        // The dialog was open a while: take the sync service as it is now.
        sync = Get::find<SyncController>();
        if (!sync) co_return;
    }
    // Closed by its own handle: whatever opened over it meanwhile stays.
    const std::shared_ptr<DialogLink> spinner = utils::showLoadingDialog();
    Json body = Json{{"data", std::move(map)}};
    const auto answer = co_await sync->backOffice().shareTicketsToEmail(std::move(body));
    if (!answer) qInfo("sendEmail: %s", qPrintable(answer.error().message));
    spinner->close();
}

}  // namespace UiUtil
