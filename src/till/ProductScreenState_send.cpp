// Send and hold: storing the cart as a new ticket or as new lines of the
// stored one, leaving the till, and the kitchen print after it has closed.
#include "till/ProductScreenState.h"

#include "cart/LineEditorController.h"
#include "cart/TicketGate.h"
#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/NewTicket.h"
#include "data/TicketRefusal.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Money.h"
#include "platform/Spawn.h"
#include "platform/Timing.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/DialogHost.h"
#include "shell/DialogLink.h"
#include "shell/LockScreenSeam.h"
#include "shell/Pref.h"
#include "shell/PrintService.h"
#include "shell/dialogs.h"
#include "till/TillAsks.h"
#include "till/TillTexts.h"

namespace {
QList<OrderModel> valuesOf(const QList<CartController::Line> &lines)
{
    QList<OrderModel> out;
    out.reserve(lines.size());
    for (const CartController::Line &line : lines) out.append(*line);
    return out;
}

std::vector<OrderModel> linesToStore(const QList<CartController::Line> &lines)
{
    std::vector<OrderModel> out;
    out.reserve(size_t(lines.size()));
    for (const CartController::Line &line : lines) out.push_back(*line);
    return out;
}

// The kitchen print runs for a till that has closed: it holds only the id.
QCoro::Task<void> printKitchen(QString ticketId)
{
    auto *print = Get::find<PrintService>();
    if (!print) co_return;
    std::optional<QString> id = std::move(ticketId);
    const KitchenPrintOptions options;
    co_await print->printToKitchen(std::move(id), options);
}

QCoro::Task<void> lockAfterSend()
{
    co_await Timing::sleep(ProductScreenState::kHandHeldLock);
    if (!Config::isHandHeld() || !Pref::getPrefBool(TillSettings::autoLockScreen)) co_return;
    const LockScreenRequest identify;
    if (auto *opener = Get::find<LockScreenOpener>()) (void)co_await opener->open(identify);
}

void closeLink(const std::shared_ptr<DialogLink> &link)
{
    if (link) link->close();
}

const QString kitchenTypes[] = {QStringLiteral("takeout"), QStringLiteral("bar"), QStringLiteral("dining")};
const QString quietTypes[] = {QStringLiteral("delivery"), QStringLiteral("ONLINE_DELIVERY"), QStringLiteral("PICKUP"),
    QStringLiteral("ONLINE_TAKE_AWAY")};

template <class List>
bool among(const List &list, const QString &type)
{
    return std::find(std::begin(list), std::end(list), type) != std::end(list);
}
}  // namespace

std::shared_ptr<void> ProductScreenState::beginTicketAction()
{
    if (ticketActionRunning()) return nullptr;
    auto held = std::make_shared<int>(0);
    m_ticketAction = held;
    return held;
}

double ProductScreenState::total() const
{
    return utils::getTotalSum(valuesOf(m_cart->unorderedList), valuesOf(m_cart->orderedList)).toDouble();
}

QCoro::Task<void> ProductScreenState::sendTo()
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    co_await sendHeld();
}

QCoro::Task<void> ProductScreenState::sendHeld(LeaveStored leave)
{
    const auto live = alive();
    clearCustomerDisplay();
    co_await lineEditor()._confirmClick();
    if (!live) co_return;
    // Runs while the ticket is stored, and after the till has gone. An action
    // that leaves its own way (a sign-out locks anyway) has no lock after it.
    if (!leave) ::spawn(lockAfterSend(), QStringLiteral("ProductScreenState.lockAfterSend"));
    co_await popHeld(std::move(leave));
}

QCoro::Task<void> ProductScreenState::sendToWithPop()
{
    const auto held = beginTicketAction();
    if (!held) co_return;
    co_await popHeld();
}

QCoro::Task<void> ProductScreenState::leaveAfterSend(const LeaveStored &leave, const Navigation &where)
{
    if (leave) co_await leave();
    else emit navigate(where);
}

QCoro::Task<void> ProductScreenState::popHeld(LeaveStored leave)
{
    const auto live = alive();
    co_await m_cart->updateCustomerPromotion();
    if (!live) co_return;
    if (m_cart->unorderedList.isEmpty()) {
        utils::closeOpenDialog();
        const bool mayClose = co_await goBackHeld();
        if (!live) co_return;
        const Navigation close;
        if (mayClose) co_await leaveAfterSend(leave, close);
        if (live) redraw();
        co_return;
    }
    const bool modifiersOk = co_await m_cart->modifierValidation();
    if (!live || !modifiersOk) co_return;
    const double sum = total();
    const bool mayStore = co_await zeroOrderValidation(sum);
    if (!live || !mayStore) co_return;

    const QString type = arguments.type;
    const bool retail = type == u"retail";
    const bool kitchen = among(kitchenTypes, type);
    if (!retail && !kitchen && !among(quietTypes, type)) co_return;  // "ONLINE_ORDER" and the like store nothing
    std::shared_ptr<DialogLink> indicator;
    if (retail || kitchen) indicator = utils::showLoadingDialog();
    const bool stored = co_await store(sum);
    closeLink(indicator);
    if (!live) co_return;
    if (!stored || !m_cart->ticketId) {
        if (!indicator) utils::closeOpenDialog();
        redraw();
        co_return;
    }
    if (!indicator) utils::closeOpenDialog();
    if (retail) {
        const Navigation freshTill{Navigation::Kind::Replace, TillTexts::route, Arguments{}.toRoute()};
        co_await leaveAfterSend(leave, freshTill);
        co_return;
    }
    const QString ticketId = *m_cart->ticketId;
    const Navigation close;
    co_await leaveAfterSend(leave, close);
    co_await printKitchen(ticketId);
}

QCoro::Task<bool> ProductScreenState::store(double sum)
{
    const auto live = alive();
    if (!m_cart->ticketId) {
        const std::optional<QString> created = co_await createTick(sum);
        co_return live &&created.has_value();
    }
    co_await updateTick(sum);
    co_return bool(live);
}

QCoro::Task<bool> ProductScreenState::goBack() { co_return co_await goBackThen(nullptr); }

QCoro::Task<bool> ProductScreenState::goBackThen(LeaveStored leave)
{
    const auto held = beginTicketAction();
    if (!held) co_return false;
    co_return co_await goBackHeld(std::move(leave));
}

QCoro::Task<bool> ProductScreenState::goBackHeld(LeaveStored leave)
{
    const auto live = alive();
    const bool retail = Config::isRetail();
    if (!retail) {
        (void)co_await checkKotPrint();
        if (!live) co_return false;
    }
    if (!m_cart->unorderedList.isEmpty()) {
        const DisplayText question(retail ? TillTexts::saveRetail : TillTexts::saveAndSend, 30);
        const std::optional<bool> answer = co_await AlertBox::confirmAlert(this, question);
        if (!live || !answer) co_return false;
        if (!*answer) co_return true;  // "Cancel": leave, the unsent lines are lost
        // Send leaves the till itself, or the asking action does once the lines are stored.
        co_await sendHeld(std::move(leave));
        co_return false;
    }
    if (!m_cart->orderedList.isEmpty() && m_cart->ticketId) {
        co_await updateTick(total());
        if (!live) co_return false;
    }
    co_return true;
}

QCoro::Task<bool> ProductScreenState::checkKotPrint()
{
    const auto live = alive();
    const bool unprinted = std::any_of(m_cart->orderedList.begin(), m_cart->orderedList.end(),
        [](const CartController::Line &line) { return line->printKot == 0; });
    if (!unprinted) co_return true;
    DisplayText question(TillTexts::unprinted, 30);
    const std::optional<QString> answer = co_await AlertBox::confirmAlertThree(this, question);
    if (!live || !answer) co_return false;
    if (*answer == TillTexts::saveAndPrintAnswer) co_await printToKitchenPrinter();
    co_return true;
}

QCoro::Task<void> ProductScreenState::printToKitchenPrinter()
{
    if (!m_cart->ticketId) co_return;
    co_await printKitchen(*m_cart->ticketId);
}

QCoro::Task<std::optional<QString>> ProductScreenState::createTick(double sum)
{
    const auto live = alive();
    CreateTicketOptions options;
    options.cartToken = m_cart->cartToken;
    if (Pref::getPrefBool(TillSettings::pagerOnPos) && Pref::getPrefBool(arguments.type + TillSettings::pagerOnPos)) {
        const PagerAsk ask;
        const std::optional<QString> pager = co_await DialogHost::current().ask(ask);
        if (!live) co_return std::nullopt;
        const QString number = pager.value_or(QString());
        if (number.isEmpty()) {
            co_await utils::alertAlert(TillTexts::enterPager);
            co_return std::nullopt;
        }
        options.pagerNo = number;
    }
    const std::optional<QString> customerId =
        m_cart->customer ? std::optional<QString>(m_cart->customer->customerId) : std::nullopt;
    // The call is made before it is awaited: its many temporaries stay out
    // of the co_await expression.
    QCoro::Task<TicketStore::CreatedTicket> storing = TicketGate::createTicket(*m_db, {.agreedDeliveryTime = Clock::nowMs(),
        .note = m_cart->note,
        .createBy = Pref::getPrefInt(TillSettings::staffId, 0),
        .customerId = customerId,
        .guest = m_cart->guest,
        .lines = linesToStore(m_cart->unorderedList),
        .tableId = tableId,
        .terminalId = Pref::getPrefInt(TillSettings::terminalId, 0),
        .status = QStringLiteral("UNPAID"),
        .orderType = arguments.type,
        .total = sum,
        .userId = Pref::getPrefInt(TillSettings::userId, 0),
        .options = options},
        TicketGate::Asking::Cashier);
    const TicketStore::CreatedTicket created = co_await std::move(storing);
    if (!live) co_return std::nullopt;
    // A double submission is the first tap's ticket: that one goes on.
    if (!created.created() || !created.ticketId) co_return std::nullopt;
    m_cart->ticketId = created.ticketId;
    // The lines are the ticket's now; the reload shows them as submitted.
    co_await loadData(true);
    if (!live) co_return std::nullopt;
    // A copy: co_return moves from what it is given.
    std::optional<QString> id = m_cart->ticketId;
    co_return id;
}

QCoro::Task<void> ProductScreenState::updateTick(double sum)
{
    const auto live = alive();
    if (!m_cart->ticketId) {
        co_await utils::alertAlert(TillTexts::updateWithoutTicket);
        co_return;
    }
    const std::optional<QString> customerId =
        m_cart->customer ? std::optional<QString>(m_cart->customer->customerId) : std::nullopt;
    const QList<CartController::Line> sent = m_cart->unorderedList;
    QCoro::Task<void> storing = m_db->tickets().updateTicket(m_cart->note, Pref::getPrefInt(TillSettings::staffId, 0), customerId,
        m_cart->guest, linesToStore(sent), tableId, Pref::getPrefInt(TillSettings::terminalId, 0), *m_cart->ticketId, sum,
        Pref::getPrefInt(TillSettings::userId, 0));
    co_await std::move(storing);
    if (!live) co_return;
    // Stored now: they leave the unsent lines, so no later path stores them again.
    for (const CartController::Line &line : sent) m_cart->unorderedList.removeOne(line);
    redraw();
}

QCoro::Task<bool> ProductScreenState::zeroOrderValidation(double sum)
{
    // The store's own rule, asked before anything else of the send: the
    // unsent lines are the ones it would store.
    const std::optional<TicketRefusal> refusal =
        zeroValueRefusal(sum, m_cart->unorderedList, [](const CartController::Line &line) { return line->tempRate; });
    if (!refusal) co_return true;
    co_await TicketGate::show(*refusal);
    co_return false;
}

QCoro::Task<bool> ProductScreenState::backAction(bool portrait)
{
    if (portrait && m_cart->selectedOrder) {
        m_cart->selectedOrder = nullptr;
        redraw();
        co_return false;
    }
    const auto live = alive();
    const bool leave = co_await goBack();
    if (!live || !leave) co_return false;
    clearCustomerDisplay();
    co_return true;
}
