// The kitchen display's reads and writes: its window of tickets, the
// per-terminal marks, and the done flags of its lines.
#include "data/AuditMeta.h"
#include "data/TicketStore.h"
#include "data/DatabaseController.h"
#include "data/StoreBoxes.h"
#include "sales/OrderObject.h"
#include "sales/TicketsObject.h"
#include "shell/Pref.h"

#include <QtDebug>

namespace {
using auditmeta::method;
const QString kDoneFlagSuffix = QStringLiteral("ORDER_ID");
}  // namespace

std::vector<TicketsObject> TicketStore::getKdsWindow(qint64 from, qint64 to)
{
    return tickets->query(TicketsObject_::updateAt.between(from, to)).order(TicketsObject_::id).build().find();
}

std::optional<TicketsObject> TicketStore::updateKdsMark(const QString &ticketId, KdsMark mark, const QString &terminal)
{
    return store().write([&]() -> std::optional<TicketsObject> {
        std::optional<TicketsObject> stored = storedTicket(ticketId);
        if (!stored) return std::nullopt;
        QStringList writeKds = stored->writeKds;
        QStringList markOrder = stored->markOrder;
        switch (mark) {
        case KdsMark::Complete:
            if (!writeKds.contains(terminal)) writeKds << terminal;
            break;
        case KdsMark::Prepare:
            if (!markOrder.contains(terminal)) markOrder << terminal;
            break;
        case KdsMark::Pending:
            writeKds.removeAll(terminal);
            break;
        }
        // Not stamped: the kitchen marks reach the others by relay, not by upload.
        TicketsObject changed = stored->copyWith({.markOrder = markOrder, .writeKds = writeKds});
        putTicketChange(changed, method("updateKdsMark"));
        return changed;
    });
}

QCoro::Task<void> TicketStore::dropStaleDoneFlags()
{
    QStringList stale;
    for (const QString &key : Pref::getPreferenceValues()) {
        if (!key.endsWith(kDoneFlagSuffix) || key.size() == kDoneFlagSuffix.size()) continue;
        // Only the flags the display writes: a boolean under a line id.
        const std::optional<nlohmann::ordered_json> value = Pref::getPrefJson(key);
        if (!value || !value->is_boolean()) continue;
        const QString lineId = key.left(key.size() - kDoneFlagSuffix.size());
        if (!orders->query(OrderObject_::orderId.equals(lineId)).build().findFirst()) stale << key;
    }
    for (const QString &key : stale) co_await Pref::removePref(key);
    if (!stale.isEmpty()) qInfo("kitchen display: %lld done flags of lines no longer stored dropped", static_cast<long long>(stale.size()));
}
