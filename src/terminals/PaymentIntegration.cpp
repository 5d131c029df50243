#include "terminals/PaymentIntegration.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "sales/TicketsObject.h"
#include "payment/CardTender.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/UtilDialogAsks.h"
#include "shell/dialogs.h"
#include "terminals/PaymentLog.h"
#include "terminals/PaymentWaitingView.h"
#include "terminals/TerminalTexts.h"
#include "terminals/WindcaveMessages.h"
#include "terminals/WindcavePolling.h"

#include <QDebug>

namespace wm = WindcaveMessages;

namespace terminals {

std::unique_ptr<::PaymentIntegration> PaymentIntegration::fresh() const { return std::make_unique<PaymentIntegration>(); }

std::shared_ptr<DialogLink> PaymentIntegration::openWaitingDialog(bool customerFacing)
{
    auto link = std::make_shared<DialogLink>();
    const QString place = QStringLiteral("Windcave waiting dialog");
    auto *view = Get::find<PaymentWaitingView>();
    if (customerFacing && view) {
        const CustomLoadingAsk ask{.content = view->customerFacingContent()};
        spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, link)), place);
        return link;
    }
    LoadingDialogAsk ask;
    if (customerFacing)
        ask.loadingText = DisplayText(TerminalTexts::customerFacingWait, 25, QColor(Qt::white), true);
    else
        ask.loadingText = DisplayText(TerminalTexts::staffWait, 24);
    spawn(DialogHost::current().ask(ask, DialogPlace(nullptr, link)), place);
    return link;
}

QCoro::Task<std::optional<PaymentReturn>> PaymentIntegration::paymentIntegration(QString ticketId, bool customerFacing,
    std::optional<double> cashOut, QString transactionReference, double amount, bool recheck)
{
    m_waiting = openWaitingDialog(customerFacing);
    const WindcaveTerminal terminal = WindcaveTerminal::fromSettings(QStringLiteral("0"));
    if (!recheck) {
        const QByteArray purchase = wm::purchase(terminal, amount, cashOut, transactionReference, ticketId);
        PaymentLog::write(QString::fromUtf8(purchase));
        const WindcaveAnswer answer = co_await wm::post(purchase, NetworkUtil::Sending::Once);
        if (!answer.sent) {
            // Nothing left the terminal: not approved, and nothing to ask about later.
            m_waiting->close();
            spawn(utils::alertAlert(answer.error), QStringLiteral("Windcave not set up"));
            co_return PaymentReturn{false, amount};
        }
        // A purchase without an answer may still have reached the service:
        // its status tells, under the same reference.
        if (answer.answered) PaymentLog::write(QString::fromUtf8(answer.body));
        else qWarning().noquote() << "Windcave: the purchase got no answer, asking its status:" << answer.error;
    }

    m_lastStatus = co_await pollPayment(ticketId, transactionReference, customerFacing);
    m_waiting->close();
    if (!m_lastStatus) {
        if (Config::flavor() == Flavor::KOVRA_DEV) co_return PaymentReturn{true, amount + 0.02};
        co_return std::nullopt;
    }
    const Json &status = *m_lastStatus;
    if (!WindcavePolling::saleApproved(status, recheck)) co_return PaymentReturn{false, amount};

    co_await paymentsounds::successAlert();
    double value = amount;
    if (Pref::getPrefBool(QStringLiteral("SURCHARGE_ENABLE"))) {
        if (const std::optional<QString> amtS = wm::field(status, QStringLiteral("Scr.Result.AmtS"))) {
            bool ok = false;
            double cents = amtS->trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(cents)) cents = 0;
            co_await takeOverSurcharge(ticketId, cents);
            value = amount + cents / 100;
        }
    }
    co_return PaymentReturn{true, value};
}

QCoro::Task<std::optional<Json>> PaymentIntegration::pollPayment(QString ticketId, QString transactionReference,
    bool customerFacing)
{
    Q_UNUSED(ticketId)  // the ticket is read where its surcharge is taken over
    WindcavePolling polling(WindcavePollPolicy::sale(), m_waiting);
    co_return co_await polling.pollPayment(std::move(transactionReference), customerFacing);
}

QCoro::Task<void> PaymentIntegration::buttonResponse(QString name, QString label, QString transactionReference)
{
    WindcavePolling polling(WindcavePollPolicy::sale());
    co_await polling.buttonResponse(std::move(name), std::move(label), std::move(transactionReference));
}

QCoro::Task<void> PaymentIntegration::takeOverSurcharge(QString ticketId, double cents)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const std::optional<TicketsObject> ticket = co_await db->tickets().getTicketById(ticketId);
    if (!ticket) {
        qWarning().noquote() << "Windcave: no ticket" << ticketId << "to take the terminal surcharge over";
        co_return;
    }
    const std::optional<double> percent = WindcavePolling::surchargePercent(cents, ticket->surcharge, ticket->subtotal);
    if (!percent) {
        qWarning().noquote() << "Windcave: ticket" << ticketId << "has no subtotal: its surcharge is left as it is";
        co_return;
    }
    const std::optional<QString> reason = ticket->discountReason.value_or(QString());
    co_await db->tickets().updateTicketParams(reason, ticketId, ticket->discount, ticket->gratuity, *percent);
}

}  // namespace terminals
