#pragma once
// The kiosk's cart lines made from a configured product: the single line of
// a product tap and a suggestion's line (the modifiers convert as a combo's
// lines do, KioskComboLines::modifiers). Nothing here touches a cart: the
// callers append.
#include "kiosk/ProductDiscountGrouping.h"
#include "sales/OrderModel.h"
#include "store/RecordJson.h"

#include <QList>
#include <optional>
#include <vector>

namespace kiosk_lines {
// The setting "STAFF_ID" as a whole number; the default when it is no number.
qint64 staffId(const QString &defaultText);
// The line of a product page's answer: its working quantity at the chosen
// size's amount (else the sale price), a batch of its own.
OrderModel singleLine(const ProductDiscountGrouping &grouping);
// One unit of a suggested product at its sale price, a batch of its own.
OrderModel suggestionLine(const ProductObject &product);
// One unit of a venue-chosen suggested product at its sale price: no batch,
// size 0, made by no one.
OrderModel productSuggestionLine(const ProductObject &product);
// The product ids of a back-end suggestion list, read strictly: a list of
// objects, each naming its product by `key` (missing: 0; an entry whose id
// is not a whole number is skipped). Anything else gives none.
std::optional<std::vector<qint64>> suggestionIds(const Json &data, const char *key);
}  // namespace kiosk_lines
