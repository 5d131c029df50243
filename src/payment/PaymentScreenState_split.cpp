// Dividing the payment of one ticket: split tender cuts the amount due into
// parts paid one by one, split bill moves the selected lines to a new ticket
// paid on a nested screen, split item divides one line into equal lines.
#include "payment/PaymentHelpers.h"
#include "payment/PaymentScreenState.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "payment/PaymentDialogs.h"
#include "platform/Get.h"
#include "platform/IdSource.h"
#include "platform/Money.h"
#include "sales/Totals.h"
#include "shell/AlertBox.h"
#include "shell/Config.h"
#include "shell/Pref.h"
#include "shell/TerminalFlags.h"
#include "shell/Toast.h"
#include "shell/dialogs.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <cmath>

namespace {
using paymenthelpers::store;

const QString alreadySplit = QStringLiteral("Ticket Payment Already Split and paid ");
const QString wholeOrder = QStringLiteral("You cannot split whole orders");
const QString warning = QStringLiteral("Warning");
const QString paidMore = QStringLiteral("You have already paid more on this ticket");
const QString invalidTicket = QStringLiteral("Invalid Ticket");
const QString unableToSplit = QStringLiteral("Unable to split \n Invalid Ticket");
const QString oneLineOnly =
    QStringLiteral("You can only split one order at a time please select only one order to proceed");
const QString confirmItem = QStringLiteral("Would you like to confirm order item?");
const QString splittedNote = QStringLiteral("/-Splitted");

// Runs `done` on every way out of an operation while its screen lives: the
// one-operation guard and the busy state never stay on.
struct OperationEnd {
    ScreenController::Alive alive;
    std::function<void()> done;
    ~OperationEnd()
    {
        if (alive) done();
    }
};
}  // namespace

QCoro::Task<void> PaymentScreenState::splitTender()
{
    if (!ticket || !startMoneyOperation("splitTender")) co_return;
    const auto alive = this->alive();
    OperationEnd end{alive, [this] { m_moneyBusy = false; }};
    const bool anyPaid = std::any_of(paymentSplits.begin(), paymentSplits.end(), [](const auto &p) { return p.paid; });
    if (anyPaid) {
        const QString text = alreadySplit + Config::currency() + QStringLiteral(" ") + utils::shortestDecimal(paid);
        co_await AlertBox::showAlert(DisplayText(text), DisplayText(QStringLiteral("Sorry")));
        co_return;
    }
    const QString id = ticket->ticketId;
    // Gone before the count is asked: a dismissed count leaves no parts.
    co_await store().tickets().deleteAllPaymentSplitFromDB(id);
    if (!alive) co_return;
    paymentSplits.clear();
    notifyChanged();
    const std::optional<int> count = co_await PaymentDialogs::numberSelection();
    if (!alive || !count || *count <= 0) co_return;
    // Whole cents that add up to what is due: the parts close the ticket.
    const double due = amountDue();
    std::vector<PaymentSplitModel> parts;
    for (double value : Money::split(due, *count)) {
        PaymentSplitModel part;
        part.ticket_id = id;
        part.total_value = due;
        part.splitted_value = value;
        part.split_count = *count;
        parts.push_back(part);
    }
    co_await store().tickets().updatepaymentSplitIntoDb(parts);
    if (!alive) co_return;
    paymentSplits = store().tickets().getSplitPaymentRecords(id);
    notifyChanged();
}

QCoro::Task<void> PaymentScreenState::splitBillClicked()
{
    if (!startMoneyOperation("splitBillClicked")) co_return;
    const auto alive = this->alive();
    OperationEnd end{alive, [this] {
                         m_moneyBusy = false;
                         busy = false;
                         notifyChanged();
                     }};
    if (!ticket) {
        co_await utils::alertAlert(invalidTicket);
        co_return;
    }
    busy = true;
    notifyChanged();
    double all = 0;
    for (const OrderModel &line : lines) all += line.count;
    double picked = 0;
    for (const auto &[line, count] : selection) picked += count;
    if (std::abs(all - picked) < 1e-9) {
        Toast::show(wholeOrder);
        co_return;
    }
    if (Money::greater(selectionValue(), amountDue())) {
        busy = false;
        notifyChanged();
        co_await AlertBox::showAlert(DisplayText(paidMore), DisplayText(warning));
        co_return;
    }
    DatabaseController &db = store();
    const QString oldId = ticket->ticketId;
    const auto chosen = selection;
    linesToMove.clear();
    for (const auto &[line, count] : chosen) {
        if (std::abs(count - line.count) < 1e-9) {
            linesToMove.push_back(line);
            continue;
        }
        co_await db.tickets().createNewOrderUpdate(line, line.count - count);
        if (!alive) co_return;
        std::optional<OrderModel> divided = co_await db.tickets().createNewOrder(line, count);
        if (!alive) co_return;
        if (divided) linesToMove.push_back(*divided);
    }
    if (linesToMove.empty()) co_return;
    const std::optional<QString> newId = co_await splitBill();
    if (!alive || !newId) co_return;
    const double moved = TicketStore::getTotal(linesToMove);
    std::optional<TicketsObject> stored = co_await db.tickets().getTicketById(oldId);
    if (!alive) co_return;
    const double before = stored ? stored->subtotal : ticket->subtotal;
    co_await db.tickets().updateTicketPrice(oldId, Money::round2(before - moved));
    if (!alive) co_return;
    if (openNestedScreen) {
        co_await openNestedScreen(*newId);
        if (!alive) co_return;
    } else {
        qWarning() << "splitBill: no screen to pay ticket" << *newId << "on; it stays open";
    }
    co_await loadData();
}

QCoro::Task<std::optional<QString>> PaymentScreenState::splitBill()
{
    const qint64 terminal = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0);
    const QString newId = QString::number(terminal) + QString::number(IdSource::nextMs());
    if (!ticket) {
        co_await utils::alertAlert(unableToSplit);
        co_return std::nullopt;
    }
    const auto alive = this->alive();
    DatabaseController &db = store();
    // The gateway may go while it waits for the cluster head (at exit): it then answers at once.
    const QPointer<DatabaseController> gateway(&db);
    const QString shortId = co_await db.tickets().getShortId();
    if (!alive || !gateway) co_return std::nullopt;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    TicketsObject t;
    t.ticketId = newId;
    t.shortId = shortId;
    t.transId = QString::number(IdSource::nextUs()) + QString::number(QRandomGenerator::global()->bounded(999));
    t.tableId = ticket->tableId;
    t.ticketType = ticket->ticketType;
    t.ticketStatus = ticket->ticketStatus;
    t.deliveryTime = ticket->deliveryTime;
    t.deliveryType = ticket->deliveryType;
    t.guest = 1;
    t.userId = Pref::getPrefInt(QStringLiteral("USER_ID"), 0);
    t.terminalId = terminal;
    t.editedTerminal = terminal;
    t.createBy = Pref::getPrefInt(QStringLiteral("STAFF_ID"), 0);
    t.subtotal = Money::round2(TicketStore::getTotal(linesToMove));
    t.createAt = now;
    t.payAt = now;
    t.updateAt = now;
    t.isSync = 0;
    t.trainingMode = UiUtil::trainingMode();
    t.paid_from_customer_account = 0;
    co_await db.tickets().addTicket(t);
    if (!alive) co_return std::nullopt;
    for (const OrderModel &line : linesToMove) {
        co_await db.tickets().changeOrder(line.id.value_or(QString()), newId);
        if (!alive) co_return std::nullopt;
    }
    co_return newId;
}

QCoro::Task<void> PaymentScreenState::splitOrder()
{
    if (selection.empty()) co_return;
    if (selection.size() > 1) {
        AlertBox::errorAlert(oneLineOnly);
        co_return;
    }
    if (!ticket || !startMoneyOperation("splitOrder")) co_return;
    const auto alive = this->alive();
    OperationEnd end{alive, [this] { m_moneyBusy = false; }};
    const DisplayText question(confirmItem, 21);
    const std::optional<bool> confirmed = co_await AlertBox::confirmAlert(nullptr, question);
    if (!alive || confirmed != std::optional<bool>(true)) co_return;
    const std::optional<int> count = co_await PaymentDialogs::numberSelection();
    if (!alive || !count || *count <= 0) co_return;
    const int n = *count;
    DatabaseController &db = store();
    OrderModel line = selection.front().first;
    if (line.notePrice) line.notePrice = *line.notePrice / n;
    line.kitchenNote = line.kitchenNote.value_or(QString()) + splittedNote;
    for (ModifierModel &m : line.modifiers) {
        m.price /= n;
        if (!m.ordermodifierId) continue;
        co_await db.tickets().updateOrderModifier(*m.ordermodifierId, m.price);
        if (!alive) co_return;
    }
    line.count /= n;
    const qint64 staff = Pref::getPrefInt(QStringLiteral("STAFF_ID"), 0);
    const qint64 terminal = Pref::getPrefInt(QStringLiteral("TERMINAL_ID"), 0);
    const qint64 user = Pref::getPrefInt(QStringLiteral("USER_ID"), 0);
    const QString id = ticket->ticketId;
    // Each part keeps the line's kitchen mark: a line not sent yet still goes.
    const qint64 kitchenMark = line.printKot;
    if (n > 1) {
        std::vector<OrderModel> copies(size_t(n - 1), line);
        for (OrderModel &copy : copies) copy.id.reset();
        co_await db.tickets().createOrders(staff, kitchenMark, copies, terminal, id, user);
        if (!alive) co_return;
    }
    std::vector<OrderModel> changed{line};
    co_await db.tickets().UpdateOrders(staff, kitchenMark, changed, terminal, id, user);
    if (!alive) co_return;
    co_await loadData();
}
