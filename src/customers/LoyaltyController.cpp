#include "customers/LoyaltyController.h"

void LoyaltyController::loyaltyConsumed(qint64 points)
{
    m_consumed += points;
    emit consumedChanged(m_consumed);
}
