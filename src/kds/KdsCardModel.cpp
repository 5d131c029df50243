#include "kds/KdsCardModel.h"

#include "cart/CartRows.h"
#include "print/TimeSheetPrint.h"
#include "shell/Pref.h"

#include <QDateTime>
#include <QLocale>

namespace KdsCardModel {

qint64 alertMinutes(const QString &setting)
{
    bool ok = false;
    const qint64 minutes = setting.trimmed().toLongLong(&ok);
    return ok ? minutes : 10;
}

bool isLate(const TicketsObject &ticket, qint64 nowMs, qint64 alertMinutes)
{
    return (nowMs - ticket.createAt) / 60'000 > alertMinutes;
}

QColor headerColor(bool late) { return late ? QColor(0xFF, 0x30, 0x08) : QColor(0x35, 0x35, 0x35); }

double clockOpacity(bool late) { return late ? 0.42 : 1.0; }

// Hours are written when there are any, as on the board: dropping them would
// show a ticket waiting 1 h 5 min as five minutes old.
QString elapsedText(const TicketsObject &ticket, qint64 nowMs) { return TimeSheetPrint::printDuration(nowMs - ticket.createAt); }

QString headerText(const TicketsObject &ticket)
{
    QString tag;
    if (!ticket.orders.isEmpty() && ticket.orders.first().tag) tag = ticket.orders.first().tag->tagName;
    return ticket.shortId.value_or(QString()) + QStringLiteral("   ") + tag;
}

QString orderTypeText(const QString &ticketType)
{
    if (ticketType.isEmpty()) return QString();
    QString text = ticketType.left(1).toUpper() + ticketType.mid(1).toLower();
    return text.replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString firstWord(const QString &name)
{
    const qsizetype blank = name.indexOf(QLatin1Char(' '));
    return blank < 0 ? name : name.left(blank);
}

namespace {
QString localTime(qint64 epochMs, const QString &format)
{
    return QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(epochMs), format);
}
}  // namespace

QString deliveryText(qint64 epochMs) { return QStringLiteral("Delivery Time ") + localTime(epochMs, QStringLiteral("hh:mm AP")); }

std::optional<QString> scheduledLine(const TicketsObject &ticket, qint64 nowMs)
{
    if (ticket.deliveryType != QStringLiteral("SCHEDULED") || !ticket.deliveryTime) return std::nullopt;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(*ticket.deliveryTime);
    // The whole date: the same day of another month is not today.
    const bool today = at.date() == QDateTime::fromMSecsSinceEpoch(nowMs).date();
    const QString day = today ? QString() : QLocale::c().toString(at, QStringLiteral("dd-MMM "));
    return QStringLiteral(" Scheduled ") + day + QStringLiteral(" On  ") + localTime(*ticket.deliveryTime, QStringLiteral(" hh:mmAP"))
        + QStringLiteral(" ");
}

Stamps stamps(const TicketsObject &ticket, const QString &terminal)
{
    const QString status = ticket.ticketStatus.value_or(QString());
    return {status == QStringLiteral("VOID"), ticket.writeKds.contains(terminal), status == QStringLiteral("HOLD")};
}

QString actionLabel(const TicketsObject &ticket, const QString &terminal, bool orderStatusControl)
{
    if (ticket.writeKds.contains(terminal)) return QStringLiteral("Move To Pending");
    if (!orderStatusControl) return QStringLiteral("Done");
    return ticket.markOrder.contains(terminal) ? QStringLiteral("Done") : QStringLiteral("Mark as Prepared");
}

QString actionStatus(const QString &label)
{
    if (label == QStringLiteral("Mark as Prepared")) return QStringLiteral("PREPARED");
    if (label == QStringLiteral("Move To Pending")) return QStringLiteral("PENDING");
    return QStringLiteral("COMPLETED");
}

QString toggleStatus(const TicketsObject &ticket, const QString &terminal)
{
    return ticket.writeKds.contains(terminal) ? QStringLiteral("PENDING") : QStringLiteral("COMPLETED");
}

QList<Line> lines(const TicketsObject &ticket, bool alternativeCount, const ComboName &comboName)
{
    auto nameOf = [&](const std::optional<QString> &comboId, qint64 missing) -> std::optional<QString> {
        bool ok = false;
        const qint64 id = comboId ? comboId->toLongLong(&ok) : missing;
        if (comboId && !ok) return std::nullopt;
        return comboName ? comboName(id) : std::nullopt;
    };
    QList<Line> out;
    QString batch;
    for (const OrderModel &o : ticket.orders) {
        Line line;
        line.lineId = o.id.value_or(QString());
        if (o.comboBatch && *o.comboBatch != batch) {
            const std::optional<QString> found = nameOf(o.comboId, 0);
            if (found && !found->isEmpty()) line.comboHeader = QStringLiteral("1    ") + *nameOf(o.comboId, 99999);
            batch = *o.comboBatch;
        }
        line.indented = !batch.isEmpty();
        const QString count = QString::number(qRound64(o.count));
        line.product = alternativeCount ? o.menu.name + QStringLiteral("  x  ") + count : count + QStringLiteral("  x  ") + o.menu.name;
        const std::optional<QString> own = o.comboId ? nameOf(o.comboId, 0) : std::nullopt;
        line.italic = own && !own->isEmpty();
        line.done = CartRows::isCompleted(o);
        line.voided = o.voidItem == 1;
        if (o.size && !o.size->isEmpty()) line.size = QString(9, QLatin1Char(' ')) + *o.size;
        if (o.kitchenNote && !o.kitchenNote->isEmpty()) line.note = QString(11, QLatin1Char(' ')) + *o.kitchenNote;
        for (const ModifierModel &m : o.modifiers)
            line.modifiers << Modifier{QStringLiteral("    ") + m.name + QStringLiteral(" (") + QString::number(m.quantity) + QStringLiteral(")"), m.id};
        out << line;
    }
    return out;
}

std::optional<double> textSize(const QString &element, const QString &fallback)
{
    bool ok = false;
    const double size = Pref::getPref(element + QStringLiteral("size"), fallback).trimmed().toDouble(&ok);
    if (!ok || size <= 0) return std::nullopt;
    return size;
}

}  // namespace KdsCardModel
