#include "state/UiUtilEmail.h"

#include "data/DatabaseController.h"
#include "platform/Get.h"
#include "sales/OrderModel.h"
#include "sales/PaymentRecordObject.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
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
    const std::vector<OrderModel> lines = db->getTickets(ticket.ticketId);
    ticket.orders = QList<OrderModel>(lines.begin(), lines.end());
    Json map = ticket.toJsonN();
    QPointer<DatabaseController> alive(db);
    const std::vector<PaymentRecordObject> records = co_await db->getPaymentRecordByTicket(ticket.ticketId);
    if (!alive) co_return;
    Json payments = Json::array();
    for (const PaymentRecordObject &r : records) payments.push_back(r.toJson());
    map["payment_records"] = std::move(payments);
    const std::optional<CustomerObject> customer = db->getCustomerByIdSync(ticket.customerId);
    if (!customer) {
        // The customer-details form that asks for a name and an address is not
        // on this terminal yet; callers offer the e-mail only with a stored customer.
        qInfo("sendEmail: ticket %s has no stored customer; nothing sent", qPrintable(ticket.ticketId));
        co_return;
    }
    map["customer_email"] = customer->email.toStdString();
    map["customer_name"] = customer->name.toStdString();
    map["customer_adddress"] = customerAddress(*customer).toStdString();
    // Closed by its own handle: whatever opened over it meanwhile stays.
    const std::shared_ptr<DialogLink> spinner = utils::showLoadingDialog();
    Json body = Json{{"data", std::move(map)}};
    const auto answer = co_await sync->shareTicketsToEmail(std::move(body));
    if (!answer) qInfo("sendEmail: %s", qPrintable(answer.error().message));
    spinner->close();
}

}  // namespace UiUtil
