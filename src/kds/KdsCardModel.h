#pragma once
// What a kitchen ticket card shows, worked out without widgets: the late
// test and its colours, the elapsed time, the header and info texts, the
// scheduled line, the stamps, the action, the lines with their combo headers
// and indents, and the text sizes the settings page stores. The board's card
// and the expanded view draw from it.
#include "sales/TicketsObject.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace KdsCardModel {

// `ALERT_DURATION` in whole minutes; 10 when it is not a whole number.
qint64 alertMinutes(const QString &setting);
// Late once the elapsed whole minutes exceed `alertMinutes` (at 11 min with 10).
bool isLate(const TicketsObject &ticket, qint64 nowMs, qint64 alertMinutes);
QColor headerColor(bool late);
// The clock icon's opacity: dimmed when late.
double clockOpacity(bool late);
// "mm:ss", from one hour on "hh:mm:ss".
QString elapsedText(const TicketsObject &ticket, qint64 nowMs);

// The order number, three blanks and the first line's price-tag name.
QString headerText(const TicketsObject &ticket);
// "dining_in" reads "Dining in".
QString orderTypeText(const QString &ticketType);
// The customer name's first word.
QString firstWord(const QString &name);
// "Delivery Time " and the time as "hh:mm AM".
QString deliveryText(qint64 epochMs);
// " Scheduled " + date when not today + " On  " + " hh:mmAM ", for a
// scheduled delivery with a time; none otherwise.
std::optional<QString> scheduledLine(const TicketsObject &ticket, qint64 nowMs);

struct Stamps {
    bool voided = false;     // "Void"
    bool retrieved = false;  // "Retrieved": completed at this terminal
    bool hold = false;       // "HOLD"
};
Stamps stamps(const TicketsObject &ticket, const QString &terminal);

// "Move To Pending", "Done" or "Mark as Prepared".
QString actionLabel(const TicketsObject &ticket, const QString &terminal, bool orderStatusControl);
// The status word the action's label asks for.
QString actionStatus(const QString &label);
// The keyboard's bump and the expanded view's toggle: "PENDING" for a ticket
// completed here, else "COMPLETED" (the Ready step is skipped).
QString toggleStatus(const TicketsObject &ticket, const QString &terminal);

struct Modifier {
    QString text;
    qint64 id = 0;
};
struct Line {
    std::optional<QString> comboHeader;  // "1    " + the combo's name
    bool indented = false;
    QString product;
    bool italic = false;
    bool done = false;
    bool voided = false;
    std::optional<QString> size;  // nine blanks + the size name
    std::optional<QString> note;  // eleven blanks + the kitchen note
    QList<Modifier> modifiers;
    QString lineId;
};
// A combo's name by its id; none when no such combo is stored.
using ComboName = std::function<std::optional<QString>(qint64 comboId)>;
// The card's lines in the ticket's order. `alternativeCount`: name before count.
QList<Line> lines(const TicketsObject &ticket, bool alternativeCount, const ComboName &comboName);

// A stored text size: the setting <element>"size", or `fallback` when none is
// stored; none when the stored text is not a decimal number.
std::optional<double> textSize(const QString &element, const QString &fallback);

}  // namespace KdsCardModel
