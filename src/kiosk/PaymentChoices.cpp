#include "kiosk/PaymentChoices.h"

#include "shell/Pref.h"

PaymentChoices PaymentChoices::read()
{
    return PaymentChoices{.crypto = Pref::getPrefBool(QStringLiteral("PIN_ENABLE"), false),
        .counter = Pref::getPrefBool(QStringLiteral("PAY_AT_COUNTER"), false),
        .eftpos = Pref::getPrefBool(QStringLiteral("EFTPOS_ON_KIOSK"), true)};
}

std::optional<int> PaymentChoices::automatic() const
{
    if (crypto && !counter && !eftpos) return Qr;
    if (!crypto && counter && !eftpos) return Counter;
    if (!crypto && !counter && eftpos) return Card;
    return std::nullopt;
}
