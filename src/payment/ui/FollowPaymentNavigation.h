#pragma once
// Carries out where a payment leads, from `page` (the payment screen, or the
// till after a payment taken there): Close closes `page`.
#include "payment/PaymentScreenState.h"

class QWidget;

void followPaymentNavigation(QWidget *page, const PaymentNavigation &next);
