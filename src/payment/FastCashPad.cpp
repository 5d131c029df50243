#include "payment/FastCashPad.h"

FastCashPad::FastCashPad(QString initialAmount) : m_pay(std::move(initialAmount)) {}

void FastCashPad::incrementPay(const QString &key)
{
    if (!m_typed) {
        m_typed = true;
        m_pay = key;
        return;
    }
    if (key == QLatin1String(".") && m_pay.contains(QLatin1Char('.'))) return;
    if (m_pay == QLatin1String("0") && key != QLatin1String(".")) {
        m_pay = key;
        return;
    }
    m_pay += key;
}

void FastCashPad::clear() { m_pay = QStringLiteral("0"); }

void FastCashPad::clearOneStep()
{
    if (m_pay.size() <= 1) m_pay = QStringLiteral("0");
    else m_pay.chop(1);
}
