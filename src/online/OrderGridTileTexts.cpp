#include "online/OrderGridTileTexts.h"

#include "online/OnlineOrderTexts.h"
#include "sales/Totals.h"
#include "shell/Config.h"
#include "shell/DatePattern.h"

#include <algorithm>

QString OrderGridTileTexts::typeLabel(const QString &ticketType)
{
    QString rest = ticketType;
    rest.remove(QStringLiteral("ONLINE_"));
    if (rest.isEmpty()) return rest;
    return rest.left(1).toUpper() + rest.mid(1).toLower();
}

QString OrderGridTileTexts::getType(const TicketsObject &ticket)
{
    const QString type = ticket.ticketType.toLower();
    if (type.contains(QLatin1String("dining"))) return OnlineOrderTexts::tableSideAt;
    if (type.contains(QLatin1String("delivery"))) return OnlineOrderTexts::deliveryTypeAt;
    return OnlineOrderTexts::takeoutTypeAt;
}

OrderGridTileTexts OrderGridTileTexts::of(const TicketsObject &t, qint64 nowMs)
{
    OrderGridTileTexts out;
    out.name = t.customer ? t.customer->name : OnlineOrderTexts::tablsideCustomer;
    out.uber = t.uber_order.value_or(false);
    out.type = typeLabel(t.ticketType);
    out.tableId = t.tableId;
    const QString deliveryType = t.deliveryType.value_or(QString());
    out.deliveryType = t.deliveryType ? deliveryType : QStringLiteral("-");

    const qint64 due = t.deliveryTime.value_or(0);
    const qint64 agreed = t.agreedDeliveryTime.value_or(0);
    if (deliveryType == QLatin1String("SCHEDULED") || agreed == 0)
        out.dueRow = due != 0 ? DatePattern::format(due, u"dd-MM @ hh:mm aa") : OnlineOrderTexts::invalidTime;
    if (agreed != 0 && deliveryType == QLatin1String("ASAP"))
        out.agreedRow = getType(t) + QLatin1Char(' ') + DatePattern::format(agreed, u"hh:mm aa");

    out.total = Config::currency() + utils::fixed2(utils::ticketPrice(t, t.orders));
    out.status = t.ticketStatus.value_or(QString());
    out.statusTone = out.status == QLatin1String("UNPAID") ? Tone::Bad : Tone::Good;
    const qint64 left = due - nowMs;
    out.minutesLeft = QString::number(left / 60'000);  // toward zero
    out.minutesTone = left >= 0 ? Tone::Good : Tone::Bad;
    return out;
}

int OrderGridTileTexts::tilesPerRow(int gridWidth)
{
    const int room = gridWidth - 2 * kMargin + kGap;
    return std::clamp(room / (kMinTileWidth + kGap), 1, 5);
}
