#include "kiosk/OrderPlacedState.h"

#include "kiosk/KioskTexts.h"
#include "shell/Pref.h"
#include "shell/RelativeTime.h"

namespace OrderPlacedState {

QStringList lines()
{
    return {Pref::getPref(QStringLiteral("SELF_KIOSK_LINE_ONE"), KioskTexts::orderPlacedLineOne),
        Pref::getPref(QStringLiteral("SELF_KIOSK_LINE_TWO_TEXT"), KioskTexts::orderPlacedLineTwo),
        Pref::getPref(QStringLiteral("SELF_KIOSK_LINE_THREE_TEXT"), KioskTexts::orderPlacedLineThree)};
}

std::optional<QString> readyLine(const TicketsObject &ticket, qint64 nowMs)
{
    if (!ticket.kioskBufferTime || *ticket.kioskBufferTime == 0) return std::nullopt;
    return KioskTexts::readyIn + RelativeTime::ahead(*ticket.kioskBufferTime, nowMs);
}
}  // namespace OrderPlacedState
