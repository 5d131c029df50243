// The payment screen's keypad, selection, panes and app-bar actions: what the
// screen draws from and what its keys change. Nothing here writes to the store
// except through the tender and drawer operations it starts.
#include "payment/PaymentScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "events/EventController.h"
#include "payment/PaymentDialogs.h"
#include "payment/PaymentTexts.h"
#include "payment/keypadEntry.h"
#include "platform/Get.h"
#include "platform/Spawn.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/PinGate.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"

#include <algorithm>

namespace pt = paymenttexts;

namespace {
bool sameLine(const OrderModel &a, const OrderModel &b) { return a.id.value_or(QString()) == b.id.value_or(QString()); }

// "HOLD" says the ticket is at the payment screen. Left without a payment it
// is an open ticket again, here, on the other terminals and in the cloud; a
// ticket a tender already moved on is left as it is.
QCoro::Task<void> releaseHold(QString ticketId)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const std::optional<TicketsObject> stored = co_await db->tickets().getTicketById(ticketId);
    if (!stored || stored->ticketStatus != u"HOLD") co_return;
    co_await db->tickets().updateTicketStatus(stored->customerId, QStringLiteral("UNPAID"), *stored);
}
}  // namespace

// --- keypad --------------------------------------------------------------------------

void PaymentScreenState::incrementPay(const QString &key)
{
    keypadentry::Entry entry{amountEntry, typing};
    keypadentry::incrementPay(entry, key);
    amountEntry = entry.text;
    typing = entry.typing;
    notifyChanged();
}

void PaymentScreenState::clear()
{
    amountEntry = QStringLiteral("0");
    notifyChanged();
}

void PaymentScreenState::clearOneStep()
{
    keypadentry::Entry entry{amountEntry, typing};
    keypadentry::clearOneStep(entry);
    amountEntry = entry.text;
    notifyChanged();
}

void PaymentScreenState::exact()
{
    if (!selection.empty() || !paymentSplits.empty()) return;
    amountEntry = utils::fixed2(amountDue());
    notifyChanged();
}

void PaymentScreenState::openKeypad(const QString &tender)
{
    exact();
    tenderName = tender;
    keypadOpen = true;
    typing = false;
    notifyChanged();
}

void PaymentScreenState::closeKeypad()
{
    keypadOpen = false;
    tenderName.clear();
    typing = false;
    notifyChanged();
}

void PaymentScreenState::quickKey(const QString &amount)
{
    amountEntry = amount;
    notifyChanged();
}

QCoro::Task<PaymentNavigation> PaymentScreenState::ok()
{
    keypadOpen = false;
    notifyChanged();
    co_return co_await paymentUpdate(tenderName);
}

// --- selection -----------------------------------------------------------------------

void PaymentScreenState::selectOrder(const OrderModel &line)
{
    const auto it = std::find_if(selection.begin(), selection.end(), [&](const auto &p) { return sameLine(p.first, line); });
    if (it != selection.end()) {
        it->second += 1;
        // Tapping past the unpaid quantity lets the line go.
        if (it->second > line.count - double(line.paidCount)) selection.erase(it);
    } else {
        selection.emplace_back(line, line.count < 1 ? line.count : 1.0);
    }
    const double value = getTotalAmountSplittable(selection) * (1 + (surcharge - discount + gratuity) / 100);
    selectedAmount = utils::fixed2(value);
    amountEntry = selectedAmount;
    notifyChanged();
}

double PaymentScreenState::getCount(const OrderModel &line) const
{
    for (const auto &[picked, count] : selection)
        if (sameLine(picked, line)) return count;
    return 0;
}

bool PaymentScreenState::isSelected(const OrderModel &line) const
{
    return std::any_of(selection.begin(), selection.end(), [&](const auto &p) { return sameLine(p.first, line); });
}

void PaymentScreenState::toggleSelectionPanel()
{
    selectionPanelExpanded = !selectionPanelExpanded;
    notifyChanged();
}

// --- ticket pane ---------------------------------------------------------------------

const std::vector<OrderModel> &PaymentScreenState::paneLines()
{
    if (lineOrder == sort::ASCEDING) {
        // Both keys descending, compared by UTF-16 code unit: combo batches
        // stay together ahead of plain lines, plain lines run Z to a.
        std::stable_sort(lines.begin(), lines.end(), [](const OrderModel &a, const OrderModel &b) {
            const int batch = QString::compare(a.comboBatch.value_or(QString()), b.comboBatch.value_or(QString()));
            if (batch != 0) return batch > 0;
            return QString::compare(a.menu.name, b.menu.name) > 0;
        });
    }
    return lines;
}

void PaymentScreenState::setLineOrder(sort order)
{
    lineOrder = order;
    notifyChanged();
}

double PaymentScreenState::taxOfTotal() const { return total() * 3 / 23; }

// --- tender pane ---------------------------------------------------------------------

bool PaymentScreenState::splitPartsWaitForChoice() const { return !paymentSplits.empty() && amountEntry == u"0"; }

QCoro::Task<void> PaymentScreenState::sorryChooseSplitPart()
{
    co_await AlertBox::showAlert(DisplayText(pt::chooseSplitPart), DisplayText(pt::sorry));
}

QCoro::Task<void> PaymentScreenState::cashTapped()
{
    if (splitPartsWaitForChoice()) {
        co_await sorryChooseSplitPart();
        co_return;
    }
    openKeypad(QStringLiteral("Cash"));
}

QCoro::Task<PaymentNavigation> PaymentScreenState::quickCash(QString amount)
{
    amountEntry = amount;
    notifyChanged();
    co_return co_await paymentUpdate(QStringLiteral("Cash"));
}

void PaymentScreenState::selectSplitPart(int index)
{
    if (index < 0 || index >= int(paymentSplits.size()) || paymentSplits[index].paid) return;
    paymentSplits[index].selected = !paymentSplits[index].selected;
    double sum = 0;
    for (const PaymentSplitModel &part : paymentSplits)
        if (part.selected) sum += part.splitted_value;
    amountEntry = utils::fixed2(sum);
    notifyChanged();
}

QCoro::Task<void> PaymentScreenState::drawerTapped()
{
    const auto alive = this->alive();
    std::optional<QString> permission = pt::openDrawerPermission;
    const bool allowed = co_await PinGate::validate(std::move(permission));
    if (!alive || !allowed) co_return;
    co_await openDrawer();
}

QCoro::Task<void> PaymentScreenState::cashOutTapped()
{
    const auto alive = this->alive();
    const std::optional<QString> text = co_await PaymentDialogs::fastCash(QStringLiteral("0"));
    if (!alive || !text) co_return;
    cashOut = keypadentry::number(*text);
    notifyChanged();
}

QString PaymentScreenState::cashOutLabel() const
{
    return pt::cashOut + (cashOut ? utils::shortestDecimal(*cashOut) : QString());
}

bool PaymentScreenState::walletPointsShown() const
{
    if (!customer || !walletPointRule) return false;
    const qint64 minimum = walletPointRule->minConsumablePoints.value_or(0);
    return minimum < customer->customerWalletPoints.value_or(0) && checkWalletUsage();
}

bool PaymentScreenState::membershipShown() const { return customer && customer->membershipType.has_value(); }

std::vector<TenderAction> PaymentScreenState::tenderActions() const
{
    using Op = TenderAction::Op;
    std::vector<TenderAction> row{{Op::SplitTender, pt::splitTender}};
    if (!selection.empty()) {
        row.push_back({Op::SplitBill, pt::splitBill});
        row.push_back({Op::SplitItem, pt::splitItem});
    }
    row.push_back({Op::Drawer, pt::drawer});
    row.push_back({Op::Voucher, pt::voucher});
    row.push_back({Op::PrintBill, pt::printBill});
    if (Pref::getPrefBool(QStringLiteral("CASH_OUT_WINDCAVE"))) row.push_back({Op::CashOut, cashOutLabel()});
    if (walletPointsShown()) row.push_back({Op::WalletPoints, pt::walletPoints});
    if (membershipShown()) row.push_back({Op::MembershipDiscounts, pt::membershipDiscounts});
    return row;
}

// --- app bar and back ----------------------------------------------------------------

std::vector<AppBarAction> PaymentScreenState::getActions(bool portrait) const
{
    using Op = AppBarAction::Op;
    const bool payLaterVisible = Pref::getPrefBool(QStringLiteral("PAY_LATER_VISIBILITY"), true);
    std::vector<AppBarAction> out;
    if (!portrait) {
        out.push_back({Op::CheckLastPayment, pt::checkLastPayment});
        out.push_back({Op::Customer, customer ? customer->name : pt::customer});
        out.push_back({Op::Surcharge, pt::surcharge});
        out.push_back({Op::Gratuity, pt::gratuity});
        out.push_back({Op::Discount, pt::discount});
        if (payLaterVisible) out.push_back({Op::PayLater, pt::account});
        return out;
    }
    if (!selection.empty()) {
        out.push_back({Op::Discount, pt::discount});
        out.push_back({Op::SplitBill, pt::splitBill});
    }
    if (tenderPaneShown) {
        AppBarAction cart{Op::Cart, pt::cart};
        cart.badge = int(lines.size());
        out.push_back(cart);
    }
    AppBarAction menu{Op::Menu, QString()};
    menu.menu = {{Op::Surcharge, pt::surcharge}, {Op::Gratuity, pt::gratuity}, {Op::Discount, pt::discount},
        {Op::PayLater, pt::payLater, payLaterVisible}};
    out.push_back(menu);
    return out;
}

bool PaymentScreenState::hasOperation(AppBarAction::Op)
{
    return true;
}

bool PaymentScreenState::hasOperation(TenderAction::Op op)
{
    using Op = TenderAction::Op;
    return op == Op::Drawer || op == Op::PrintBill || op == Op::CashOut || op == Op::SplitTender || op == Op::SplitBill
        || op == Op::SplitItem || op == Op::Voucher || op == Op::WalletPoints || op == Op::MembershipDiscounts;
}

void PaymentScreenState::showTicketPane()
{
    ticketPaneShown = true;
    tenderPaneShown = false;
    notifyChanged();
}

bool PaymentScreenState::back()
{
    if (ticketPaneShown) {
        tenderPaneShown = true;
        ticketPaneShown = false;
        selection.clear();
        notifyChanged();
        return true;
    }
    EventController::clearCustomerDisplay();
    if (ticketId) ::spawn(releaseHold(*ticketId), QStringLiteral("PaymentScreenState.releaseHold"));
    return false;
}
