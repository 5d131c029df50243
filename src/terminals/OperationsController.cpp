#include "terminals/OperationsController.h"
#include "data/TicketStore.h"
#include "data/MenuStore.h"

#include "platform/DisplayText.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "sales/PaymentTypeObject.h"
#include "shell/AlertBox.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"
#include "terminals/RefundTender.h"
#include "terminals/TerminalTexts.h"
#include "terminals/WindcaveMessages.h"
#include "terminals/WindcavePolling.h"

#include <QDebug>
#include <QPointer>

namespace wm = WindcaveMessages;

namespace {
constexpr int kWaitSize = 24;
}  // namespace

QCoro::Task<bool> OperationsController::refundable(const TicketsObject &ticket, double amount)
{
    if (!Money::greater(amount, 0)) co_return false;
    double paid = ticket.paid;
    // The stored figure: another terminal may have refunded meanwhile.
    if (auto *db = Get::find<DatabaseController>())
        if (const std::optional<TicketsObject> stored = co_await db->tickets().getTicketById(ticket.ticketId)) paid = stored->paid;
    co_return Money::lessOrEqual(amount, paid);
}

QCoro::Task<void> OperationsController::refund(TicketsObject ticket, RefundCounts counts, std::vector<OrderModel> lines,
    QObject *context, OnDone onDone, double amount)
{
    QPointer<OperationsController> self(this);
    if (!co_await refundable(ticket, amount)) {
        Toast::show(TerminalTexts::cannotRefund, 3);
        co_return;
    }
    const std::optional<bool> sure = co_await AlertBox::confirmAlert(context, DisplayText(TerminalTexts::confirmRefund));
    if (!sure.value_or(false) || !self) co_return;

    QStringList names;
    if (auto *db = Get::find<DatabaseController>()) {
        const std::vector<PaymentTypeObject> types = co_await db->menu().getAllPaymentType();
        for (const PaymentTypeObject &type : types) names << type.name;
    }
    auto *prompt = Get::find<RefundTenderPrompt>();
    if (!prompt || !self) {
        if (!prompt) qWarning("Refund: no tender dialog on this terminal");
        co_return;
    }
    RefundTender tender(amount, names);
    const std::optional<RefundTender::Pick> pick = co_await prompt->pick(&tender);
    if (!pick || !self) co_return;

    // Cash picked among the payment types comes out of the drawer; the
    // "Cash" button leaves the drawer to staff.
    if (pick->other && (pick->tender == u"Cash" || pick->tender == u"CASH"))
        if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(false);
    if (!self) co_return;
    co_await refundConfirmed(std::move(ticket), std::move(counts), std::move(lines), pick->tender, std::move(onDone), amount);
}

QCoro::Task<void> OperationsController::refundConfirmed(TicketsObject ticket, RefundCounts counts, std::vector<OrderModel> lines,
    QString tender, OnDone onDone, double amount)
{
    QPointer<OperationsController> self(this);
    if (!co_await refundable(ticket, amount)) {
        Toast::show(TerminalTexts::cannotRefund, 3);
        co_return;
    }
    if (tender == TerminalTexts::eftpos) {
        if (Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH")) != u"WINCAVE") {
            Toast::show(TerminalTexts::refundMethodUnavailable);
            co_return;
        }
        const bool approved = co_await windcaveRefund(amount);
        if (!self) co_return;
        if (!approved) {
            Toast::show(TerminalTexts::somethingWentWrong);
            co_return;
        }
    }
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    co_await db->tickets().refundTickets(std::move(ticket), std::move(counts), std::move(lines), std::move(tender), amount);
    if (onDone) co_await onDone();
}

QCoro::Task<bool> OperationsController::windcaveRefund(double amount)
{
    const QString reference = QString::number(IdSource::nextMs());
    std::shared_ptr<DialogLink> waiting = utils::showLoadingDialog(DisplayText(TerminalTexts::refundWait, kWaitSize));
    // Neither the request nor its replies go to any log: they carry the key.
    const QByteArray request = wm::refund(WindcaveTerminal::fromSettings(QStringLiteral("1")), amount, reference);
    const WindcaveAnswer answer = co_await wm::post(request, NetworkUtil::Sending::Once);
    if (!answer.sent) {
        waiting->close();
        co_return false;
    }
    // A refund without an answer may still have reached the terminal: its
    // status tells, under the same reference.
    WindcavePolling polling(WindcavePollPolicy::refund(), waiting);
    const std::optional<Json> status = co_await polling.pollPayment(reference);
    polling.closeDialogs();
    // The same fields as a recovered sale: finished, authorised, "APPROVED".
    const bool approved = status && WindcavePolling::recoveryApproved(*status);
    if (!approved && (!answer.answered || !status))
        qWarning().noquote() << "Windcave refund" << reference << "of" << Money::text(amount)
                             << "has no outcome: check the terminal before refunding again";
    co_return approved;
}

QCoro::Task<void> OperationsRefund::refund(TicketsObject ticket, Counts selection, std::vector<OrderModel> lines,
    std::function<QCoro::Task<void>()> onDone, double amount)
{
    auto *operations = Get::find<OperationsController>();
    if (!operations) co_return;
    co_await operations->refund(std::move(ticket), std::move(selection), std::move(lines), nullptr, std::move(onDone), amount);
}
