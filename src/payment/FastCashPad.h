#pragma once
// The fast-cash pad's entry (PaymentButtons): one cash amount keyed as text
// and handed back to the opener, who decides what it is for (the till pays
// with it, the table plan cashes out, the payment screen keeps it as the
// cash-out; PaymentDialogs::fastCash opens it). Its rules are its own, not the payment keypad's: the first key
// replaces the opening amount, leading zeros stay, nothing caps the length.
#include <QString>

class FastCashPad {
public:
    explicit FastCashPad(QString initialAmount = QStringLiteral("0"));

    // A key of "0".."9", "00" or ".".
    void incrementPay(const QString &key);
    void clear();         // "clear"
    void clearOneStep();  // "⌫"

    QString pay() const { return m_pay; }
    bool typed() const { return m_typed; }

private:
    QString m_pay;
    bool m_typed = false;
};

namespace FastCashTexts {
inline const QString header = QStringLiteral("Cash");
inline const QString currency = QStringLiteral("$");
inline const QString back = QStringLiteral("\u232B");
inline const QString clear = QStringLiteral("clear");
inline const QString ok = QStringLiteral("Ok");
}  // namespace FastCashTexts
