#include "payment/PaymentScreenState.h"
#include "payment/PaymentHelpers.h"

#include "catalogue/ComboObject.h"
#include "data/DataSeams.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "payment/CardTender.h"
#include "payment/PaymentProviders.h"
#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "print/DrawerHelpers.h"
#include "sales/CurrencyRound.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/ChoiceAsks.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "sync/CustomerCalls.h"
#include "sync/SyncController.h"
#include "sync/UpSyncCalls.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QTimeZone>
#include <cmath>

namespace pt = paymenttexts;
using Json = nlohmann::ordered_json;

namespace {
DatabaseController &gateway() { return *Get::find<DatabaseController>(); }

std::optional<double> number(const QString &text) { return keypadentry::number(text); }

using paymenthelpers::errorDialog;

DisplayText amountText(const QString &text) { return DisplayText(text, 50, QColor(Qt::green)); }

// The bill print, holding only the ticket.
std::function<void()> billPrint(std::optional<TicketsObject> ticket)
{
    return [ticket] {
        auto *print = Get::find<PrintService>();
        if (!ticket || !print) return;
        spawn(print->printToPrinter(*ticket, std::nullopt), QStringLiteral("payment bill print"));
    };
}

QCoro::Task<bool> printAlert(DisplayText content, std::optional<double> cashOut, std::optional<TicketsObject> ticket,
    DisplayText title, std::function<void()> click = nullptr)
{
    auto *print = Get::find<PrintService>();
    if (!print) {
        qWarning() << "payment dialog: no print controller on this terminal";
        co_return false;
    }
    co_return co_await print->printAlert(std::move(content), cashOut, std::move(ticket), std::move(title), std::move(click));
}

QString dateText(qint64 ms)
{
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDateTime::fromMSecsSinceEpoch(ms), QStringLiteral("MMMM d, yyyy h:mm:ss AP"));
}

QString round2Text(double v) { return utils::shortestDecimal(Money::round2(v)); }

}  // namespace

PaymentScreenState::PaymentScreenState(std::optional<QString> id, bool isNested, QObject *parent)
    : ScreenController(parent), ticketId(std::move(id)), nested(isNested)
{
}

// --- figures ------------------------------------------------------------------------

double PaymentScreenState::getTotal() const { return TicketStore::getTotal(lines); }
double PaymentScreenState::getVoidTotal() const { return TicketStore::getVoidTotal(lines); }
double PaymentScreenState::getTotalAmount(const std::vector<OrderModel> &moved) { return TicketStore::getTotal(moved); }

double PaymentScreenState::getTotalAmountSplittable(const std::vector<std::pair<OrderModel, double>> &picked)
{
    double sum = 0;
    for (const auto &[line, q] : picked) {
        double modifiers = 0;
        for (const ModifierModel &m : line.modifiers) modifiers += m.price * m.quantity;
        const double gross = line.tempRate * q;
        const double perUnit = line.count != 0 ? modifiers / line.count * q : 0;
        sum += gross - line.rateOfDiscount.value_or(0) * gross / 100 + line.notePrice.value_or(0) + perUnit;
    }
    return sum;
}

double PaymentScreenState::total() const { return utils::ticketTotal(subtotal, surcharge, gratuity, discount); }
double PaymentScreenState::amountDue() const { return utils::amountDue(subtotal, surcharge, gratuity, discount, paid); }

bool PaymentScreenState::checkWalletUsage() const
{
    for (const OrderModel &l : lines)
        if (l.typeOfWalletDiscount == 2) return false;
    return true;
}

bool PaymentScreenState::startMoneyOperation(const char *what)
{
    if (m_moneyBusy) {
        qWarning("%s refused: another payment operation is still running on this screen", what);
        return false;
    }
    m_moneyBusy = true;
    return true;
}

// --- loading --------------------------------------------------------------------------

QCoro::Task<PaymentNavigation> PaymentScreenState::loadData()
{
    const auto alive = this->alive();
    DatabaseController &db = gateway();
    terminalId = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0);
    std::optional<TicketsObject> found;
    if (ticketId) found = co_await db.tickets().getTicketById(*ticketId);
    if (!alive) co_return {};
    if (!found) co_return PaymentNavigation{PaymentNavigation::Kind::Close};
    ticket = found;
    walletPointRule = db.menu().getWalletPoints(ticket->ticketType);
    paid = ticket->paid;
    discount = ticket->discount;
    gratuity = ticket->gratuity;
    surcharge = ticket->surcharge;
    lines = db.tickets().getTickets(ticket->ticketId);
    paymentTypes = co_await db.menu().getAllPaymentType();
    if (!alive) co_return {};
    if (ticket->customerId) {
        std::optional<CustomerObject> c = co_await db.people().getCustomerById(ticket->customerId);
        if (!alive) co_return {};
        customer = c;
    }
    subtotal = getTotal() - getVoidTotal();
    linesToMove.clear();
    selection.clear();
    paymentSplits = db.tickets().getSplitPaymentRecords(ticket->ticketId);
    if (surcharge == 0) {
        surcharge = utils::getSurcharge();
        if (surcharge != 0) co_await updateTicketParams();
        if (!alive) co_return {};
    }
    if (discount == 0) {
        const QString automatic = Pref::getPref(QStringLiteral("AUTOMATIC_DISCOUNT"), QStringLiteral("0"));
        if (!automatic.isEmpty() && automatic != u"0") {
            discount = number(automatic).value_or(0);
            co_await updateTicketParams();
            if (!alive) co_return {};
        }
    }
    paymentRecords = co_await db.tickets().getPaymentRecordByTicket(ticket->ticketId);
    if (!alive) co_return {};
    busy = false;
    // Closed once nothing is due in cents (the gateway's settle rule),
    // surcharge and gratuity included; an empty or all-voided ticket too.
    qint64 recorded = 0;
    for (const PaymentRecordObject &r : paymentRecords) recorded += Money::toCents(r.amount);
    const double recordSum = Money::fromCents(recorded);
    const bool nothingDue =
        !Money::greater(utils::amountDue(subtotal, surcharge, gratuity, discount, std::max(paid, recordSum)), 0);
    if (ticket->ticketStatus != u"PAID" && (nothingDue || Money::lessOrEqual(subtotal, 0))) {
        std::optional<QString> customerId = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
        TicketStore::TicketPayment paymentWrite{.cashOut = cashOut,
            .tenderName = QStringLiteral("FORCE_CLOSE"),
            .ticketId = ticket->ticketId,
            .status = QStringLiteral("PAID"),
            .discount = discount,
            .gratuity = gratuity,
            .subtotal = subtotal,
            .surcharge = surcharge,
            .customerId = customerId};
        co_await db.tickets().updateTicketPayment(std::move(paymentWrite));
        if (!alive) co_return {};
        lastCashOut = cashOut;
        cashOut.reset();
    }
    notifyChanged();
    co_return {};
}

QCoro::Task<void> PaymentScreenState::updateTicketParams()
{
    if (!ticket) co_return;
    co_await gateway().tickets().updateTicketParams(discountReason, ticket->ticketId, discount, gratuity, surcharge);
}

// --- tender ---------------------------------------------------------------------------

QCoro::Task<PaymentNavigation> PaymentScreenState::paymentUpdate(QString name, bool recheck)
{
    if (!startMoneyOperation("paymentUpdate")) co_return {};
    const auto alive = this->alive();
    PaymentNavigation next;
    try {
        next = co_await tender(name, recheck);
    } catch (const std::exception &e) {
        qWarning() << "paymentUpdate failed:" << e.what();
    }
    if (alive) m_moneyBusy = false;
    co_return next;
}

QCoro::Task<PaymentNavigation> PaymentScreenState::tender(QString name, bool recheck)
{
    const auto alive = this->alive();
    DatabaseController &db = gateway();
    if (!ticket) {
        co_await utils::alertAlert(pt::invalidTicket);
        co_return {};
    }
    const bool picked = !selection.empty();
    if (picked) {
        const std::optional<double> entered = number(amountEntry);
        const std::optional<double> selected = number(selectedAmount);
        if (entered && selected && Money::less(*entered, *selected)) {
            co_await errorDialog(pt::smallerAmount);
            co_return {};
        }
    }
    const QString tendered = amountEntry;
    if (picked) amountEntry = selectedAmount;

    // The amount is checked and clamped before any provider is asked, so a
    // provider never charges more than is recorded, nor a text no number.
    const std::optional<double> entry = number(amountEntry);
    const std::optional<double> tenderedValue = number(tendered);
    if (name == u"EFTPOS" && (!entry || Money::isZero(*entry))) {
        co_await errorDialog(pt::zeroEftpos);
        co_return {};
    }
    if (!entry || (picked && !tenderedValue)) {
        co_await errorDialog(pt::cantProcess);
        co_return {};
    }
    const qint64 dueCents = Money::toCents(utils::amountDue(subtotal, surcharge, gratuity, discount, paid));
    qint64 valueCents = Money::toCents(*entry);
    qint64 overCents = valueCents - dueCents;
    if (overCents > 0) valueCents -= overCents;
    double value = Money::fromCents(valueCents);

    QString processing = name;
    bool noChange = false;
    if (name == u"CRYPTO") {
        auto *pin = Get::find<PinController>();
        if (!pin) {
            qWarning("Pay It Now: not on this terminal");
            co_await errorDialog(pt::cantProcess);
            co_return {};
        }
        const bool failed = co_await pin->initiatePayment(Money::text(value));
        if (!alive || failed) co_return {};
        noChange = true;
    } else if (name == u"Razorpay") {
        auto *razorpay = Get::find<RazorpayController>();
        if (!razorpay) {
            qWarning("Razorpay: not on this terminal");
            co_await errorDialog(pt::cantProcess);
            co_return {};
        }
        const bool paidOnline = co_await razorpay->initiatePayment(ticket->ticketId, value);
        if (!alive || !paidOnline) co_return {};
        noChange = true;
    } else if (name == u"EFTPOS") {
        processing = Pref::getPref(QStringLiteral("PAYMENT_TYPE"), QStringLiteral("CASH"));
    }

    if (auto *smart = Get::find<SmartConnectController>()) smart->setAmount(value);

    const bool card = processing == u"smartConnect" || processing == u"WINCAVE" || processing == u"EFTPOS";
    double change = 0;
    // Several drawer rules may apply to one payment; the drawer opens for the
    // first of them only (a second pulse springs it open again once shut).
    bool drawerOpened = false;
    if (card) {
        CardTender cardTender;
        CardTenderRequest request;
        request.processingName = processing;
        request.tenderName = name;
        request.ticketId = ticket->ticketId;
        request.amount = value;
        request.paidBefore = paid;
        request.balance = Money::fromCents(std::min<qint64>(overCents, 0));
        request.cashOut = cashOut;
        request.recheck = recheck;
        const CardTenderResult result = co_await cardTender.run(request);
        if (!alive) co_return {};
        if (result.outcome == CardTenderResult::Outcome::NeedsSettings)
            co_return PaymentNavigation{PaymentNavigation::Kind::PaymentSettings};
        if (result.outcome != CardTenderResult::Outcome::Approved) co_return {};
        // What the terminal approved decides full or part (it may approve less).
        value = result.amount;
        overCents = std::min<qint64>(Money::toCents(value) - dueCents, 0);
    } else {
        if (processing == u"Cash") drawerOpened = utils::openDrawerPartialTransaction();
        if (picked && !noChange) change = *tenderedValue - value;
        // An online tender was asked for what is due: no change, as for a card.
        if (noChange) overCents = std::min<qint64>(overCents, 0);
    }

    if (cashOut && !drawerOpened) {
        if (auto *print = Get::find<PrintService>()) spawn(print->openDrawer(false), QStringLiteral("cash-out drawer"));
        drawerOpened = true;
    }
    const double rounded = number(UiUtil::currencyRound(tenderName, change)).value_or(0);
    const bool full = overCents >= 0;
    const double over = Money::fromCents(overCents);
    const double paidNow = paid + value;

    // A cash tender's own rule has already run above for this payment.
    if (full && !drawerOpened && processing != u"Cash" && Pref::getPrefBool(QStringLiteral("checkDrawerOnEftPosPayment"))) {
        if (auto *print = Get::find<PrintService>()) spawn(print->openDrawer(false), QStringLiteral("drawer"));
        drawerOpened = true;
    }
    std::optional<TicketsObject> stored = co_await db.tickets().getTicketById(ticket->ticketId);
    if (!alive) co_return {};
    if (stored && stored->surcharge != surcharge) surcharge = stored->surcharge;
    if (full && !drawerOpened) utils::openDrawerCompletedPayment();
    const std::optional<QString> customerId = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
    const QString status = full ? QStringLiteral("PAID") : QStringLiteral("UNPAID");
    int written = 0;
    bool failed = false;
    try {
        // The payment first, even when the ticket went meanwhile: the money was taken.
        TicketStore::TicketPayment paymentWrite{.cashOut = cashOut,
            .tenderName = name,
            .ticketId = ticket->ticketId,
            .status = status,
            .discount = discount,
            .gratuity = gratuity,
            .amount = value,
            .subtotal = subtotal,
            .surcharge = surcharge,
            .customerId = customerId};
        written = co_await db.tickets().updateTicketPayment(std::move(paymentWrite));
    } catch (const std::exception &e) {
        qWarning() << "payment not stored:" << e.what();
        failed = true;
    }
    if (!alive) co_return {};
    if (card && !failed) co_await CardTender::markComplete();
    if (!alive) co_return {};
    if (failed) {
        co_await printAlert(DisplayText(pt::somethingWrong, 30, QColor(Qt::green)), std::nullopt, std::nullopt,
            QStringLiteral("Error"), billPrint(ticket));
        co_return {};
    }
    paid = paidNow;
    if (picked) co_await db.tickets().updateToSplit(selection);
    if (!alive) co_return {};
    std::vector<PaymentSplitModel> parts = paymentSplits;
    for (PaymentSplitModel &p : parts)
        if (!p.paid) p.paid = p.selected;
    if (!parts.empty()) co_await db.tickets().updatepaymentSplitIntoDb(parts);
    if (!alive) co_return {};
    lastCashOut = cashOut;
    cashOut.reset();
    if (!written) {
        co_await utils::alertAlert(pt::somethingWrong);
        co_return {};
    }

    PaymentNavigation next;
    if (full) {
        if (!lines.empty()) printToKitchen();
        if (Pref::getPrefBool(QStringLiteral("AUTO_PRINT_RECEIPT"))) co_await printTo();
        if (!alive) co_return {};
        const std::optional<TicketsObject> shown = ticket;
        if (rounded > 0) {
            paymentdisplay::send(QStringLiteral("Change Due ") + utils::fixed2(rounded), QStringLiteral("Change Due"), name);
            co_await printAlert(amountText(utils::fixed2(rounded)), lastCashOut, shown, QStringLiteral("Change Due"));
        } else {
            const QString balance = UiUtil::currencyRound(tenderName, over);
            paymentdisplay::send(QStringLiteral("Balance Amount ") + balance, QStringLiteral("Change Due"), name);
            co_await printAlert(amountText(balance), lastCashOut, shown, QStringLiteral("Balance"), billPrint(shown));
        }
        if (!alive) co_return {};
        next = co_await afterFullPayment();
    } else {
        co_await loadData();
        if (!alive) co_return {};
        if (rounded > 0)
            co_await printAlert(amountText(utils::fixed2(rounded)), lastCashOut, ticket, QStringLiteral("Change Due"));
        else
            co_await printAlert(amountText(Money::text(over)), std::nullopt, std::nullopt, QStringLiteral("Balance To Pay"));
    }
    if (!alive) co_return next;
    amountEntry = QStringLiteral("0");
    notifyChanged();
    co_return next;
}

QCoro::Task<PaymentNavigation> PaymentScreenState::afterFullPayment()
{
    if (nested) co_return PaymentNavigation{PaymentNavigation::Kind::Close};
    if (Config::isRetail()) co_return PaymentNavigation{PaymentNavigation::Kind::RetailTill, QStringLiteral("retail")};
    const std::optional<TicketsObject> now = co_await gateway().tickets().getTicketById(ticket->ticketId);
    const QString type = now ? now->ticketType : ticket->ticketType;
    if (type != u"dining" || Pref::getPrefBool(QStringLiteral("alt_table_option"))) {
        if (Pref::getPrefBool(QStringLiteral("STAY_ON_ORDER")))
            co_return PaymentNavigation{PaymentNavigation::Kind::TableThenTill, type, type == u"delivery" || type == u"takeout"};
    }
    co_return PaymentNavigation{PaymentNavigation::Kind::Table};
}

// --- small actions ---------------------------------------------------------------------

void PaymentScreenState::printToKitchen()
{
    auto *print = Get::find<PrintService>();
    if (!print || !ticket) return;
    // Outlives the screen; a failure is the print-failure dialog's, never a
    // "Something went wrong" that invites a second charge.
    spawn(print->printToKitchen(ticket->ticketId, KitchenPrintOptions{}), QStringLiteral("printToKitchen"));
}

QCoro::Task<void> PaymentScreenState::printTo()
{
    if (!ticket) {
        co_await utils::alertAlert(pt::somethingWrong);
        co_return;
    }
    if (auto *print = Get::find<PrintService>()) co_await print->printToPrinter(*ticket, std::nullopt);
}

QCoro::Task<void> PaymentScreenState::openDrawer()
{
    if (auto *print = Get::find<PrintService>()) co_await print->openDrawer(true);
}

// --- last-payment check -------------------------------------------------------------------

QCoro::Task<PaymentNavigation> PaymentScreenState::oldPaymentStatus()
{
    const auto alive = this->alive();
    const QString invoice = Pref::getPref(QStringLiteral("INVOICE_NO"), QStringLiteral("0"));
    const QString type = Pref::getPref(QStringLiteral("TYPE"), QStringLiteral("0"));
    const QString paying = Pref::getPref(QStringLiteral("PAYING"), QStringLiteral("0"));
    const QString paidText = Pref::getPref(QStringLiteral("PAID"), QStringLiteral("0"));
    const QString balance = Pref::getPref(QStringLiteral("BALANCE"), QStringLiteral("0"));
    if (!ticket || invoice != ticket->ticketId) {
        co_await utils::alertAlert(pt::notLastTicket);
        co_return {};
    }
    amountEntry = paying;
    notifyChanged();
    if (type == u"WINCAVE" || type == u"EFTPOS") co_return co_await paymentUpdate(QStringLiteral("EFTPOS"), true);
    if (type != u"smartConnect") {
        co_await utils::alertAlert(pt::alreadyComplete);
        co_return {};
    }
    if (!startMoneyOperation("oldPaymentStatus")) co_return {};
    co_await CardTender::recheckSmartConnect(gateway(), invoice, paying, paidText, balance);
    if (alive) m_moneyBusy = false;
    co_return {};
}

// --- pay later ------------------------------------------------------------------------------

QCoro::Task<PaymentNavigation> PaymentScreenState::payLaterClicked()
{
    if (!startMoneyOperation("payLaterClicked")) co_return {};
    const auto alive = this->alive();
    PaymentNavigation next;
    try {
        next = co_await payLater();
    } catch (const std::exception &e) {
        qWarning() << "pay later failed:" << e.what();
    }
    if (alive) m_moneyBusy = false;
    co_return next;
}

QCoro::Task<PaymentNavigation> PaymentScreenState::payLater()
{
    const auto alive = this->alive();
    if (!ticket) {
        co_await utils::alertAlert(pt::invalidTicketPayLater);
        co_return {};
    }
    std::optional<QString> permission = QStringLiteral("Discount");
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!allowed || !alive) co_return {};
    const bool confirmed = co_await payLaterDialog();
    if (!alive || !confirmed) co_return {};
    if (!lines.empty()) printToKitchen();
    if (Pref::getPrefBool(QStringLiteral("newPayLater"))) {
        const std::optional<QString> customerId = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
        qInfo().noquote() << "pay later summary" << QString::fromStdString(journalEntry()["meta_data"].get<std::string>());
        spawn(makeJournalEntry(journalEntry(), customerId, *ticket), QStringLiteral("journal entry"));
    } else {
        const std::optional<QString> customerId = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
        co_await gateway().tickets().updateTicketStatus(customerId, QStringLiteral("LATER"), *ticket);
        if (!alive) co_return {};
        co_await completePayLater();
    }
    co_return leaveAfterPayLater();
}

PaymentNavigation PaymentScreenState::leaveAfterPayLater() const
{
    if (Config::isRetail()) return PaymentNavigation{PaymentNavigation::Kind::RetailTill, QStringLiteral("retail")};
    return PaymentNavigation{PaymentNavigation::Kind::Table};
}

QCoro::Task<bool> PaymentScreenState::payLaterDialog()
{
    if (!ticket) {
        co_await utils::alertAlert(pt::payLaterWrong);
        co_return false;
    }
    if (!customer) {
        const ChoiceAsk ask{.message = pt::chooseCustomer, .buttons = {QStringLiteral("OK")}};
        co_await DialogHost::current().ask(ask);
        co_return false;
    }
    const auto alive = this->alive();
    const std::optional<bool> sure = co_await AlertBox::confirmAlert(nullptr, pt::confirmPayLater);
    if (!alive || sure != true) co_return false;
    co_await printAlert(amountText(Money::text(ticket->subtotal)), lastCashOut, ticket, QStringLiteral("Balance"), billPrint(ticket));
    co_return true;
}

QCoro::Task<void> PaymentScreenState::completePayLater()
{
    // Captured by value: the screen has been left when this runs on.
    const std::optional<CustomerObject> who = customer;
    const TicketsObject paying = *ticket;
    const double before = paid, t = total(), sub = subtotal, sur = surcharge, dis = discount, gra = gratuity;
    const std::optional<double> out = cashOut;
    const auto alive = this->alive();
    DatabaseController &db = gateway();
    if (!who) {
        co_await utils::alertAlert(pt::invalidCustomer);
        co_return;
    }
    const double credit = who->credit;
    if (Money::greater(credit, 0)) {
        try {
            const double after = before + credit;
            // Credit that covers what is left pays the rest; less leaves the ticket for later.
            const bool covers = !Money::less(after, t);
            const double taken = covers ? Money::fromCents(Money::toCents(t) - Money::toCents(before)) : credit;
            if (alive) paid = covers ? t : after;
            TicketStore::TicketPayment paymentWrite{.cashOut = out,
                .tenderName = QStringLiteral("Customer"),
                .ticketId = paying.ticketId,
                .status = covers ? QStringLiteral("PAID") : QStringLiteral("LATER"),
                .discount = dis,
                .gratuity = gra,
                .amount = taken,
                .subtotal = sub,
                .surcharge = sur,
                .credit = 0,
                .customerId = who->customerId};
            co_await db.tickets().updateTicketPayment(std::move(paymentWrite));
            co_await db.people().updateCustomerCredit(who->customerId, -taken);
            if (alive) {
                lastCashOut = out;
                cashOut.reset();
            }
        } catch (const std::exception &e) {
            qWarning() << "pay later credit not taken:" << e.what();
        }
    }
    if (auto *sync = Get::find<SyncController>()) spawn(sync->upSyncs().allUpsync(), QStringLiteral("pay later upload"));
}

Json PaymentScreenState::journalEntry() const
{
    const qint64 now = Clock::nowMs();
    QString summary = QStringLiteral("#") + (ticket ? ticket->ticketId : QString());
    summary += QStringLiteral("\nCreated At ") + dateText(ticket ? ticket->createAt : 0);
    summary += QStringLiteral("\nPaid At ") + dateText(now);
    summary += QStringLiteral("\n\n*****Orders*****\n") + mapOrders(lines, gateway());
    summary += QStringLiteral("\n\nTotal ") + utils::fixed2(getTotal() - getVoidTotal());
    summary += QStringLiteral("\nDiscount ") + utils::fixed2(subtotal * discount / 100);
    summary += QStringLiteral("\nGratuity ") + utils::fixed2(subtotal * gratuity / 100);
    summary += QStringLiteral("\nSurcharge ") + utils::fixed2(subtotal * surcharge / 100);
    summary += QStringLiteral("\n\n");
    Json meta = Json::object();
    meta["pretty_data"] = summary.toStdString();
    Json entry = Json::object();
    entry["customer_id"] = customer ? customer->customerId.toStdString() : std::string();
    entry["amount"] = paid - total();
    entry["trans_type"] = "debit";
    entry["ticket_id"] = ticket ? ticket->ticketId.toStdString() : std::string();
    entry["date"] = QDateTime::fromMSecsSinceEpoch(now, QTimeZone::utc()).toString(Qt::ISODateWithMs).toStdString();
    entry["meta_data"] = meta.dump();
    return entry;
}

QString PaymentScreenState::mapOrders(const std::vector<OrderModel> &orderLines, DatabaseController &store)
{
    const QString separator = QStringLiteral("--------------------------------- \n");
    QString out;
    QString group;
    bool header = false;
    for (std::size_t i = 0; i < orderLines.size(); ++i) {
        const OrderModel &line = orderLines[i];
        const QString batch = line.comboBatch.value_or(QString());
        if (batch.isEmpty() && i > 0) out += separator;
        if (!group.isEmpty() && batch != group) out += separator;
        // An empty batch id still counts as a group of its own (its header
        // reads "*** "); only a line without one leaves the mark as it was.
        if (line.comboBatch) {
            header = batch != group;
            group = batch;
        }
        if (header) {
            const std::optional<ComboObject> combo = store.menu().comboCoreSingle(line.comboId);
            out += QStringLiteral("***") + (combo ? combo->comboName : QString()) + QLatin1Char(' ');
            if (line.comboCombinedPrice) out += round2Text(*line.comboCombinedPrice);
            out += QLatin1Char('\n');
        }
        out += QStringLiteral("- ") + line.menu.name + QLatin1Char(' ') + utils::shortestDecimal(line.count)
            + QStringLiteral(" x ") + round2Text(line.tempRate) + QStringLiteral("    ")
            + round2Text(line.count * line.tempRate) + QLatin1Char('\n');
        if (line.kitchenNote && !line.kitchenNote->isEmpty()) out += QStringLiteral("-- ") + *line.kitchenNote + QLatin1Char('\n');
        if (line.tag) out += QStringLiteral("--- ") + line.tag->tagName + QLatin1Char('\n');
        if (!line.modifiers.empty()) {
            QStringList items;
            for (const ModifierModel &m : line.modifiers)
                items << m.name + QLatin1Char(' ') + utils::shortestDecimal(line.count) + QStringLiteral(" x ")
                        + round2Text(m.price) + QLatin1Char(' ') + utils::shortestDecimal(line.count * Money::round2(m.price));
            out += QStringLiteral("---- (") + items.join(QStringLiteral(", ")) + QStringLiteral(")\n");
        }
    }
    return out;
}

QCoro::Task<void> makeJournalEntry(Json entry, std::optional<QString> customerId, TicketsObject ticket)
{
    auto *sync = Get::find<SyncController>();
    bool accepted = false;
    if (sync) {
        const ApiResult<Json> reply = co_await sync->customers().addCreditToCustomer(entry);
        accepted = reply.ok() && reply.value().is_object() && reply.value().contains("status")
            && reply.value()["status"] == true;
    } else {
        qWarning("journal entry: no sync controller on this terminal");
    }
    if (accepted) {
        if (auto *db = Get::find<DatabaseController>())
            co_await db->tickets().updateTicketStatus(customerId, QStringLiteral("PAID"), ticket, 1);
        co_return;
    }
    const ChoiceAsk ask{
        .message = DisplayText(pt::journalFailed + QString::fromStdString(entry.value("ticket_id", std::string())), 45, QColor(Qt::red)),
        .buttons = {QStringLiteral("Retry"), QStringLiteral("OK")}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    if (answer == 0) co_await makeJournalEntry(std::move(entry), std::move(customerId), std::move(ticket));
}

// --- customer choice --------------------------------------------------------------------------

QCoro::Task<void> PaymentScreenState::selectCustomer()
{
    const auto alive = this->alive();
    if (!checkWalletUsage()) {
        co_await AlertBox::notify(nullptr, pt::walletUsed);
        co_return;
    }
    if (ticket && ticket->ticketType.toLower().contains(QStringLiteral("online"))) {
        co_await AlertBox::notify(nullptr, pt::onlineCustomer);
        co_return;
    }
    CustomerPicker::Choice choice;
    if (auto *picker = Get::find<CustomerPicker>()) {
        const std::optional<QString> current = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
        choice = co_await picker->pickForPayment(current);
    } else {
        qWarning("selectCustomer: the customer form is not on this terminal");
    }
    if (!alive) co_return;
    if (choice.kind == CustomerPicker::Choice::Kind::Chosen && choice.customer) customer = choice.customer;
    else if (choice.kind == CustomerPicker::Choice::Kind::Removed) customer.reset();
    if (customer && ticket) co_await gateway().tickets().updateTicketCustomer(customer->customerId, ticket->ticketId);
    if (!alive) co_return;
    notifyChanged();
}
