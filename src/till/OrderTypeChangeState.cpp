#include "till/OrderTypeChangeState.h"

#include "shell/Pref.h"
#include "till/TillBarTexts.h"

namespace {
namespace settings = TillBarSettings;

bool on(const QString &key) { return Pref::getPrefBool(key, true); }

QStringList offered()
{
    QStringList out;
    if (on(settings::enableTable) || on(settings::altTableOption)) out << QStringLiteral("dining");
    if (on(settings::enableDelivery)) out << QStringLiteral("delivery");
    if (on(settings::enableBar)) out << QStringLiteral("bar");
    // One key for both ways of taking the order away.
    if (on(settings::enableTakeout)) out << QStringLiteral("takeout") << QStringLiteral("PICKUP");
    return out;
}
}  // namespace

OrderTypeChangeState::OrderTypeChangeState(PickTable pickTable, AskGuests askGuests, QObject *parent)
    : ScreenController(parent), orderTypes(offered()), m_pickTable(std::move(pickTable)),
      m_askGuests(std::move(askGuests))
{
}

QString OrderTypeChangeState::label(const QString &type)
{
    if (type.isEmpty()) return type;
    return type.left(1).toUpper() + type.mid(1).toLower();
}

QCoro::Task<OrderTypeChoice> OrderTypeChangeState::choose(QString type)
{
    OrderTypeChoice out;
    out.type = type;
    out.guest = 0;
    if (type != u"dining" || !m_pickTable) co_return out;
    const std::optional<TableDataModel> table = co_await m_pickTable();
    if (!table) co_return out;
    out.table = table->table.id;
    if (Pref::getPrefBool(settings::disableTableCover, true)) {
        out.guest = 1;
    } else {
        std::optional<qint64> typed;
        if (m_askGuests) typed = co_await m_askGuests();
        out.guest = typed.value_or(0);
    }
    if (!table->tickets.isEmpty()) out.ticketId = table->tickets.front().ticketId;
    co_return out;
}
