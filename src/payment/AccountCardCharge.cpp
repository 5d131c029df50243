#include "payment/AccountCardCharge.h"

#include "payment/CardTender.h"
#include "payment/PaymentProviders.h"
#include "platform/Clock.h"
#include "platform/Get.h"

QCoro::Task<AccountCardPayment::Outcome> AccountCardCharge::charge(QString processingName, double amount)
{
    if (auto *smart = Get::find<SmartConnectController>()) smart->setAmount(amount);
    CardTenderRequest request;
    request.processingName = processingName;
    request.tenderName = QStringLiteral("EFTPOS");
    // Windcave's merchant reference; the others' own references are made by the tender.
    request.ticketId = QString::number(Clock::nowMs());
    request.amount = amount;
    request.recordInFlight = false;
    request.accountSettlement = true;
    request.defaultAddress = QStringLiteral("192.168.1.200");
    CardTender tender;
    const CardTenderResult result = co_await tender.run(std::move(request));
    switch (result.outcome) {
    case CardTenderResult::Outcome::Approved: co_return Outcome::Approved;
    case CardTenderResult::Outcome::NeedsSettings: co_return Outcome::NeedsSettings;
    default: co_return Outcome::Declined;
    }
}
