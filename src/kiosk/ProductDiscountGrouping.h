#pragma once
// What the kiosk product page hands back: the configured product (working
// quantity, chosen modifiers and size set) and what the points offer gave.
#include "catalogue/ProductObject.h"

#include <QMetaType>

struct ProductDiscountGrouping {
    ProductObject product;
    double rateOfDiscount = 0.0;     // 100 when taken free for wallet points
    qint64 typeOfWalletDiscount = 0;  // 1 when taken for wallet points
    qint64 walletPointsConsumed = 0;
};
Q_DECLARE_METATYPE(ProductDiscountGrouping)
