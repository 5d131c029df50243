#include "tables/PaidTabController.h"

#include "data/DatabaseController.h"
#include "data/TicketStore.h"
#include "data/DownloadStore.h"
#include "platform/Get.h"
#include "shell/DatePattern.h"
#include "shell/DialogLink.h"
#include "shell/dialogs.h"
#include "sync/BackOfficeCalls.h"
#include "sync/DownloadEnvelopes.h"
#include "sync/SyncController.h"
#include "shell/Toast.h"
#include "tables/TicketListTexts.h"
#include "tables/TicketPrints.h"

#include <QPointer>
#include <QtDebug>

namespace {
QCoro::Task<std::vector<TicketsObject>> gatewayQuery(PaidTabController::Filters f)
{
    auto *db = Get::find<DatabaseController>();
    if (!db) throw std::runtime_error("no store gateway");
    co_return co_await db->tickets().getAllPaidTickets(f.start, f.end, f.customer, f.invoice, f.voided, f.refunded, f.paid);
}

// The refund's done action: the list searches again, if it is still there.
QCoro::Task<void> searchAgain(QPointer<PaidTabController> tab)
{
    if (tab) co_await tab->filterTicket();
}

std::optional<QDate> dayOf(const QString &text)
{
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (when.isValid()) return when.date();
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid()) return day;
    return std::nullopt;
}

QDateTime instantOf(const QString &text)
{
    QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    if (!when.isValid()) when = QDateTime(QDate::fromString(text, Qt::ISODate), QTime(0, 0));
    return when;
}
}  // namespace

PaidTabController::PaidTabController(QObject *parent) : PaidTabController(gatewayQuery, parent) {}

PaidTabController::PaidTabController(Query query, QObject *parent)
    : ScreenController(parent), m_query(std::move(query)), m_cart(new PaidCartController(this))
{
    connect(m_cart, &ScreenController::changed, this, [this] { notifyChanged(); });
    if (Get::find<TicketRefund>())
        m_cart->setRefundAction([this](TicketsObject t, TicketRefund::Counts s, std::vector<OrderModel> l, double a) {
            return refundWithDialog(std::move(t), std::move(s), std::move(l), a);
        });
}

std::optional<std::pair<QDateTime, QDateTime>> PaidTabController::period(const QString &startText,
    const QString &endText)
{
    const std::optional<QDate> first = dayOf(startText);
    const std::optional<QDate> last = dayOf(endText);
    if (!first || !last) return std::nullopt;
    // The following midnight, not 24 hours on: a clock change keeps the day whole.
    return std::pair{QDateTime(*first, QTime(0, 0)), QDateTime(last->addDays(1), QTime(0, 0))};
}

QString PaidTabController::dayText(const QDate &day)
{
    return DatePattern::format(QDateTime(day, QTime(0, 0)), u"yyyy-MM-dd");
}

void PaidTabController::setSwitch(const QString &name, bool on)
{
    if (name == TicketListTexts::voidSwitch) voided = on;
    if (name == TicketListTexts::refundSwitch) refunded = on;
    if (name == TicketListTexts::paidSwitch) paid = on;
    // A checkbox only changes the filter; the pane starts afresh.
    refreshCart();
    notifyChanged();
}

QCoro::Task<std::optional<std::vector<TicketsObject>>> PaidTabController::run(Filters filters)
{
    const quint64 generation = ++m_generation;
    const Alive alive = this->alive();
    std::optional<std::vector<TicketsObject>> rows;
    try {
        rows = co_await m_query(std::move(filters));
    } catch (const std::exception &e) {
        qWarning().noquote() << "paid list query failed:" << e.what();
    }
    // An older query that ends late would put back what a newer one left out.
    if (!alive || generation != m_generation) co_return std::nullopt;
    co_return rows;
}

QCoro::Task<void> PaidTabController::loadData()
{
    const QDate today = QDateTime::currentDateTime().date();
    startText = DatePattern::format(QDateTime(today, QTime(0, 0)), u"yyyy-MM-ddTHH:mm:ss");
    endText = DatePattern::format(QDateTime(today, QTime(23, 59, 59)), u"yyyy-MM-ddTHH:mm:ss");
    const Alive alive = this->alive();
    Filters f{instantOf(startText), instantOf(endText), customerText, invoiceText, voided, refunded, paid};
    auto rows = co_await run(std::move(f));
    if (!alive || !rows) co_return;
    m_tickets = std::move(*rows);
    if (!m_selected && !m_tickets.empty()) select(m_tickets.front());
    notifyChanged();
}

QCoro::Task<void> PaidTabController::filterTicket()
{
    if (startText.isEmpty() || endText.isEmpty()) {
        Toast::show(TicketListTexts::selectDate, 3);
        co_return;
    }
    const auto span = period(startText, endText);
    if (!span) {
        Toast::show(TicketListTexts::selectDate, 3);
        co_return;
    }
    if (instantOf(startText) > instantOf(endText)) {
        Toast::show(TicketListTexts::startAfterEnd, 3);
        co_return;
    }
    const Alive alive = this->alive();
    Filters f{span->first, span->second, customerText, invoiceText, voided, refunded, paid};
    auto rows = co_await run(std::move(f));
    if (!alive || !rows) co_return;
    m_tickets = std::move(*rows);
    if (m_tickets.empty())
        select(std::nullopt);
    else
        select(m_tickets.front());
    notifyChanged();
    Toast::show(TicketListTexts::success, 3);
}

void PaidTabController::select(std::optional<TicketsObject> ticket)
{
    m_selected = std::move(ticket);
    m_lines.clear();
    if (m_selected)
        if (auto *db = Get::find<DatabaseController>()) m_lines = db->tickets().getTickets(m_selected->ticketId);
    refreshCart();
}

void PaidTabController::refreshCart()
{
    if (!m_selected) return;
    m_cart->show(*m_selected, m_lines);
    spawn(m_cart->getPaymentRecords(), QStringLiteral("getPaymentRecords"));
}

void PaidTabController::ticketClicked(const TicketsObject &ticket)
{
    select(ticket);
    m_listShown = false;
    m_detailShown = true;
    notifyChanged();
}

bool PaidTabController::back()
{
    if (m_listShown || !m_detailShown) return false;
    m_listShown = true;
    m_detailShown = false;
    notifyChanged();
    return true;
}

QCoro::Task<void> PaidTabController::printReceipt()
{
    if (!m_selected) co_return;
    TicketsObject ticket = *m_selected;
    co_await TicketPrints::bill(std::move(ticket));
}

QCoro::Task<void> PaidTabController::printKitchen()
{
    if (!m_selected) co_return;
    QString ticketId = m_selected->ticketId;
    co_await TicketPrints::kitchenAgain(std::move(ticketId));
}

QCoro::Task<void> PaidTabController::refundWithDialog(TicketsObject ticket, TicketRefund::Counts selection,
    std::vector<OrderModel> lines, double amount)
{
    auto *refund = Get::find<TicketRefund>();
    if (!refund) co_return;
    QPointer<PaidTabController> self(this);
    std::function<QCoro::Task<void>()> onDone = [self] { return searchAgain(self); };
    co_await refund->refund(std::move(ticket), std::move(selection), std::move(lines), std::move(onDone), amount);
}

QCoro::Task<void> PaidTabController::downloadFromServer()
{
    const Alive alive = this->alive();
    // Closed by its own handle: "Success" comes on top of it meanwhile.
    const std::shared_ptr<DialogLink> loading = utils::showLoadingDialog();
    auto *sync = Get::find<SyncController>();
    QPointer<DatabaseController> db = Get::find<DatabaseController>();
    if (!sync || !db) {
        loading->close();
        co_return;
    }
    const QString ticketId = invoiceText;
    const ApiResult<Json> answer = co_await sync->backOffice().getSingleTicket(ticketId);
    std::optional<GroupSyncModel::Data> data;
    if (answer.ok()) {
        try {
            data = GroupSyncModel::Data::fromJson(answer.value());
        } catch (const std::exception &e) {
            qWarning().noquote() << "downloaded ticket" << ticketId << "does not read:" << e.what();
        }
    }
    if (!data || !db) {
        loading->close();
        co_return;
    }
    co_await db->downloads().insetAllTickets(std::move(data->ticket));
    if (db) co_await db->downloads().insetAllOrders(std::move(data->orders));
    if (db) co_await db->downloads().insetAllOrderModifiers(std::move(data->ordermodifier));
    if (db) co_await db->downloads().insetAllCustomers(std::move(data->customer));
    if (db) co_await db->downloads().insertOrUpdatePaymentRecord(std::move(data->payment_record));
    if (alive) co_await filterTicket();
    loading->close();
}
