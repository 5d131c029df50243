// The till's own tender: cash, or the card terminal "PAYMENT_TYPE" names,
// through CardTender (the in-flight record and its booking check); then the
// payment stored, the prints, the drawer and the way out of the till.
#include "till/ProductScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/CardTender.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "print/DrawerHelpers.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/TypedNumber.h"
#include "shell/dialogs.h"
#include "till/CartPanelModel.h"
#include "till/TillTexts.h"

#include <QDebug>
#include <algorithm>

namespace tp = TillPayTexts;
namespace ts = TillPaySettings;
namespace pt = paymenttexts;

namespace {
bool isCardKind(const QString &kind)
{
    return kind == u"smartConnect" || kind == u"WINCAVE" || kind == u"EFTPOS";
}

QCoro::Task<void> printAlert(DisplayText content, std::optional<TicketsObject> ticket, DisplayText title,
    std::function<void()> click = {})
{
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    (void)co_await print->printAlert(std::move(content), std::nullopt, std::move(ticket), std::move(title), std::move(click));
}

// The receipt of a ticket the till may have left meanwhile.
std::function<void()> receiptPrint(TicketsObject ticket)
{
    return [ticket] {
        if (auto *print = Get::find<PrintService>())
            ::spawn(print->printToPrinter(ticket, std::nullopt), QStringLiteral("ProductScreenState.receipt"));
    };
}
}  // namespace

QCoro::Task<void> ProductScreenState::paymentUpdate(QString tenderName, std::optional<double> amount, bool recheck,
    std::optional<QString> ref)
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    co_await tender(std::move(tenderName), amount, recheck, std::move(ref));
}

QCoro::Task<void> ProductScreenState::errorAlert() { co_await paymentsounds::errorAlert(); }

QCoro::Task<void> ProductScreenState::tender(QString tenderName, std::optional<double> amount, bool recheck,
    std::optional<QString> ref)
{
    const auto live = alive();
    if (!m_cart->ticket || !m_cart->ticketId) co_return;
    const QString ticketId = *m_cart->ticketId;
    const QString kind = tenderName == tp::eftpos ? Pref::getPref(ts::paymentType, QStringLiteral("CASH")) : tenderName;
    const bool card = isCardKind(kind);

    // Decided in cents: a third decimal of a surcharge never leaves a ticket
    // open for "-0.00".
    const qint64 dueCents = Money::toCents(CartPanelModel::amountDue(*m_cart));
    qint64 chargeCents = amount ? Money::toCents(*amount) : dueCents;
    qint64 balanceCents = chargeCents - dueCents;
    if (balanceCents > 0) {
        chargeCents -= balanceCents;  // never more than is due
        if (card) balanceCents = 0;   // cash keeps it as the change
    }
    double charge = Money::fromCents(chargeCents);
    if (auto *smart = Get::find<SmartConnectController>()) smart->setAmount(charge);

    const bool terminal = card && !(kind == u"EFTPOS" && !Pref::getPrefBool(ts::eftposEnable, true));
    if (terminal) {
        CardTenderRequest request;
        request.processingName = kind;
        request.tenderName = tenderName;
        request.ticketId = ticketId;
        request.amount = charge;
        // Windcave's record counts what this screen took, the others the ticket's paid.
        request.paidBefore = kind == u"WINCAVE" ? paidAmount : m_cart->ticket->paid;
        request.balance = Money::fromCents(balanceCents);
        request.recheck = recheck;
        if (kind == u"WINCAVE") request.recheckReference = ref;
        CardTender cardTender;
        const CardTenderResult result = co_await cardTender.run(std::move(request));
        if (!live) co_return;
        if (result.outcome == CardTenderResult::Outcome::NeedsSettings) {
            emit leave(PaymentNavigation{PaymentNavigation::Kind::PaymentSettings});
            co_return;
        }
        if (result.outcome != CardTenderResult::Outcome::Approved) co_return;
        // What the terminal took decides full or part (it may take less).
        charge = Money::round2(result.amount);
        balanceCents = std::min<qint64>(Money::toCents(charge) - dueCents, 0);
    }
    paidAmount += charge;
    co_await completePayment(std::move(tenderName), kind, charge, balanceCents, terminal);
}

QCoro::Task<void> ProductScreenState::completePayment(QString tenderName, QString kind, double charge,
    qint64 balanceCents, bool card)
{
    const auto live = alive();
    const QString ticketId = *m_cart->ticketId;
    auto *print = Get::find<PrintService>();
    const double lineTotal = total();
    const double balance = Money::fromCents(balanceCents);
    const bool full = balanceCents >= 0;
    std::optional<QString> customerId;
    if (m_cart->customer) customerId = m_cart->customer->customerId;

    if (!full) {
        const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(ticketId);
        if (!live) co_return;
        if (!stored) {
            co_await utils::alertAlert(pt::somethingWrong);
            co_return;
        }
        if (!m_cart->ticket) {
            qWarning() << "Invalid ticket in product screen";
            co_await AlertBox::showAlert(DisplayText(tp::invalidTicketWrong), DisplayText(TillTexts::alert));
            co_return;
        }
        if (!Money::equal(stored->surcharge, m_cart->ticket->surcharge)) m_cart->ticket->surcharge = stored->surcharge;
        const TicketsObject t = *m_cart->ticket;
        try {
            TicketStore::TicketPayment paymentWrite{.tenderName = tenderName,
                .ticketId = ticketId,
                .status = QStringLiteral("UNPAID"),
                .discount = t.discount,
                .gratuity = t.gratuity,
                .amount = charge,
                .subtotal = lineTotal,
                .surcharge = t.surcharge,
                .customerId = customerId};
            const int written = co_await m_db->tickets().updateTicketPayment(std::move(paymentWrite));
            if (!live) co_return;
            if (card) co_await CardTender::markComplete();
            if (!live || !written) co_return;
            co_await loadData();
        } catch (const std::exception &e) {
            // Not stored: a card payment's record stays open for the recheck.
            qWarning() << "part payment not stored:" << e.what();
            co_return;
        }
        if (!live) co_return;
        co_await printAlert(DisplayText(Money::text(balance), 50, QColor(Qt::red)), std::nullopt,
            DisplayText(tp::balanceToPay));
        co_return;
    }

    bool failed = false;
    bool recorded = false;
    try {
        const KitchenPrintOptions kitchen;
        if (!m_cart->unorderedList.isEmpty() && print) co_await print->printToKitchen(ticketId, kitchen);
        if (!live) co_return;
        // One payment, one drawer pulse, whichever rules apply.
        bool drawerOpened = false;
        if (kind == tp::cash) drawerOpened = utils::openDrawerPartialTransaction();
        else if (Pref::getPrefBool(ts::checkDrawerOnEftpos) && print) {
            co_await print->openDrawer(true);
            drawerOpened = true;
        }
        if (!live) co_return;
        const std::optional<TicketsObject> stored = co_await m_db->tickets().getTicketById(ticketId);
        if (!live) co_return;
        if (stored && m_cart->ticket && !Money::equal(stored->surcharge, m_cart->ticket->surcharge))
            m_cart->ticket->surcharge = stored->surcharge;
        if (!drawerOpened) utils::openDrawerCompletedPayment();
        const TicketsObject t = *m_cart->ticket;
        // The subtotal is the lines' own: the ticket's surcharge stays a
        // percentage of it, never charged on itself.
        TicketStore::TicketPayment paymentWrite{.tenderName = tenderName,
            .ticketId = ticketId,
            .status = QStringLiteral("PAID"),
            .discount = t.discount,
            .gratuity = t.gratuity,
            .amount = charge,
            .subtotal = lineTotal,
            .surcharge = t.surcharge,
            .customerId = customerId};
        const int written = co_await m_db->tickets().updateTicketPayment(std::move(paymentWrite));
        recorded = true;
        failed = !written;
        if (print) ::spawn(print->printToKitchen(ticketId, KitchenPrintOptions{}), QStringLiteral("ProductScreenState.kitchen"));
    } catch (const std::exception &e) {
        qWarning() << "payment not stored:" << e.what();
        failed = true;
    }
    // "COMPLETE" only once the payment is stored; otherwise the recheck and
    // the start-up recovery still find it.
    if (card && recorded) co_await CardTender::markComplete();
    if (!live) co_return;
    if (failed) {
        co_await printAlert(DisplayText(pt::somethingWrong, 30, QColor(Qt::green)), std::nullopt,
            DisplayText(tp::errorTitle));
        co_return;
    }
    std::optional<TicketsObject> paidTicket = co_await m_db->tickets().getTicketById(ticketId);
    if (!live) co_return;
    if (!paidTicket) paidTicket = m_cart->ticket;
    if (Pref::getPrefBool(ts::autoPrintReceipt) && print && paidTicket) co_await print->printToPrinter(*paidTicket, std::nullopt);
    if (!live) co_return;
    std::function<void()> click;
    if (paidTicket) click = receiptPrint(*paidTicket);
    co_await printAlert(DisplayText(Money::text(balance), 50, QColor(Qt::green)), paidTicket, DisplayText(tp::balance),
        std::move(click));
    if (!live) co_return;
    std::optional<TicketsObject> now = paidTicket;
    if (arguments.ticketId && *arguments.ticketId != ticketId) {
        now = co_await m_db->tickets().getTicketById(*arguments.ticketId);
        if (!live) co_return;
    }
    emit leave(afterFullPayment(now));
}

PaymentNavigation ProductScreenState::afterFullPayment(const std::optional<TicketsObject> &now) const
{
    using Kind = PaymentNavigation::Kind;
    if (Config::isRetail()) return PaymentNavigation{Kind::RetailTill, QStringLiteral("retail")};
    const QString type = now ? now->ticketType : arguments.type;
    if ((type != u"dining" || Pref::getPrefBool(ts::altTableOption)) && Pref::getPrefBool(ts::stayOnOrder)) {
        const QString next = type.contains(QStringLiteral("ONLINE")) ? QStringLiteral("takeout") : type;
        return PaymentNavigation{Kind::TableThenTill, next, next == u"delivery" || next == u"takeout"};
    }
    return PaymentNavigation{Kind::Table};
}

QCoro::Task<void> ProductScreenState::oldPaymentStatus(std::optional<QString> payingValue, std::optional<QString> ref)
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    const auto live = alive();
    const QString invoice = Pref::getPref(QStringLiteral("INVOICE_NO"), QStringLiteral("0"));
    const QString type = Pref::getPref(QStringLiteral("TYPE"), QStringLiteral("0"));
    const QString paying = payingValue ? *payingValue : Pref::getPref(QStringLiteral("PAYING"), QStringLiteral("0"));
    const QString paid = Pref::getPref(QStringLiteral("PAID"), QStringLiteral("0"));
    const QString balance = Pref::getPref(QStringLiteral("BALANCE"), QStringLiteral("0"));
    const bool thisTicket = m_cart->ticket && invoice == m_cart->ticket->ticketId;
    if (!thisTicket && !ref) {
        co_await utils::alertAlert(pt::notLastTicket);
        co_return;
    }
    const std::optional<double> amount = TypedNumber::read(paying).value_or(0.0);
    if (type == u"smartConnect") {
        co_await CardTender::recheckSmartConnect(*m_db, invoice, paying, paid, balance);
        if (live) co_await loadData(false);
        co_return;
    }
    if (type == u"WINCAVE" || ref) {
        co_await tender(tp::eftpos, amount, true, std::move(ref));
        co_return;
    }
    if (type == u"EFTPOS") {
        co_await tender(tp::eftpos, amount, true, std::nullopt);
        co_return;
    }
    co_await utils::alertAlert(pt::alreadyComplete);
}
