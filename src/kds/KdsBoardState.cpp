#include "kds/KdsBoardState.h"

#include "data/DatabaseController.h"
#include "data/UpkeepStore.h"
#include "kds/KdsAsks.h"
#include "kds/KdsCardModel.h"
#include "kds/KdsTexts.h"
#include "platform/Clock.h"
#include "platform/Get.h"
#include "platform/Timing.h"
#include "sales/OrderObject.h"
#include "shell/DialogHost.h"
#include "shell/Pref.h"

namespace {
const KdsTickets kNone;
}

KdsBoardState::KdsBoardState(QObject *parent) : ScreenController(parent), m_kds(Get::find<KdsController>())
{
    m_control = Pref::getPrefBool(QStringLiteral("ORDER_STATUS_CONTROL"), false);
    m_tabs = m_control ? QStringList{"PENDING", "PREPARED", "COMPLETED"} : QStringList{"PENDING", "COMPLETED"};
    m_alertMinutes = KdsCardModel::alertMinutes(Pref::getPref(QStringLiteral("ALERT_DURATION"), QStringLiteral("10")));
    m_tick.setInterval(Timing::scaled(kTick));
    m_lineReload.setSingleShot(true);
    m_lineReload.setInterval(Timing::scaled(kLineReload));
    connect(&m_lineReload, &QTimer::timeout, this, [this] {
        if (m_kds) spawn(m_kds->loadData(), QStringLiteral("loadData"));
    });
    if (m_kds) connect(m_kds, &KdsController::listsChanged, this, &KdsBoardState::listsChanged);
}

void KdsBoardState::open()
{
    if (m_kds) spawn(m_kds->loadData(), QStringLiteral("loadData"));
    m_tick.start();
    spawn(watchOpeningLines(), QStringLiteral("watchOrder"));
}

QCoro::Task<void> KdsBoardState::watchOpeningLines()
{
    const Alive alive = this->alive();
    auto *db = Get::find<DatabaseController>();
    if (!db) co_return;
    const qint64 now = Clock::nowMs();
    QCoro::AsyncGenerator<OrderObject> lines = db->upkeep().watchOrder(now - 3'600'000, now + 7'200'000);
    auto it = co_await lines.begin();
    if (!alive) co_return;
    while (it != lines.end()) {
        // One reload for a burst of lines, a second after it.
        if (!m_lineReload.isActive()) m_lineReload.start();
        co_await ++it;
        if (!alive) co_return;
    }
}

void KdsBoardState::setCurrentTab(int index)
{
    if (index < 0 || index >= m_tabs.size() || index == m_tab) return;
    m_tab = index;
    emit listsChanged();
}

QString KdsBoardState::tabLabel(int index) const
{
    static const QMap<QString, QString> names{{"PENDING", KdsTexts::running}, {"PREPARED", KdsTexts::ready}, {"COMPLETED", KdsTexts::completed}};
    return names.value(m_tabs.value(index)) + QStringLiteral(" ( ") + QString::number(ticketsOf(index).size()) + QStringLiteral(" )");
}

const KdsTickets &KdsBoardState::ticketsOf(int index) const
{
    if (!m_kds || index < 0 || index >= m_tabs.size()) return kNone;
    return m_kds->getTickets(m_tabs.at(index));
}

bool KdsBoardState::isSelected(const TicketsObject &ticket) const { return m_selected && m_selected->ticketId == ticket.ticketId; }

KdsTicket KdsBoardState::inCurrent(const QString &ticketId) const
{
    for (const KdsTicket &t : ticketsOf(m_tab))
        if (t->ticketId == ticketId) return t;
    return nullptr;
}

KdsTicket KdsBoardState::selected() const
{
    if (!m_selected) return nullptr;
    // The fresh object of the latest reload when the tab still lists it.
    const KdsTicket current = inCurrent(m_selected->ticketId);
    return current ? current : m_selected;
}

void KdsBoardState::selectNext()
{
    const KdsTickets &list = ticketsOf(m_tab);
    if (list.isEmpty()) return;
    qsizetype at = -1;
    for (qsizetype i = 0; m_selected && i < list.size(); ++i)
        if (list.at(i)->ticketId == m_selected->ticketId) at = i;
    m_selected = list.at(at < 0 || at + 1 >= list.size() ? 0 : at + 1);
    notifyChanged();
}

void KdsBoardState::selectPrevious()
{
    const KdsTickets &list = ticketsOf(m_tab);
    if (list.isEmpty()) return;
    if (!m_selected) {
        m_selected = list.first();
        notifyChanged();
        return;
    }
    qsizetype at = -1;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i)->ticketId == m_selected->ticketId) at = i;
    m_selected = list.at(at <= 0 ? list.size() - 1 : at - 1);
    notifyChanged();
}

void KdsBoardState::switchTabs()
{
    m_tab = m_tab == 0 ? 1 : 0;
    emit listsChanged();
}

QCoro::Task<void> KdsBoardState::bump()
{
    const KdsTicket ticket = selected();
    if (!ticket || !m_kds) co_return;
    const Alive alive = this->alive();
    const QString status = KdsCardModel::toggleStatus(*ticket, KdsController::thisTerminal());
    co_await m_kds->changeTicketStatus(status, ticket);
    if (!alive) co_return;
    m_selected = ticket;
    notifyChanged();
}

QCoro::Task<void> KdsBoardState::action(KdsTicket ticket)
{
    if (!ticket || !m_kds) co_return;
    const Alive alive = this->alive();
    const QString label = KdsCardModel::actionLabel(*ticket, KdsController::thisTerminal(), m_control);
    co_await m_kds->changeTicketStatus(KdsCardModel::actionStatus(label), ticket);
    if (alive) notifyChanged();
}

QCoro::Task<void> KdsBoardState::clearAll()
{
    const Alive alive = this->alive();
    const KdsClearAllAsk ask;
    const std::optional<bool> answer = co_await DialogHost::current().ask(ask, DialogPlace(parent()));
    if (!alive || !answer || !*answer || !m_kds) co_return;
    spawn(m_kds->clearAll(), QStringLiteral("clearAll"));
}
