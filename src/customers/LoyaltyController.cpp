#include "customers/LoyaltyController.h"

void LoyaltyController::loyaltyConsumed(qint64 points)
{
    m_consumed += points;
    emit consumedChanged(m_consumed);
}

void LoyaltyController::resetConsumed()
{
    m_consumed = 0;
    emit consumedChanged(m_consumed);
}
