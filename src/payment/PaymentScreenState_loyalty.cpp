// The payment screen's membership discounts, wallet points and gift
// vouchers: value the customer holds, turned into line discounts or a
// "VOUCHER" payment.
#include "payment/PaymentHelpers.h"
#include "payment/PaymentScreenState.h"
#include "payment/PaymentScreenState_operation.h"

#include "customers/CustomersAsks.h"
#include "customers/LoyaltyRules.h"
#include "customers/VoucherController.h"
#include "customers/VoucherTexts.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/PeopleStore.h"
#include "data/MenuStore.h"
#include "payment/DiscountTexts.h"
#include "payment/keypadEntry.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "sales/MembershipModel.h"
#include "shell/ChoiceAsks.h"
#include "shell/Constants.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "store/ShortestDecimal.h"
#include "sync/BackendUrls.h"
#include "sync/DownSyncCalls.h"
#include "sync/NetworkUtil.h"
#include "sync/SyncController.h"

#include <QDebug>
#include <cmath>

namespace dt = discounttexts;
namespace vt = vouchertexts;
using Json = nlohmann::ordered_json;

namespace {
using paymenthelpers::store;

// "Cancel" / "Proceed": true only for "Proceed".
QCoro::Task<bool> proceed(DisplayText title, DisplayText message)
{
    const ChoiceAsk ask{.title = std::move(title), .message = std::move(message), .buttons = {dt::cancel, dt::proceed}};
    const std::optional<int> answer = co_await DialogHost::current().ask(ask);
    co_return answer == 1;
}

// A back-office answer that says it worked: a 2xx JSON object whose "status"
// is not false (a wallet claim needs it true).
bool accepted(const ApiResult<Json> &reply, bool needStatusTrue)
{
    if (!reply.ok() || reply.status() < 200 || reply.status() > 299 || !reply.value().is_object()) return false;
    const Json &body = reply.value();
    const auto status = body.find("status");
    if (needStatusTrue) return status != body.end() && *status == true;
    return status == body.end() || *status != false;
}
}  // namespace

// --- membership --------------------------------------------------------------------

QCoro::Task<void> PaymentScreenState::membershipDiscounts()
{
    const Operation op(this, "membershipDiscounts");
    if (!op || !customer || !customer->membershipType) co_return;
    const auto alive = this->alive();
    std::optional<MembershipModel> tier;
    for (const MembershipModel &m : store().menu().getAllMembership())
        if (m.id == *customer->membershipType) {
            tier = m;
            break;
        }
    if (!tier) co_return;
    const QString text = dt::membershipApply + tier->name.value_or(QString()) + QLatin1Char(' ') + dt::membershipDiscount
        + QLatin1Char('\n') + dt::membershipQuestion;
    if (!co_await proceed(DisplayText(), DisplayText(text, 16))) co_return;
    if (!alive) co_return;

    // Worked out whole before anything is stored: a rule that does not read stores nothing.
    const std::optional<loyaltyrules::MembershipRule> rule = loyaltyrules::MembershipRule::read(tier->discountMeta());
    if (!rule) co_return;
    std::vector<OrderModel> changed;
    for (OrderModel &line : lines)
        if (const std::optional<double> rate = rule->rateFor(line)) {
            line.rateOfDiscount = *rate;
            changed.push_back(line);
        }
    for (const OrderModel &line : changed) {
        co_await store().tickets().orderUpdateDiscount(line);
        if (!alive) co_return;
    }
    subtotal = getTotal() - getVoidTotal();
    notifyChanged();
}

// --- wallet points -------------------------------------------------------------------

bool PaymentScreenState::walletEligible(const OrderModel &line) { return loyaltyrules::walletEligible(line); }

double PaymentScreenState::getCartTotalWithoutDiscounted(const std::vector<OrderModel> &orderLines)
{
    return loyaltyrules::eligibleTotal(orderLines);
}

QCoro::Task<void> PaymentScreenState::redeemWalletPoints()
{
    const Operation op(this, "redeemWalletPoints");
    if (!op || !customer) co_return;
    const auto alive = this->alive();
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    co_await store().people().syncACustomer(customer);
    loading->close();
    if (!alive || !walletPointRule || !customer || !ticket) co_return;

    const qint64 balance = customer->customerWalletPoints.value_or(0);
    const double eligible = getCartTotalWithoutDiscounted(lines);
    const std::optional<loyaltyrules::Redemption> offer = loyaltyrules::walletRedemption(balance, 0, *walletPointRule, eligible);
    if (!offer) co_return;
    const qint64 points = offer->points;
    const double value = offer->value;
    const QString text = QStringLiteral("You have a wallet balance of ") + QString::number(balance)
        + QStringLiteral(" points of which ") + QString::number(points)
        + QStringLiteral(" points can be redeemed and you can save $") + utils::shortestDecimal(value)
        + QStringLiteral(".\n Would you like to proceed?");
    const bool go = co_await proceed(DisplayText(dt::walletTitle, 17), DisplayText(text, 16));
    if (!alive || !go || !offer->claimable()) co_return;

    Json claim = Json::object();
    if (customer->customerId.isEmpty()) claim["customer_id"] = 0;
    else claim["customer_id"] = customer->customerId.toStdString();
    claim["wallet_points"] = points;
    claim["wallet_amount"] = value;
    claim["wallet_order_type"] = ticket->ticketType.toStdString();
    claim["order_id"] = ticket->ticketId.toStdString();
    const QString customerKey = customer->customerId;
    // A claim spends the customer's points: sent again it would spend them twice.
    const ApiResult<Json> reply = co_await NetworkUtil::post(
        BackendUrls::api(QLatin1String(EndpointPath::WALLET_POINT_CLAIM)), std::move(claim), NetworkUtil::Sending::Once);
    if (!reply.ok()) qWarning().noquote() << "wallet claim failed:" << reply.error().message;
    if (reply.ok() && alive && accepted(reply, true)) {
        const double rate = loyaltyrules::walletRate(*offer, eligible);
        for (OrderModel &line : lines) {
            if (!walletEligible(line)) continue;
            line.rateOfDiscount = rate;
            line.walletPointsConsumed = loyaltyrules::walletShare(*offer, line, eligible);
            line.typeOfWalletDiscount = 2;
            co_await store().tickets().orderUpdateWallet(line);
            if (!alive) break;
        }
        if (alive) {
            subtotal = getTotal() - getVoidTotal();
            notifyChanged();
        }
    }
    // Also after a lost answer: the claim may have spent the points, and the
    // customer's balance as the cloud has it tells.
    if (auto *sync = Get::find<SyncController>()) spawn(sync->downSyncs().customerDownSyncOne(customerKey), QStringLiteral("wallet customer refresh"));
}

// --- vouchers --------------------------------------------------------------------------

QCoro::Task<PaymentNavigation> PaymentScreenState::getVoucherCode()
{
    const Operation op(this, "getVoucherCode");
    if (!op) co_return {};
    const auto alive = this->alive();
    const std::optional<QString> answer = co_await DialogHost::current().ask(VoucherAsk());
    if (!alive) co_return {};
    const QString code = answer.value_or(QString());
    if (code.isEmpty()) {
        co_await utils::alertAlert(vt::noVoucherEntered);
        co_return {};
    }
    auto *vouchers = Get::find<VoucherController>();
    if (!vouchers || !ticket) {
        qWarning("voucher: no voucher controller or ticket on this screen");
        co_await utils::alertAlert(vt::claimFailed);
        co_return {};
    }
    const double due = Money::round2(amountDue());
    PaymentNavigation next;
    PaymentNavigation *out = &next;
    // Named first: GCC 12 mishandles temporaries made inside co_await's arguments.
    std::function<QCoro::Task<void>(Voucher)> onYes = [this, code, due, out](Voucher v) {
        return claimWithVoucher(std::move(v), code, due, out);
    };
    std::function<void()> onNo;
    co_await vouchers->checkVoucher(code, std::move(onYes), std::move(onNo), due);
    co_return next;
}

QCoro::Task<void> PaymentScreenState::claimWithVoucher(Voucher voucher, QString code, double due, PaymentNavigation *next)
{
    const auto alive = this->alive();
    DatabaseController &db = store();
    if (!customer) {
        const std::optional<QString> owner = voucher.cus_id;
        if (std::optional<CustomerObject> found = db.people().getCustomerByIdSync(owner)) customer = found;
    }
    if (!customer && Money::greater(voucher.value, due)) {
        co_await utils::alertAlert(vt::selectCustomer);
        co_return;
    }
    const std::optional<QString> customerId = customer ? std::optional<QString>(customer->customerId) : std::nullopt;
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog(DisplayText(vt::claiming));
    auto *vouchers = Get::find<VoucherController>();
    const ApiResult<Json> reply = co_await vouchers->claimVoucher(code, voucher, customerId, due);
    loading->close();
    if (!alive) co_return;
    if (!accepted(reply, false)) {
        qWarning().noquote() << "voucher claim refused: status" << reply.status();
        co_await utils::alertAlert(vt::claimFailed);
        co_return;
    }
    if (const auto rest = reply.value().find("voucherNew"); rest != reply.value().end() && rest->is_object()) {
        try {
            const Voucher fresh = Voucher::fromJson(*rest);
            if (auto *print = Get::find<PrintService>()) spawn(print->printVoucher(fresh), QStringLiteral("rest voucher print"));
        } catch (const std::exception &e) {
            qWarning() << "rest voucher not printed, its answer does not read:" << e.what();
        }
    }
    const QString tender = QStringLiteral("VOUCHER");
    if (!Money::less(voucher.value, due)) {
        co_await utils::alertAlert(vt::voucherClaimed);
        if (!alive) co_return;
        paid = total();
        TicketStore::TicketPayment paymentWrite{.cashOut = cashOut,
            .tenderName = tender,
            .ticketId = ticket->ticketId,
            .status = QStringLiteral("PAID"),
            .discount = discount,
            .gratuity = gratuity,
            .amount = due,
            .subtotal = subtotal,
            .surcharge = surcharge,
            .customerId = customerId};
        co_await db.tickets().updateTicketPayment(std::move(paymentWrite));
        if (!alive) co_return;
        lastCashOut = cashOut;
        cashOut.reset();
        if (!lines.empty()) printToKitchen();
        if (Pref::getPrefBool(QStringLiteral("AUTO_PRINT_RECEIPT"))) co_await printTo();
        if (!alive) co_return;
        *next = co_await afterFullPayment();
        co_return;
    }
    paid += voucher.value;
    TicketStore::TicketPayment paymentWrite{.cashOut = cashOut,
        .tenderName = tender,
        .ticketId = ticket->ticketId,
        .status = QStringLiteral("UNPAID"),
        .discount = discount,
        .gratuity = gratuity,
        .amount = voucher.value,
        .subtotal = subtotal,
        .surcharge = surcharge,
        .customerId = customerId};
    co_await db.tickets().updateTicketPayment(std::move(paymentWrite));
    if (!alive) co_return;
    lastCashOut = cashOut;
    cashOut.reset();
    notifyChanged();
    co_await utils::alertAlert(vt::voucherClaimed);
    if (!alive) co_return;
    paymentRecords = co_await db.tickets().getPaymentRecordByTicket(ticket->ticketId);
    if (alive) notifyChanged();
}
